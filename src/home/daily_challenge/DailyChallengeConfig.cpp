/*
 * Rejects a daily challenge config whose milestones or amounts break the calendar's rules.
 */
#include "home/daily_challenge/DailyChallengeConfig.h"

#include "core/state/ConfigChecks.h"

namespace Kavri {

void DailyChallengeConfig::Validate() const {
    constexpr int kShortestMonth = 28;
    RequireAscending(milestones, "milestones", &DailyChallengeMilestone::requirement);
    // Checking the last requirement is enough, since the list ascends: 28 there keeps all the
    // others within 28.
    base::Require(milestones.back().requirement <= kShortestMonth, "milestones",
                  "must all be within reach in February");
    RequirePositive(goldReward, "goldReward");
    RequirePositive(timePlayOn, "timePlayOn");
    for (const int price : goldsPlayOn) RequirePositive(price, "goldsPlayOn");
}

}  // namespace Kavri
