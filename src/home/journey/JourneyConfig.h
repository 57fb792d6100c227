#pragma once

#include <vector>

#include "base/Record.h"

namespace Kavri {

/// When the journey opens, and which levels it rewards.
struct JourneyConfig {
    static constexpr int LEVEL_LIMIT = 2500;

    int levelOpen = 19;
    int levelUnlock = 40;
    /// Ascending.
    std::vector<int> lstLevelHaveReward;
    FIELDS(levelOpen, levelUnlock, lstLevelHaveReward)
    void Validate() const;

    /// The authored levels and, once the player has passed them, every tenth level for a stretch ahead.
    std::vector<int> ListLevelHasReward() const;
};

}  // namespace Kavri
