#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "leaderboards/LeaderboardRecords.h"
#include "leaderboards/tier_board/FakeLeaderboardDataConfig.h"

namespace Kavri {

/// A bot's weekly trophies for a day, by its all-time place from positionMin on.
struct FakeTrophyPerDay {
    int positionMin = 0;
    /// trophyMax is left out, unless it equals trophyMin.
    int trophyMin = 0;
    int trophyMax = 0;
    FIELDS(positionMin, trophyMin, trophyMax)
};

/// What the places from positionMin to positionMax of a week win; both ends are 0-based places.
struct LeaderboardRewardBundle {
    int positionMin = 0;
    int positionMax = 0;
    std::vector<LeaderboardResourceReward> rewards;
    FIELDS(positionMin, positionMax, rewards)
};

/// The leaderboards' settings: the weekly league's bots, rewards and display counts, and the online board's.
/// assets/config/LeaderboardConfig.json.
struct LeaderboardConfigV2 {
    static constexpr std::string_view kFile = "LeaderboardConfig";
    /// The league is the player and this many bots.
    static constexpr int kBots = 199;
    static constexpr int kMostRows = 10'000;

    int levelUnlock = 0;
    /// The bots' names; the league takes the first 199.
    std::vector<std::string> names;
    std::vector<FakeLeaderboard::NationalData> nationals;
    std::vector<LeaderboardRewardBundle> weeklyRewardBundles;
    /// A new bot's all-time trophies, both ends included.
    int trophyInitMin = 0;
    int trophyInitMax = 0;
    /// Ascending by positionMin, from 0.
    std::vector<FakeTrophyPerDay> trophyPerDays;
    int worldDisplayCount = 0;
    int countryDisplayCount = 0;
    int weeklyDisplayCount = 0;
    /// Seconds that an online list is kept before it is fetched again.
    double getLeaderboardCooldown = 14400;
    /// Seconds between two scores sent.
    double submitScoreCooldown = 5;
    std::string leaderboardName;
    std::string testLeaderboardName;
    bool forceTestDeviceInEditor = false;
    bool enableWeekly = false;
    bool enableFakeBots = false;
    int maxUserInLeaderBoard = 1000;
    FIELDS(levelUnlock, names, nationals, weeklyRewardBundles, trophyInitMin, trophyInitMax, trophyPerDays,
           worldDisplayCount, countryDisplayCount, weeklyDisplayCount, getLeaderboardCooldown, submitScoreCooldown,
           leaderboardName, testLeaderboardName, forceTestDeviceInEditor, enableWeekly, enableFakeBots,
           maxUserInLeaderBoard)
    /// The lists are built row by row.
    AT_MOST({worldDisplayCount, kMostRows}, {countryDisplayCount, kMostRows}, {weeklyDisplayCount, kMostRows},
            {maxUserInLeaderBoard, kMostRows})
    void Validate() const;

    /// The first `count` names, shuffled.
    std::vector<std::string> GetRandomNames(int count) const;
    /// The first bundle that covers the 0-based place; none when none does.
    const LeaderboardRewardBundle* GetWeeklyRewardBundle(int position) const;
    /// A day's weekly trophies for a bot at this place; 0 when no row covers it.
    int GetFakeTrophyEarn(int position) const;
    const FakeLeaderboard::NationalData* NationalByID(int id) const;
};

}  // namespace Kavri
