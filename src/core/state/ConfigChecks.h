// Common demands for a record's Validate. Each throws an error that names the field.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/Record.h"

namespace Kavri {

inline void RequirePositive(double value, std::string_view field) {
    base::Require(value > 0, field, "must be above 0");
}

template <class T>
void RequireSome(const std::vector<T>& list, std::string_view field) {
    base::Require(!list.empty(), field, "must not be empty");
}

/// Not empty, and every entry (or what `key` takes from it) above 0 and above the one before.
template <class T, class Key = std::identity>
void RequireAscending(const std::vector<T>& list, std::string_view field, Key key = {}) {
    RequireSome(list, field);
    int previous = 0;
    for (const T& entry : list) {
        base::Require(std::invoke(key, entry) > previous, field, "must ascend from above 0");
        previous = std::invoke(key, entry);
    }
}

}  // namespace Kavri
