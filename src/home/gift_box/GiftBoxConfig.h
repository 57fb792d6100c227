#pragma once

#include <string_view>
#include <vector>

#include "core/state/Reward.h"

namespace Kavri {

/// What each gift box needs and gives. Past the end of a table its rows from the eleventh on repeat.
struct GiftBoxConfig {
    static constexpr std::string_view kFile = "GiftBoxConfig";

    std::vector<RewardByStreak> listRewardByStreakV1;
    std::vector<RewardByStreak> listRewardByStreakV2;
    FIELDS(listRewardByStreakV1, listRewardByStreakV2)
    void Validate() const;

    /// The table that Game::versionDataGiftBox selects.
    const std::vector<RewardByStreak>& listRewardByStreak() const;
    const RewardByStreak& GetData(int giftLevel) const;
    /// Each pass through the repeated rows needs a point more.
    int GetPointsRequired(int giftBoxLevel) const;
    /// The first reward of the level's row, as authored.
    Reward GetRewards(int levelGift) const;
    std::vector<Reward> GetRewardsByListLevelStreak(const std::vector<int>& lstLevelGift) const;
    /// What the box at that level really offers: gold shrinks once the boxes have given enough of it, and a player who
    /// cannot use another tube gets gold instead.
    Reward GetComputedReward(int giftBoxLevel) const;
    /// The factor of a claim paid by a rewarded ad.
    int GetRAMultiplier(const Reward& reward) const;
    /// The gold that stands in for an extra tube.
    static int GetGoldAmountByLevel(int giftBoxLevel);

    /// Gold from boxes, in all, after which a gold box holds only kCappedGold.
    static constexpr int kGoldCap = 10000;
    static constexpr int kCappedGold = 5;
};

/// Loads the table with the other configuration records.
void RegisterGiftBoxConfig();

}  // namespace Kavri
