#pragma once

#include <string>

namespace Kavri {

struct ABTestConfig;

/// One variant of one experiment.
struct ABTestDate {
    const ABTestConfig* config = nullptr;
    /// The experiment's start, as yyyymmdd.
    int date = 0;
    int version = 0;

    std::string FullVersion() const;

    /// An older experiment's result holds when the override reaches it, or, without one, when it is older.
    bool IsApplyResult(const ABTestDate& current, int overrideDate) const {
        if (overrideDate >= date) return true;
        return date < current.date;
    }
    bool IsApplyUpdate(int overrideDate) const { return date >= overrideDate; }
};

}  // namespace Kavri
