#pragma once

#include <vector>

#include "base/Record.h"

namespace Kavri {

/// When the win-streak ladder opens, and which streaks it rewards.
struct StreakLadderConfig {
    int levelOpen = 19;
    int levelUnlock = 40;
    /// Ascending.
    std::vector<int> lstLevelHaveReward;
    FIELDS(levelOpen, levelUnlock, lstLevelHaveReward)
    void Validate() const;

    /// The first rewarded streak above the player's; 0 when there is none.
    int MileStoneStreakNearest() const;
};

}  // namespace Kavri
