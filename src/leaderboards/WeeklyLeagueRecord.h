// The weekly league's share of the player's record: the world of bots, the week's result and its rewards due.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Record.h"
#include "leaderboards/LeaderboardRecords.h"

namespace Kavri {

struct WeeklyLeagueRecord {
    /// Pays the rewards won and not yet paid.
    void InitStartGame() { ClaimCachedWeeklyRewards(); }
    void ClaimCachedWeeklyRewards();
    bool IsUnlockedLeaderboard() const;
    bool IsJustUnlockedLeaderboard() const;

    std::optional<std::vector<std::shared_ptr<LeaderboardUserDataV2>>> fakeWorldList;
    std::optional<std::vector<FakeBotEarningProfile>> fakeBotEarningProfiles;
    int64_t lastTickCheckLeaderboard = 0;
    /// Won and not yet paid.
    std::optional<std::vector<LeaderboardResourceReward>> cachedWeeklyRewards;
    bool showLeaderboard = false;
    /// Oldest first.
    std::vector<int> rankRecords;
    std::optional<LeaderboardResult> leaderboardResult;
    std::optional<std::vector<std::shared_ptr<LeaderboardUserDataV2>>> cachedLeaderboardList;
    int64_t lastTickLoadLeaderboard = 0;
    int nationalID = -1;
    FIELDS(fakeWorldList, fakeBotEarningProfiles, lastTickCheckLeaderboard, cachedWeeklyRewards, showLeaderboard,
           rankRecords, leaderboardResult, cachedLeaderboardList, lastTickLoadLeaderboard, nationalID)
};

/// Stores the part in the player's record, after the daily challenge.
void RegisterWeeklyLeagueRecord();

}  // namespace Kavri
