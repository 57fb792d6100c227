// The win-streak ladder's share of the player's record: the streak, its cycle and the milestones collected.
#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Record.h"

namespace Kavri {

struct StreakLadderRecord {
    base::DateTime timeEndStreakLadder() const { return {tickTimeEndStreakLadder}; }
    void SettimeEndStreakLadder(base::DateTime end) { tickTimeEndStreakLadder = end.ticks; }
    bool IsFinishBalloonStreak() const;
    bool IsHaveRewardNotCollect() const;
    void AddLevelStreakCollected(int streak);
    bool isCollectedRewardStreak(int streak) const;
    void ResetStreakLadderToHighestMilestone();
    void ResetStreakLadder();

    int64_t tickTimeEndStreakLadder = 0;
    int countWinStreak = 0;
    int countWinStreakCycle = 0;
    std::vector<int> lstRewardStreakConllected;
    bool needShowPopupWinStreak = false;
    bool isDownStreak = false;
    bool isNewWinstreak = false;
    FIELDS(tickTimeEndStreakLadder, countWinStreak, countWinStreakCycle, lstRewardStreakConllected,
           needShowPopupWinStreak, isDownStreak, isNewWinstreak)
};

/// A new cycle for a player who has just reached the ladder's level, while the ladder is on.
void OnWinStreakLadder();
/// The seconds left in the cycle, and the same as "02d 07h 05m".
double GetEndTimeStreakLadder(std::string& text);

/// Stores the part in the player's record, after whether the app was closed during a level.
void RegisterStreakLadderRecord();

}  // namespace Kavri
