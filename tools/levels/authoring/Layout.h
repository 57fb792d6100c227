// Where the tubes stand, in the units of a level file.
#pragma once

#include "board/level/LevelData.h"

namespace levels {

inline constexpr float kColumnPitch = 1.4f;
inline constexpr float kWidestSpan = 6 * kColumnPitch;
inline constexpr float kCloseRowPitch = 5.4f;
inline constexpr float kTallestSpan = 2 * kCloseRowPitch;
/// The game shows a board this wide at its smallest scale, the only one at which three rows fit.
inline constexpr float kSmallScaleSpan = 7;

/// Places the tubes in list order, in centred rows or on both sides of a long or giant tube. False, with nothing
/// changed, when that many tubes make no even layout.
bool LayOut(Kavri::LevelData& level);

}  // namespace levels
