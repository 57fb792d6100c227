/*
 * Turns the span into clock text without its leading zero units.
 */
#include "services/time/TimeModule.h"

#include <fmt/format.h>

#include <deque>

namespace Kavri {

std::string TimeModule::Format(size_t fewestUnits, bool isWide) const {
    // 65 seconds give "01:05" for one unit at least, "00:01:05" for three.
    std::deque<int> units{m_Span.Days(), GetHours(), GetMinutes(), GetSeconds()};
    while (units.size() > fewestUnits && units.front() < 1) units.pop_front();
    return fmt::format("{:02}", fmt::join(units, isWide ? " : " : ":"));
}

}  // namespace Kavri
