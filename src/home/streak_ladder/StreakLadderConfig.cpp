#include "home/streak_ladder/StreakLadderConfig.h"

#include "core/framework/Pool.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "home/streak_ladder/StreakLadderRecord.h"

namespace Kavri {

void StreakLadderConfig::Validate() const {
    RequireAscending(lstLevelHaveReward, "lstLevelHaveReward");
}

int StreakLadderConfig::MileStoneStreakNearest() const {
    const auto next = std::ranges::upper_bound(lstLevelHaveReward, PlayerPart<StreakLadderRecord>().countWinStreak);
    return next == lstLevelHaveReward.end() ? 0 : *next;
}

void RegisterStreakLadderConfig() {
    FeatureConfigs::Register<StreakLadderConfig>(StreakLadderConfig::kFile);
}

}  // namespace Kavri
