#pragma once

#include <string_view>
#include <vector>

#include "board/level/LoopEscalation.h"
#include "levels/solver/Position.h"

namespace levels {

inline constexpr int kLevelCount = 400;
inline constexpr int kFirstLoopedLevel = 101;

// How file names begin. A number follows each.
inline constexpr std::string_view kMainPrefix = "level_";
inline constexpr std::string_view kV9Prefix = "v9_level_";
inline constexpr std::string_view kGiantV2Prefix = "giant_v2_level_";
inline constexpr std::string_view kGiantV4Prefix = "giant_v4_level_";
inline constexpr std::string_view kRemoveElementPrefix = "remove_element_";
inline constexpr std::string_view kLoopV8Prefix = "loop_v8_";
inline constexpr std::string_view kLoopV9Prefix = "v18_level_";
inline constexpr std::string_view kDailyPlainPrefix = "daily_plain_";
inline constexpr std::string_view kDailyBlindPrefix = "daily_blind_";
inline constexpr std::string_view kDailyTapPrefix = "daily_tap_";
inline constexpr std::string_view kDailyGiantPrefix = "daily_giant_";

/// The game's own pace, where no experiment sets another.
inline constexpr Kavri::LoopPace kShippedPace{6, 6, 3};
/// The pace that the experiments settle on, and that designs 14, 16 and 18 set: a fresh install loops design 11 at
/// it, which hides layers but adds no ice.
inline constexpr Kavri::LoopPace kQuickPace{4, 4, 4};

/// When and how the game plays a level file, as its name tells.
struct LevelRole {
    std::string_view prefix;  ///< One of those above; empty for a name that has none of them.
    int number = 0;
    bool isVariant = false;  ///< An easier stand-in, such as level_25_easy1.

    /// The name is without ".txt".
    static LevelRole Of(std::string_view name);

    bool IsDaily() const { return prefix.starts_with("daily_"); }
    bool IsLooped() const;
    /// Under these the level is at its hardest: a solution wins under any other giant version too.
    Rules GetRules() const;
    /// The level as the game first shows it, with the pour that a tutorial insists on.
    Position Start(const Kavri::LevelData& level) const;
};

/// A copy of the level as it is in a loop cycle.
Kavri::LevelData Escalated(const Kavri::LevelData& level, int cycle, const Kavri::LoopPace& pace, bool withIce = false,
                           int iceSeed = 0);

}  // namespace levels
