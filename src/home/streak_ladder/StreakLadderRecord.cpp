/*
 * Keeps the player's streak as a timed cycle: a count of wins, an end time and the milestones
 * collected so far. Whether a reward waits is worked out on request from the count, the configured
 * milestones and the collected list, so nothing else needs updating when the count changes. A
 * reset begins the next cycle by renewing all of these together.
 */
#include "home/streak_ladder/StreakLadderRecord.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/SequenceHelper.h"
#include "engine/scene/World.h"
#include "home/streak_ladder/StreakLadderConfig.h"

namespace Kavri {
namespace {

using SequenceHelper::Contains;

constexpr int kStreakLadderHours = 72;

const std::vector<int>& Milestones() {
    return Authored<StreakLadderConfig>().lstLevelHaveReward;
}

}  // namespace

void OnWinStreakLadder() {
    if (Pool::Get<Game>().isHaveWinstreak &&
        Pool::Get<PlayerSecret>().level == Authored<StreakLadderConfig>().levelUnlock) {
        PlayerPart<StreakLadderRecord>().ResetStreakLadder();
    }
}

double GetEndTimeStreakLadder(std::string& text) {
    const TimeSpan left = PlayerPart<StreakLadderRecord>().timeEndStreakLadder() - Time::Now();
    text = fmt::format("{:02}d {:02}h {:02}m", left.Days(), left.Hours(), left.Minutes());
    return left.TotalSeconds();
}

void RegisterStreakLadderRecord() {
    RecordParts::Register<StreakLadderRecord>("isPlayedGame");
}

// A record whose end was never set holds 0 ticks and so reads as finished.
bool StreakLadderRecord::IsFinishBalloonStreak() const {
    return tickTimeEndStreakLadder <= Time::Now().ticks;
}

bool StreakLadderRecord::IsHaveRewardNotCollect() const {
    return countWinStreak != 0 && Contains(Milestones(), countWinStreak) && !isCollectedRewardStreak(countWinStreak);
}

void StreakLadderRecord::AddLevelStreakCollected(int streak) {
    SequenceHelper::AddOnce(lstRewardStreakConllected, streak);
}

bool StreakLadderRecord::isCollectedRewardStreak(int streak) const {
    return Contains(lstRewardStreakConllected, streak);
}

// Needs the milestones in ascending order. The search stops at the first one not below the streak
// and takes the one before it: with milestones 5, 10 and 15, a streak of 13 falls to 10, one of
// exactly 10 falls to 5, and one of 4 falls to 0.
void StreakLadderRecord::ResetStreakLadderToHighestMilestone() {
    const std::vector<int>& milestones = Milestones();
    const auto notPassed = std::ranges::lower_bound(milestones, countWinStreak);
    countWinStreak = notPassed == milestones.begin() ? 0 : *std::prev(notPassed);
}

void StreakLadderRecord::ResetStreakLadder() {
    countWinStreak = 0;
    isNewWinstreak = true;
    ++countWinStreakCycle;
    // With the list empty, the same milestones can be rewarded again in the new cycle.
    lstRewardStreakConllected.clear();
    SettimeEndStreakLadder(Time::Now().AddHours(kStreakLadderHours));
}

}  // namespace Kavri
