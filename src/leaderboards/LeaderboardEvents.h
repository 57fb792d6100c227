// The leaderboards' own events.
#pragma once

#include "core/framework/EventList.h"

namespace Kavri::EventList::Leaderboard {

// Each string is the constant's own name behind a "Leaderboard." prefix, which keeps it apart from
// unprefixed event names.
inline constexpr Name SHOW_LEADERBOARD = "Leaderboard.SHOW_LEADERBOARD";
inline constexpr Name LOAD_DATA_FROM_SERVER = "Leaderboard.LOAD_DATA_FROM_SERVER";
inline constexpr Name PUSH_PLAYER_DATA = "Leaderboard.PUSH_PLAYER_DATA";

}  // namespace Kavri::EventList::Leaderboard
