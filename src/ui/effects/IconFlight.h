// The flight of something won into its button at home: it rises from where it was won, hovers, and curves in.
#pragma once

#include "core/Kavri.h"
#include "engine/motion/Routine.h"

namespace Kavri {

struct IconFlightTimes {
    float delay = 0;
    float rise = 0.18f;
    float hover = 0.2f;
    float fly = 0.8f;
    /// Into the flight, when it counts as arrived.
    float arrival = 0.6f;
    /// The sprite shrinks to nothing over this last part of its flight (the whole flight at 1).
    float shrinkOver = 1;
};

/// Shows `sprite` at `start`, eases it up to `floating`, holds it, then flies it along a curve bowed up and to the
/// right into `icon`'s place, shrinking to nothing over its last `shrinkOver`; `onArrival` runs once as it lands, and
/// the sprite hides at the end.
Routine FlyIntoIcon(Ref<Node> sprite, Vec2 start, Vec2 floating, Ref<Node> icon, Action onArrival,
                    IconFlightTimes times = {});

/// The landing of such a flight: the coin overlay's sparkle at `at`, and `icon` punched from its rest scale.
void PlayIconArrival(Node& icon, Vec2 at);

/// Puts the "+N" label of such a flight, a child of the icon's own frame, level with the icon's picture and beside it
/// on the side that faces `middle` (a world point, such as the play button's): above or below it, the label would lie
/// over the caption of the next icon in its column.
void PlaceGainLabel(Node& label, const Node& icon, Vec2 middle);

}  // namespace Kavri
