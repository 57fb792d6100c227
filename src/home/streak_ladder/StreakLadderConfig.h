#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/state/Reward.h"

namespace Kavri {

/// When the win-streak ladder opens, which streaks it rewards with which chest, and how its popup moves.
struct StreakLadderConfig {
    static constexpr std::string_view kFile = "StreakLadderConfig";
    /// A segment to each: the popup shows them all at once.
    static constexpr size_t kMostMilestones = 6;

    int levelOpen = 19;
    int levelUnlock = 40;
    /// Seconds that one step takes to fill.
    float time1ProgressAnim = 0.4f;
    /// Seconds of the fall over one whole segment.
    float timeAnimBirdDown = 1.2f;
    /// Ascending by milestone; unlimited lives in minutes.
    std::vector<RewardByStreak> listRewardByStreak;
    /// The closed and the open picture of each chest model, from model 1.
    std::vector<std::string> lstSprChest;
    std::vector<std::string> lstSprChestOpen;
    /// The rows' milestones, in their order.
    std::vector<int> lstLevelHaveReward;
    /// The sheet that the authoring import reads; the game plays from the rows above.
    std::string docUrl;
    std::vector<DataRewardSteak> rawDataRewardStreak;
    FIELDS(levelOpen, levelUnlock, time1ProgressAnim, timeAnimBirdDown, listRewardByStreak, lstSprChest,
           lstSprChestOpen, lstLevelHaveReward, docUrl, rawDataRewardStreak)
    void Validate() const;

    /// Authoring: reads the sheet at `docUrl` into `rawDataRewardStreak`, in the authoring tool only.
    void UpdateData();
    /// Authoring: rebuilds `listRewardByStreak` from `rawDataRewardStreak`, then the milestones.
    void TranferData();
    /// Authoring: the milestones of `listRewardByStreak`, in row order.
    void GetlevelhaveReward();

    int numTotalStreak() const { return static_cast<int>(listRewardByStreak.size()); }
    /// The first rewarded streak above the player's; 0 when there is none.
    int MileStoneStreakNearest() const;
    bool IsEqualMileStoneStreak() const;
    /// The last index that holds the player's streak; -1 when none does.
    int IndexOfCurrentStreak() const;
    /// None for a streak that no row rewards.
    const RewardByStreak* GetRewardsByLevelStreak(int levelStreak) const;
    /// The pictures of a row's chest, closed or open.
    std::string ChestPicture(const RewardByStreak& row, bool isOpen) const;
};

/// Loads the ladder with the other configuration records.
void RegisterStreakLadderConfig();

}  // namespace Kavri
