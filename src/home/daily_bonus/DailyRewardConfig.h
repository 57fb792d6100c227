// The daily bonus's tables: which gifts the cards can hold, and how likely each is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/state/Reward.h"

namespace Kavri {

/// assets/config/DailyRewardConfig.json. Unlimited lives are seconds in these tables.
struct DailyRewardConfig {
    static constexpr std::string_view kFile = "DailyRewardConfig";

    /// The level from which the home icon shows.
    int levelOpen = 19;
    /// The level from which the icon takes taps, the day turns and the bonus opens by itself.
    int levelUnlock = 40;
    /// A row's rewards, one of which a card draws, and its weight.
    std::vector<RewardByStreak> listRewardDay1;
    std::vector<RewardByStreak> listRewardHardOrNoLife;
    std::vector<RewardByStreak> listRewardOther;
    /// By the bonus's resource: Gold, UnlimitedLive, Undo, Shuffle, AddTube, AddOrder.
    std::vector<std::string> lstSprReward;
    /// Authoring: the sheet of one table, its rows as read, and which table they become (0 the first claim's, 1 the
    /// hard level's, 2 the later claims').
    std::string docUrl;
    std::vector<DataRewardSteak> rawDataRewardStreak;
    int indexDataRewardTranfer = 0;
    FIELDS(levelOpen, levelUnlock, listRewardDay1, listRewardHardOrNoLife, listRewardOther, lstSprReward, docUrl,
           rawDataRewardStreak, indexDataRewardTranfer)
    void Validate() const;

    /// Authoring: reads the sheet at `docUrl` into `rawDataRewardStreak`, in the authoring tool only.
    void UpdateData();
    /// Authoring: rebuilds the table that `indexDataRewardTranfer` names from `rawDataRewardStreak`.
    void TranferData();

    /// The rows in use: the hard table before a hard level, the first claim's table, else the later claims'.
    const std::vector<RewardByStreak>& lstDataReward() const;
    const std::vector<RewardByStreak>& RowsFor(bool isNextLevelHard, int countClaimDailyReward) const;
    /// The icon of a bonus resource; empty for a kind the tables do not name.
    std::string IconOf(ResourceType type) const;
};

/// Loads the bonus with the other configuration records.
void RegisterDailyRewardConfig();

}  // namespace Kavri
