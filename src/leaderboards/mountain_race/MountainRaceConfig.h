#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/state/Reward.h"

namespace Kavri {

/// One stage of the race: how many bots climb it, how long its track is and what winning it pays.
struct MountainRaceStageConfig {
    /// From 0, and equal to the stage's place in the list.
    int stageIndex = 0;
    int numBots = 0;
    /// The levels that the player must win, and the step at which a bot has won.
    int levelsToWin = 0;
    Kavri::Rewards rewards;
    FIELDS(stageIndex, numBots, levelsToWin, rewards)
    NOT_EMPTY(rewards)
};

/// The mountain race's stages, bots and window. assets/config/MountainRaceConfig.json.
struct MountainRaceConfig {
    static constexpr std::string_view kFile = "MountainRaceConfig";
    /// The lanes that the popup has for bots; a stage may not race more.
    static constexpr int kBotLanes = 4;

    int levelUnlock = 15;
    int eventDurationHours = 72;
    /// Seconds; their mean is the interval in which a bot may take one step.
    float botStepIntervalMin = 240;
    float botStepIntervalMax = 300;
    /// The chance that a bot steps up in one mean interval.
    float botStepChance = 0.5f;
    std::vector<std::string> lstBotName;
    /// Sprites, indexed by a bot's avatar id.
    std::vector<std::string> lstAvatarSprite;
    std::vector<MountainRaceStageConfig> stages;
    /// Canvas units along a lane: where the climber stands at the foot and at the summit.
    float trackStartX = 0;
    float trackEndX = 500;
    FIELDS(levelUnlock, eventDurationHours, botStepIntervalMin, botStepIntervalMax, botStepChance, lstBotName,
           lstAvatarSprite, stages, trackStartX, trackEndX)
    AT_MOST({eventDurationHours, kMostEventDays * 24})
    void Validate() const;

    /// None outside the list.
    const MountainRaceStageConfig* GetStage(int stageIndex) const;
    int TotalStages() const { return static_cast<int>(stages.size()); }
    /// The switch is on and the player has reached the level.
    bool IsFeatureUnlocked() const;
};

/// Loads the race with the other configuration records.
void RegisterMountainRaceConfig();

}  // namespace Kavri
