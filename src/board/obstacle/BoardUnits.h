// The obstacles are drawn in canvas units and placed on the board, which is in world units.
#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// A length or place given in canvas units, in the world units of the board.
constexpr Vec2 OnBoard(float x, float y) {
    return Vec2(x, y) * kWorldPerCanvas;
}
constexpr float OnBoard(float length) {
    return length * kWorldPerCanvas;
}

/// How far in front of the tube's own parts each obstacle lies (see Bottle.h).
namespace obstacle_order {
inline constexpr int kKeys = 3;
inline constexpr int kBlock = 5;
inline constexpr int kIce = 6;
inline constexpr int kCover = 6;
inline constexpr int kTag = 8;
inline constexpr int kBadge = 9;
}  // namespace obstacle_order

}  // namespace Kavri
