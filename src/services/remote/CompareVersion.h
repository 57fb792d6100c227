#pragma once

#include <compare>
#include <string_view>

namespace Kavri {

/// Dotted versions of two to four numbers, compared number by number; a missing number counts lower than any.
struct CompareVersion {
    static std::strong_ordering Compare(std::string_view version, std::string_view other);
    static bool IsHigher(std::string_view v, std::string_view other) { return Compare(v, other) > 0; }
    static bool IsLower(std::string_view v, std::string_view other) { return Compare(v, other) < 0; }
    static bool IsEqual(std::string_view v, std::string_view other) { return Compare(v, other) == 0; }
    static bool IsHigherOrEqual(std::string_view v, std::string_view other) { return Compare(v, other) >= 0; }
    static bool IsLowerOrEqual(std::string_view v, std::string_view other) { return Compare(v, other) <= 0; }
};

}  // namespace Kavri
