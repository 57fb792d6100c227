// The daily tasks' own notices. The progress that the rest of the game counts is in core/framework/FeatureEvents.h.
#pragma once

#include "core/framework/EventList.h"

namespace Kavri::EventList::DailyTask {

inline constexpr Name UPDATE_NOTI = "DailyTask.UPDATE_NOTI";
inline constexpr Name MARK_POPUP_OPENED = "DailyTask.MARK_POPUP_OPENED";

}  // namespace Kavri::EventList::DailyTask
