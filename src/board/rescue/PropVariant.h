#pragma once

#include <vector>

#include "board/rescue/PropFloatInsideBottle.h"

namespace Kavri {

/// The animals of the rescue levels, in the order of the levels' `propIndex`; each is the sprite "rescue/<name>".
inline constexpr const char* kRescueAnimals[] = {"fish", "duck", "turtle", "octopus", "frog"};

/// The animals that a tube can hold, of which a level shows one or none.
class PropVariant : public Component {
public:
    /// The path runs between these two heights, `sway` to either side.
    PropVariant(float bottom, float top, float sway) : m_Bottom(bottom), m_Top(top), m_Sway(sway) {}
    Layout Build();

    /// Shows that animal alone. A negative index is none; one past the last wraps round.
    Ref<PropFloatInsideBottle> GetProp(int index);

    std::vector<Ref<PropFloatInsideBottle>> props;
    /// The index last asked for.
    int id = -1;

private:
    float m_Bottom;
    float m_Top;
    float m_Sway;
};

}  // namespace Kavri
