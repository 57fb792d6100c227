/*
 * Defines the small enums that the game's modes, outcomes and home tabs are told apart by. Each is
 * followed by an ENUM_NAMES line that repeats its enumerators, so the two lists must change
 * together when one is added or renamed.
 */
#pragma once

#include "base/Record.h"
#include "platform/Haptics.h"

namespace Kavri {

enum class GameMode { Normal, DailyChallenge };
ENUM_NAMES(GameMode, Normal, DailyChallenge)

enum class SpecialGameplay { None, Blind, Tap, MultiGiant };
ENUM_NAMES(SpecialGameplay, None, Blind, Tap, MultiGiant)

enum class LoseReason { NoAvailableMove, OutOfTime };
ENUM_NAMES(LoseReason, NoAvailableMove, OutOfTime)

enum class LevelDifficulty { Normal, Hard, SuperHard };
ENUM_NAMES(LevelDifficulty, Normal, Hard, SuperHard)

/// The tabs of the home screen.
enum class TabType { Shop, Home, Daily, Leaderboard, Collection, Teams, Unknown };
ENUM_NAMES(TabType, Shop, Home, Daily, Leaderboard, Collection, Teams, Unknown)

using platform::HapticType;

}  // namespace Kavri
