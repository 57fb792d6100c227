// The lucky wheel's own notices.
#pragma once

#include "core/framework/EventList.h"

namespace Kavri::EventList::LuckyWheel {

inline constexpr Name UPDATE_UI = "LuckyWheel.UPDATE_UI";
inline constexpr Name JOIN_EVENT = "LuckyWheel.JOIN_EVENT";
inline constexpr Name ENERGY_CHANGED = "LuckyWheel.ENERGY_CHANGED";
// Carries the spin's LuckyWheelSpinResult; raised after the spin is paid and saved.
inline constexpr Name SPIN_RESULT = "LuckyWheel.SPIN_RESULT";
// Carries the chest's index from 0; raised for each chest once its rewards are granted.
inline constexpr Name CHEST_COMPLETED = "LuckyWheel.CHEST_COMPLETED";
inline constexpr Name EVENT_FINISHED = "LuckyWheel.EVENT_FINISHED";

}  // namespace Kavri::EventList::LuckyWheel
