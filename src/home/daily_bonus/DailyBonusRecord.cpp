/*
 * Turns the bonus's day by comparing calendar dates. A claim stamps today's date, and the flags of
 * an earlier day are cleared when a check next runs, not at midnight. The availability query runs
 * that reset itself, so asking can change the record.
 */
#include "home/daily_bonus/DailyBonusRecord.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/scene/World.h"
#include "home/daily_bonus/DailyRewardConfig.h"

namespace Kavri {
namespace {

bool IsBeforeToday(base::DateTime time) {
    return time.Date() < Time::Now().Date();
}

}  // namespace

void RegisterDailyBonusRecord() {
    RecordParts::Register<DailyBonusRecord>("lstJourneyRewardStreakCollected");
}

void DailyBonusRecord::ResetDailyCheck() {
    if (!Pool::Get<Game>().isHaveDailyReward ||
        Pool::Get<PlayerSecret>().level < Authored<DailyRewardConfig>().levelUnlock)
        return;
    if (!IsBeforeToday(lastRewardDate)) return;
    rewardClaimed = false;
    // A popup already shown today keeps its flag while the gift is unclaimed, so later checks the
    // same day do not count it as unshown.
    if (IsBeforeToday(lastRewardShowedDate)) isDailyRewardShowed = false;
}

bool DailyBonusRecord::IsDailyRewardAvailable() {
    ResetDailyCheck();
    return !rewardClaimed && IsBeforeToday(lastRewardDate);
}

void DailyBonusRecord::ClaimDailyReward() {
    lastRewardDate = Time::Now().Date();
    rewardClaimed = true;
    ++countClaimDailyReward;
}

}  // namespace Kavri
