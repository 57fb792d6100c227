#pragma once

#include <memory>
#include <vector>

#include "leaderboards/LeaderboardRecords.h"

namespace Kavri {

struct LeaderboardConfigV2;

using LeagueRows = std::vector<std::shared_ptr<LeaderboardUserDataV2>>;

/// The weekly league: the player and 199 bots. Its rows are those of the player's record, so that every change is
/// saved with it. A view writes its places into the rows that it numbers.
class LeaderboardDataSaveV2 {
public:
    /// The league that the player's record holds.
    LeaderboardDataSaveV2() = default;
    /// Builds a new league of the player and `quantity` - 1 bots into the player's record.
    LeaderboardDataSaveV2(int quantity, const LeaderboardConfigV2& config);

    std::shared_ptr<LeaderboardUserDataV2> Self() const;
    /// By weekly trophies; the stored order stays.
    LeagueRows WeekList() const;
    /// Sorts the stored rows by all-time trophies.
    LeagueRows WorldList() const;
    /// The player's country, by all-time trophies.
    LeagueRows CountryList() const;
    void UpdateSelfTrophy();
    void AddWeeklyTrophy();
    void ResetWeeklyTrophy();
    void TestSetBotTrophy(std::string_view name, int weekly, int all);
    void TestSetSelfTrophy(int weekly);

    static LeagueRows& worldList();
};

/// Writes each row's place, from 1, and index, from 0.
void NumberRows(LeagueRows& rows);
/// Highest first; rows with as many keep no defined order.
void SortByTrophy(LeagueRows& rows);
void SortByWeeklyTrophy(LeagueRows& rows);

}  // namespace Kavri
