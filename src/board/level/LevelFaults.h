// What a level file must be for the game to play it. The packer refuses to pack, the game refuses to read and the level
// tool reports a level that breaks any of these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/level/LevelData.h"

namespace Kavri {

/// Colour ids run from 1 to this, the length of the palette in GameConfig.json.
inline constexpr int kPaletteSize = 14;

/// The values of `bigBottleShapeId`.
enum GiantShape { kFlask, kHeart, kAquarium, kTwoFloors, kThreeFloors };

inline bool HasFloors(int shape) {
    return shape >= kTwoFloors;
}

/// The model of a shape with floors is drawn for one capacity.
inline int SlotsOfFloors(int shape) {
    return shape == kTwoFloors ? 12 : 16;
}

/// The layers of a tube's record, bottom first.
std::vector<ColorData> LayersOf(const BottleData& tube);

/// Long or giant.
bool IsVessel(const BottleData& tube);

/// The colour of a tube's top layer; 0 for an empty tube.
int TopColour(const BottleData& tube);

/// The colours that a spawn tube brings in; none for another tube.
std::vector<int> PoolOf(const BottleData& tube);

bool IsOneVisibleColour(const std::vector<ColorData>& layers);

/// Whether a text file of the package, named without ".txt", is a level rather than a list of levels.
bool IsLevelFile(std::string_view name);

/// A sentence for each thing that keeps the level from being played. A daily level has no bags to fill.
std::vector<std::string> FindPlayFaults(const LevelData& level, bool isDaily);

}  // namespace Kavri
