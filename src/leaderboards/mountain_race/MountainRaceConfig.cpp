/*
 * Checks the mountain race's configuration, looks up its stages and tells whether the race is open
 * to the player. Validate rejects values that the controller's arithmetic and payout could not
 * work with, so the controller divides by the duration and the mean interval without testing them
 * again.
 */
#include "leaderboards/mountain_race/MountainRaceConfig.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"

namespace Kavri {

void MountainRaceConfig::Validate() const {
    RequirePositive(eventDurationHours, "eventDurationHours");
    RequirePositive(botStepIntervalMin, "botStepIntervalMin");
    // Equal bounds are allowed and give a fixed interval.
    base::Require(botStepIntervalMax >= botStepIntervalMin, "botStepIntervalMax", "must not be below the minimum");
    base::Require(botStepChance >= 0 && botStepChance <= 1, "botStepChance", "must lie from 0 to 1");
    base::Require(trackEndX > trackStartX, "trackEndX", "must lie right of trackStartX: lanes run along x");
    RequireSome(stages, "stages");
    for (size_t i = 0; i < stages.size(); ++i) {
        const MountainRaceStageConfig& stage = stages[i];
        // The controller saves a stage as a list position and GetStage looks it up by position, so
        // a differing stageIndex would name another stage.
        base::Require(stage.stageIndex == static_cast<int>(i), "stages.stageIndex",
                      "must be the stage's place in the list");
        base::Require(stage.numBots >= 1 && stage.numBots <= kBotLanes, "stages.numBots",
                      "must be from 1 to the 4 lanes");
        RequirePositive(stage.levelsToWin, "stages.levelsToWin");
        for (const Reward& reward : stage.rewards.listReward) {
            using enum BonusDataReward;
            // These are the types that ClaimStageReward can add to the wallet; another type would
            // fall to its default case and pay nothing.
            const bool isPaid = reward.typeReward == Gold || reward.typeReward == Undo ||
                                reward.typeReward == Shuffle || reward.typeReward == AddTube;
            base::Require(isPaid, "stages.rewards.typeReward", "must be Gold, Undo, Shuffle or AddTube");
            RequirePositive(reward.rewardAmount, "stages.rewards.rewardAmount");
        }
    }
}

const MountainRaceStageConfig* MountainRaceConfig::GetStage(int stageIndex) const {
    // A saved index can outlast a list that has since become shorter, so callers must handle null.
    if (stageIndex < 0 || stageIndex >= TotalStages()) return nullptr;
    return &stages[static_cast<size_t>(stageIndex)];
}

bool MountainRaceConfig::IsFeatureUnlocked() const {
    return Pool::Get<Game>().isHaveMountainRace && Pool::Get<PlayerSecret>().level >= levelUnlock;
}

void RegisterMountainRaceConfig() {
    FeatureConfigs::Register<MountainRaceConfig>(MountainRaceConfig::kFile);
}

}  // namespace Kavri
