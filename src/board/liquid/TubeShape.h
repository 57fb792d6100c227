// The glassware of each kind of tube: its hollows, where the liquid of each stands, and the pipes between them.
#pragma once

#include <cmath>
#include <vector>

#include "board/liquid/Vessel.h"
#include "board/tube/TubeModel.h"

namespace Kavri {

/// One hollow of a tube. A tube of several floors fills them one after another, through pipes.
struct Chamber {
    /// In the tube's space.
    Vessel vessel;
    /// Where the liquid stands, upright, when the chamber holds all it is meant to.
    float fullLevel = 0;
    /// Of a floor that is not the main one: the layers it takes before it overflows.
    int capacity = 0;
    /// Of the liquid at the full level, worked out once the shape is made; NaN until then.
    float fullArea = NAN;

    /// Of one layer, when the chamber is meant to hold so many.
    float LayerArea(int layersWhenFull) const;
    /// Upright: of the surface of so many layers.
    float LevelOf(float layers, int layersWhenFull) const;
};

struct TubeShape {
    /// The ordinary layers it holds, which sizes a long tube; a giant tube's level decides its own.
    int capacity = 4;
    /// Lowest first in filling order: the floors that fill first lie highest, under the mouth. The last is the main
    /// one.
    std::vector<Chamber> chambers;
    /// Pipe i leads out of chamber i into chamber i + 1, in the tube's space.
    std::vector<std::vector<Vec2>> pipes;
    /// The glass around the hollows.
    float wall = 0.035f;
    /// From the mouth down to the lowest point.
    float height = 2;
    bool isGiant = false;

    const Chamber& Main() const { return chambers.back(); }
    /// Of the mouth's glass, for the cork, the stream and the pour.
    float MouthHalfWidth() const { return chambers.front().vessel.MouthHalfWidth() + wall; }
    /// Of the widest place of any chamber, glass included.
    float WidestHalfWidth() const;

    static const TubeShape& Of(TubeModel model);
};

}  // namespace Kavri
