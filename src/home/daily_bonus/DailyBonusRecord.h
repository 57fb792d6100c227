// The daily bonus's share of the player's record: when it was last claimed and shown.
#pragma once

#include "base/DateTime.h"
#include "base/Record.h"

namespace Kavri {

struct DailyBonusRecord {
    void ResetDailyCheck();
    bool IsDailyRewardAvailable();
    void ClaimDailyReward();

    base::DateTime lastRewardDate;
    bool rewardClaimed = false;
    int countClaimDailyReward = 0;
    base::DateTime currentCheckedDate;
    base::DateTime lastRewardShowedDate;
    bool isDailyRewardShowed = false;
    FIELDS(lastRewardDate, rewardClaimed, countClaimDailyReward, currentCheckedDate, lastRewardShowedDate,
           isDailyRewardShowed)
};

/// Stores the part in the player's record, after the journey.
void RegisterDailyBonusRecord();

}  // namespace Kavri
