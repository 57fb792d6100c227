// The design of the whole set: which files there are, and what each should ask of the player.
#pragma once

#include <vector>

#include "levels/authoring/Recipe.h"

namespace levels {

inline constexpr int kDailyLoops = 3;
inline constexpr int kDaysInLoop = 31;

/// A recipe for every level file. The daily levels are in the order in which they are played, and a level's easier
/// variants follow it.
std::vector<Recipe> DesignSet();

}  // namespace levels
