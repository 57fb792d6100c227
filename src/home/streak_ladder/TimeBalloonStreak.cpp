/*
 * Ties the countdown labels to the one end time stored in the player's record. When a label runs
 * out, it starts a new cycle if that time has really passed, notifies the labels that listen, and
 * loads its countdown from the record again.
 */
#include "home/streak_ladder/TimeBalloonStreak.h"

#include "core/framework/Observer.h"
#include "core/record/RecordParts.h"
#include "home/streak_ladder/BalloonStreakEvents.h"
#include "home/streak_ladder/StreakLadderRecord.h"

namespace Kavri {

void TimeBalloonStreak::OnCreate() {
    Observer::AddObserver(EventList::BalloonStreak::NEW_CYCLE, this, [this] {
        if (callBackResetTime) callBackResetTime();
    });
}

void TimeBalloonStreak::OnDestroy() {
    Observer::RemoveObserver(EventList::BalloonStreak::NEW_CYCLE, this);
    TimeCooldown::OnDestroy();
}

void TimeBalloonStreak::StartNextCycle() {
    PlayerPart<StreakLadderRecord>().ResetStreakLadder();
    Observer::Notify(EventList::BalloonStreak::NEW_CYCLE);
}

void TimeBalloonStreak::LoadTimeRemaining() {
    const StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    // 0 means that no cycle has started yet. The record is held by reference, so the countdown
    // below reads the end just set.
    if (ladder.tickTimeEndStreakLadder == 0) StartNextCycle();
    CountDownTo(ladder.timeEndStreakLadder());
}

void TimeBalloonStreak::EventEndTime() {
    // Every label that reaches 0 would start a cycle of its own: only the stored end decides.
    if (PlayerPart<StreakLadderRecord>().IsFinishBalloonStreak()) StartNextCycle();
    LoadTimeRemaining();
}

}  // namespace Kavri
