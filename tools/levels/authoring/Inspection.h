// What the game demands of a level, besides that it can be won.
#pragma once

#include <string>
#include <vector>

#include "board/level/LevelFaults.h"
#include "levels/authoring/LevelRole.h"

namespace levels {

using Kavri::kPaletteSize;

/// A sentence for each thing that is wrong with the level.
std::vector<std::string> FindFaults(const Kavri::LevelData& level, const LevelRole& role);

/// The same for levels that differ only in the names of their colours, the order of their tubes and their bags.
uint64_t Fingerprint(const Kavri::LevelData& level);

}  // namespace levels
