/*
 * Picks the daily challenge's rewards and levels for the version the game runs, and sets the rules
 * they must meet. Versions count from 1 and lists from 0, so both lookups go through ForVersion,
 * which pulls the number into the list's range. RegisterDailyChallengeConfigs adds the check that
 * a version exists, which ForVersion relies on.
 */
#include "play/daily/DailyChallengeConfig.h"

#include "core/framework/Pool.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/daily/DailyChallengeLevelConfig.h"

namespace Kavri {

void DailyChallengeConfig::Validate() const {
    constexpr int kShortestMonth = 28;
    RequireAscending(milestones, "milestones", &DailyChallengeMilestone::requirement);
    // The requirements ascend, so checking the last one covers them all.
    base::Require(milestones.back().requirement <= kShortestMonth, "milestones",
                  "must all be within reach in February");
    RequirePositive(goldReward, "goldReward");
    RequirePositive(timePlayOn, "timePlayOn");
    for (const int price : goldsPlayOn) RequirePositive(price, "goldsPlayOn");
}

namespace {

using Versions = std::vector<DailyChallengeConfig>;

/// Versions count from 1.
template <class T>
const T& ForVersion(const std::span<const T> list, int version) {
    // With five entries, version 0 gives index 0, 3 gives 2 and 9 gives 4. An empty list would
    // also give index 0, so the list must hold an entry.
    return list[static_cast<size_t>(std::max(std::min(version, static_cast<int>(list.size())), 1) - 1)];
}

}  // namespace

const DailyChallengeConfig& DailyChallengeConfig::Current() {
    return ForVersion<DailyChallengeConfig>(Authored<Versions>(kVersionsFile), Pool::Get<Game>().verDailyChallenge);
}

const DailyChallengeLevelConfigV4& GetDailyChallengeLevelConfig(int version) {
    return Authored<DailyChallengeLevelConfigV4>(
        ForVersion<std::string_view>(DailyChallengeConfig::kLevelFiles, version));
}

void RegisterDailyChallengeConfigs() {
    FeatureConfigs::Add([] {
        if (Authored<Versions>(DailyChallengeConfig::kVersionsFile).empty()) {
            throw ConfigError(fmt::format("config/{}.json: must hold a version", DailyChallengeConfig::kVersionsFile));
        }
    });
    for (const std::string_view file : DailyChallengeConfig::kLevelFiles) {
        FeatureConfigs::Register<DailyChallengeLevelConfigV4>(file);
    }
    // The version is looked up at each call, so the gold follows a change of version.
    GameConfig::dailyChallengeGoldReward = [] { return DailyChallengeConfig::Current().goldReward; };
}

}  // namespace Kavri
