#include "home/journey/JourneyConfig.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"

namespace Kavri {

void JourneyConfig::Validate() const {
    RequireAscending(lstLevelHaveReward, "lstLevelHaveReward");
}

std::vector<int> JourneyConfig::ListLevelHasReward() const {
    constexpr int kStep = 10;
    std::vector<int> levels = lstLevelHaveReward;
    const int lastAuthored = levels.back();
    const int reached = std::min(Pool::Get<PlayerSecret>().level, LEVEL_LIMIT);
    const int horizon = std::min((reached / lastAuthored + 1) * lastAuthored, LEVEL_LIMIT);
    for (int level = lastAuthored + kStep; level <= horizon; level += kStep) levels.push_back(level);
    return levels;
}

const JourneyConfig& JourneyConfig::Current() {
    return Authored<JourneyConfig>(Pool::Get<Game>().isHaveCardCollection ? kCollectionFile : kDefaultFile);
}

void RegisterJourneyConfig() {
    FeatureConfigs::Register<JourneyConfig>(JourneyConfig::kDefaultFile);
    FeatureConfigs::Register<JourneyConfig>(JourneyConfig::kCollectionFile);
}

}  // namespace Kavri
