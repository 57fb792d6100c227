/*
 * Builds one hidden prop for each rescue animal, all on the same weaving path, and shows at most
 * one of them by index.
 */
#include "board/rescue/PropVariant.h"

namespace Kavri {

namespace {

constexpr int kWaypoints = 7;

}  // namespace

Layout PropVariant::Build() {
    // A path that weaves from side to side on its way up.
    std::vector<Vec2> path;
    for (int i = 0; i < kWaypoints; ++i) {
        // Runs from 0 to 1. From 0 to 6 with a sway of 1, the points are (0, 0), (1, 1), (-1, 2)
        // and so on up to (-1, 6).
        const float t = static_cast<float>(i) / (kWaypoints - 1);
        path.emplace_back(i % 2 == 0 ? -m_Sway : m_Sway, m_Bottom + (m_Top - m_Bottom) * t);
    }
    path.front().x = 0;
    Layout variant;
    for (const char* animal : kRescueAnimals) {
        variant.Children(Make<PropFloatInsideBottle>(animal, path).Named(animal).Inactive().Bind(props));
    }
    return variant;
}

Ref<PropFloatInsideBottle> PropVariant::GetProp(int index) {
    id = index;
    const int count = static_cast<int>(props.size());
    // With five animals, index 7 gives 2.
    const int chosen = index >= 0 && count > 0 ? index % count : -1;
    for (int i = 0; i < count; ++i) props[i]->ActiveProp(i == chosen);
    return chosen >= 0 ? props[chosen] : Ref<PropFloatInsideBottle>();
}

}  // namespace Kavri
