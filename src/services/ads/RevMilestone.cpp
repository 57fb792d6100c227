/*
 * Tracks the next multiple of a step that a running revenue total has to reach. InitRev sets it
 * from a saved total, and IsEnoughRev tests a newer total and moves it on.
 */
#include "services/ads/RevMilestone.h"

#include <cmath>

#include "base/Log.h"

namespace Kavri {
namespace {

float NextMultipleAbove(float total, float step) {
    // Strictly above: with a step of 2, totals of 4 and 5 both give 6.
    return (std::floor(total / step) + 1) * step;
}

}  // namespace

RevMilestone::RevMilestone(std::string eventName, float step)
    : step(step), value(std::max(step, 0.0f)), eventName(std::move(eventName)) {}

void RevMilestone::InitRev(float savedRev) {
    if (step > 0) value = NextMultipleAbove(savedRev, step);
    base::LogInfo("Init Rev:{}", eventName);
    base::LogInfo("Init Last Rev:{}", savedRev);
    base::LogInfo("Init new milestone:{}", value);
}

bool RevMilestone::IsEnoughRev(float revCheck) {
    if (step <= 0 || revCheck < value) return false;
    // Worked out from the total, so a jump over several multiples fires once: with a step of 2 and
    // a milestone of 2, a total of 7 fires once and moves it to 8.
    value = NextMultipleAbove(revCheck, step);
    base::LogInfo("{} new milestone: {}", eventName, value);
    return true;
}

float RevMilestone::RaiseRev(float rev, float lastRev) const {
    base::LogInfo("{} lastRev: {}", eventName, lastRev);
    base::LogInfo("{} valueToSum: {}", eventName, rev - lastRev);
    return rev - lastRev;
}

}  // namespace Kavri
