#pragma once

#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// When the win-streak ladder opens, and which streaks it rewards.
struct StreakLadderConfig {
    static constexpr std::string_view kFile = "StreakLadderConfig";

    int levelOpen = 19;
    int levelUnlock = 40;
    /// Ascending.
    std::vector<int> lstLevelHaveReward;
    FIELDS(levelOpen, levelUnlock, lstLevelHaveReward)
    void Validate() const;

    /// The first rewarded streak above the player's; 0 when there is none.
    int MileStoneStreakNearest() const;
};

/// Loads the ladder with the other configuration records.
void RegisterStreakLadderConfig();

}  // namespace Kavri
