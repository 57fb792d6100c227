// Egg Craze's own notices.
#pragma once

#include "core/framework/EventList.h"

namespace Kavri::EventList::EggCraze {

// Sharing one name constant between sender and listener keeps a mistyped string from silently
// parting them.
inline constexpr Name GET_DOUBLE_TICKETS = "EggCraze.GET_DOUBLE_TICKETS";
// The board answers this and JOIN_EVENT with the same refresh, and ignores both while a submit or
// a transition runs.
inline constexpr Name UPDATE_UI = "EggCraze.UPDATE_UI";
// The board sends this after changing `runtimeTicket`, so listeners read the new count.
inline constexpr Name UPDATE_TICKET = "EggCraze.UPDATE_TICKET";
inline constexpr Name JOIN_EVENT = "EggCraze.JOIN_EVENT";
inline constexpr Name SUBMIT_PLACEMENT = "EggCraze.SUBMIT_PLACEMENT";
inline constexpr Name SHOW_NOT_ENOUGH_TICKET = "EggCraze.SHOW_NOT_ENOUGH_TICKET";
inline constexpr Name SHOW_NOTIFICATION = "EggCraze.SHOW_NOTIFICATION";
inline constexpr Name PLAY_MILESTONE_REWARD_ANIM = "EggCraze.PLAY_MILESTONE_REWARD_ANIM";
inline constexpr Name MILESTONE_REWARD_ANIM_DONE = "EggCraze.MILESTONE_REWARD_ANIM_DONE";

}  // namespace Kavri::EventList::EggCraze
