/*
 * Reads from a level's name how the game plays it, and turns that into rules and a starting
 * position for the solver and the simulated games. Escalated is separate from roles: it makes the
 * copy of a level that a given loop cycle would show.
 */
#include "levels/authoring/LevelRole.h"

#include <charconv>

namespace levels {

LevelRole LevelRole::Of(std::string_view name) {
    for (const std::string_view prefix :
         {kMainPrefix, kV9Prefix, kGiantV2Prefix, kGiantV4Prefix, kRemoveElementPrefix, kLoopV8Prefix, kLoopV9Prefix,
          kDailyPlainPrefix, kDailyBlindPrefix, kDailyTapPrefix, kDailyGiantPrefix}) {
        // None of these prefixes begins another, so their order does not matter: "v9_level_3" does
        // not start with "level_".
        if (!name.starts_with(prefix)) continue;
        LevelRole role{.prefix = prefix};
        const char* end = name.data() + name.size();
        // Parsing stops at the first character that is no digit, and anything left over marks a
        // variant: "level_25_easy1" gives 25 and true. Without digits the number stays 0.
        role.isVariant = std::from_chars(name.data() + prefix.size(), end, role.number).ptr != end;
        return role;
    }
    return {};
}

bool LevelRole::IsLooped() const {
    return prefix == kLoopV8Prefix || prefix == kLoopV9Prefix || (prefix == kMainPrefix && number >= kFirstLoopedLevel);
}

Rules LevelRole::GetRules() const {
    Rules rules{.isDaily = IsDaily()};
    if (prefix == kDailyBlindPrefix) rules.mode = Mode::Blind;
    if (prefix == kDailyTapPrefix) rules.mode = Mode::Tap;
    return rules;
}

Position LevelRole::Start(const Kavri::LevelData& level) const {
    Position position = Position::AtStart(level, GetRules());
    // Tubes count from 0 here. The inspection of first levels relies on the same places, so change
    // both together.
    if (number == 1 && prefix == kMainPrefix) position.scriptedMove = Move{4, 3};
    if (number == 1 && (prefix == kV9Prefix || prefix == kGiantV2Prefix)) position.scriptedMove = Move{2, 5};
    return position;
}

Kavri::LevelData Escalated(const Kavri::LevelData& level, int cycle, const Kavri::LoopPace& pace, bool withIce,
                           int iceSeed) {
    // By hand, since base::DeepCopy would take longer than solving the level.
    Kavri::LevelData copy = level;
    // Copying the level copies only pointers to its tubes. Each tube and each BIM needs an object
    // of its own, or the escalation below would alter the caller's level too.
    for (auto& tube : copy.B) {
        tube = std::make_shared<Kavri::BottleData>(*tube);
        for (Kavri::WaterData& slot : tube->C) {
            if (slot.BIM) slot.BIM = std::make_shared<Kavri::ColorData>(*slot.BIM);
        }
    }
    Kavri::ProcessBlindWaters(copy, cycle, iceSeed, pace, withIce);
    return copy;
}

}  // namespace levels
