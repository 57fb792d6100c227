// The home panel's icons down one side of the screen.
#pragma once

#include <vector>

#include "engine/ui/Arranger.h"

namespace Kavri {

/// Places its active children top to bottom from its top corner on one side, each at its own size, and begins a new
/// column inwards, beside the last, when the next would pass its own height; so that however many features show an
/// icon, none lies over the bar at the foot of the screen. Icons that would pass the height by a little close up
/// instead, down to a quarter of their spacing, so that one column still holds them all: a second column stands out
/// in the scenery, in the way of what points at the first.
class IconColumns : public engine::Arranger {
public:
    /// `side` 0 holds the icons to the left edge and wraps rightwards; 1 to the right edge and wraps leftwards.
    IconColumns(float side, float spacing) : Arranger(Stage::Container), m_Side(side), m_Spacing(spacing) {}

    void Arrange() override;

private:
    void PlaceColumn(size_t first, size_t end, float inwards, float width, float spacing);

    float m_Side;
    float m_Spacing;
    std::vector<engine::Node*> m_Placed;
};

}  // namespace Kavri
