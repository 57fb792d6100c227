#include "home/streak_ladder/TimeBalloonStreak.h"

#include "core/record/RecordParts.h"
#include "home/streak_ladder/StreakLadderRecord.h"

namespace Kavri {

void TimeBalloonStreak::LoadTimeRemaining() {
    StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    if (ladder.tickTimeEndStreakLadder == 0) {
        ladder.ResetStreakLadder();
        if (callBackResetTime) callBackResetTime();
    }
    CountDownTo(ladder.timeEndStreakLadder());
}

void TimeBalloonStreak::EventEndTime() {
    // Every label that reaches 0 would start a cycle of its own: only the stored end decides.
    if (PlayerPart<StreakLadderRecord>().IsFinishBalloonStreak()) {
        PlayerPart<StreakLadderRecord>().ResetStreakLadder();
        if (callBackResetTime) callBackResetTime();
    }
    LoadTimeRemaining();
}

}  // namespace Kavri
