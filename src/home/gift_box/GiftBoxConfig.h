#pragma once

#include <vector>

#include "core/state/Reward.h"

namespace Kavri {

/// What each gift box needs and gives. Past the end of a table its rows from the eleventh on repeat.
struct GiftBoxConfig {
    std::vector<RewardByStreak> listRewardByStreakV1;
    std::vector<RewardByStreak> listRewardByStreakV2;
    FIELDS(listRewardByStreakV1, listRewardByStreakV2)
    void Validate() const;

    /// The table that Game::versionDataGiftBox selects.
    const std::vector<RewardByStreak>& listRewardByStreak() const;
    const RewardByStreak& GetData(int giftLevel) const;
    /// Each pass through the repeated rows needs a point more.
    int GetPointsRequired(int giftBoxLevel) const;
};

}  // namespace Kavri
