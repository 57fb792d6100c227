// Bursts that outlive the obstacle they come from, so they are spawned beside it and go by themselves.
#pragma once

#include "core/Kavri.h"

namespace Kavri::obstacle_fx {

/// A puff of ice chips at a world position, under `parent`, gone after `seconds`.
void IceChips(AnyNode parent, Vec3 at, float seconds);
/// Shards that fly from `from` to `to` as the ice falls apart.
void IceShatter(AnyNode parent, Vec3 from, Vec3 to, float flightSeconds, float seconds);
/// Splinters and a flash where a lock box opens, its size going with the number of tubes it held.
void BoxBurst(AnyNode parent, Vec3 at, int numBox, float seconds);

}  // namespace Kavri::obstacle_fx
