/*
 * Builds the opening Position of a level, sharing its tube records but copying the layers out, so
 * that they can differ from the record.
 */
#include "levels/solver/Position.h"

namespace levels {

Position Position::AtStart(const Kavri::LevelData& level, Rules rules) {
    constexpr size_t kBagsOpenAtStart = 2;

    Position position{.rules = rules};
    for (const auto& record : level.B) {
        Tube tube{.id = static_cast<int>(position.tubes.size()), .record = record, .isLocked = record->hasVideo};
        for (const Kavri::WaterData& slot : record->C) {
            // Slots without liquid are skipped, so the layers close up from the bottom.
            if (!slot.BIM) continue;
            tube.layers.push_back(*slot.BIM);
            if (rules.mode == Mode::Tap) tube.layers.back().Id = Kavri::ColorData::kVisible;
        }
        position.tubes.push_back(std::move(tube));
    }
    // Orders 3, 5, 8 open bags for 3 and 5 and leave 8 queued.
    for (const int colour : level.lstOrderCI) {
        (position.openBags.size() < kBagsOpenAtStart ? position.openBags : position.queuedOrders).push_back(colour);
    }
    return position;
}

}  // namespace levels
