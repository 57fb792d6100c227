// The simulated leaderboard's and the magic streak's share of the player's record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Record.h"
#include "leaderboards/LeaderboardRecords.h"

namespace Kavri {

struct SimulatedBoardRecord {
    void SetTimeEndWeek(bool isStart);
    base::DateTime lastTimeLeaderboard();
    void SetlastTimeLeaderboard(int64_t ticks) { tickslastTimeLeaderboard = ticks; }
    void ResetCoefficient() { coefficientsMagicStreak = 0; }
    void BeginMagicStreak();
    bool isFinishStreak() const;
    /// The player's rows take the profile's new name.
    void OnRename(const std::string& name);

    std::optional<std::vector<int>> listTopRewarded;
    int64_t tickTimeEndWeek = 0;
    int64_t tickslastTimeLeaderboard = 0;
    std::shared_ptr<FakeLeaderboardUserData> userDataLeaderboard;
    int coefficientsMagicStreak = 0;
    int64_t tickTimeEndMagicStreak = 0;
    int64_t tickBeginMagicStick = 0;
    std::shared_ptr<FakeLeaderboardUserData> userDataMagicStreak;
    int seedRandomLeaderboard = 0;
    FIELDS(listTopRewarded, tickTimeEndWeek, tickslastTimeLeaderboard, userDataLeaderboard, coefficientsMagicStreak,
           tickTimeEndMagicStreak, tickBeginMagicStick, userDataMagicStreak, seedRandomLeaderboard)
};

/// Stores the part in the player's record, after the piggy bank.
void RegisterSimulatedBoardRecord();

}  // namespace Kavri
