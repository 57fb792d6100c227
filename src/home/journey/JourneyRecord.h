// The journey's share of the player's record: the reward levels collected.
#pragma once

#include <vector>

#include "base/Record.h"

namespace Kavri {

struct JourneyRecord {
    /// A new player has the first reward already.
    void InitFirstTime() { AddLevelJourneyStreakCollected(1); }
    std::vector<int> GetRewardNotCollectList() const;
    bool IsHaveJourneyRewardNotCollect() const;
    void AddLevelJourneyStreakCollected(int rewardLevel);
    bool isCollectedJourneyRewardStreak(int rewardLevel) const;

    std::vector<int> lstJourneyRewardStreakCollected;
    FIELDS(lstJourneyRewardStreakCollected)
};

/// Stores the part in the player's record, after the win-streak ladder.
void RegisterJourneyRecord();

}  // namespace Kavri
