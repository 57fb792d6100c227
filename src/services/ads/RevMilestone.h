#pragma once

#include "base/Record.h"

namespace Kavri {

/// An event that fires each time the total ad revenue reaches the next multiple of a step. Amounts are US dollars.
struct RevMilestone {
    RevMilestone() = default;
    RevMilestone(std::string eventName, float step);

    float step = 0;
    /// The total that fires it next.
    float value = 0;
    std::string eventName;
    FIELDS(step, value, eventName)

    void InitRev(float savedRev);
    /// If the total has reached the milestone, also moves that on.
    bool IsEnoughRev(float revCheck);
    /// What has been earned since it last fired.
    float RaiseRev(float rev, float lastRev) const;
};

}  // namespace Kavri
