// The mountain race's share of the player's record: the stage reached, the bots' places and the rewards due.
#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// Only MountainRaceController writes it.
struct MountainRaceRecord {
    /// A race was ever started: the windows run from the first start on.
    bool isEventStarted = false;
    int64_t tickMountainRaceStart = 0;
    int mountainRaceCurrentStageIndex = 0;
    /// The player's step in the stage.
    int mountainRaceWinStreak = 0;
    std::vector<int> mountainRaceBotPositions;
    std::vector<std::string> mountainRaceBotNames;
    std::vector<int> mountainRaceBotAvatarIds;
    /// Local time up to which the bots have moved.
    int64_t tickLastBotUpdate = 0;
    bool mountainRaceEventActive = false;
    int mountainRaceBotSeed = 0;
    bool mountainRaceNeedShowPopup = false;
    bool isCompletedMountainRaceTut = false;
    bool isCompletedShowMountainRaceInfo = false;
    bool mountainRaceHasPendingWinReward = false;
    int mountainRacePendingWinStageIndex = 0;
    bool mountainRaceAllStagesComplete = false;
    FIELDS(isEventStarted, tickMountainRaceStart, mountainRaceCurrentStageIndex, mountainRaceWinStreak,
           mountainRaceBotPositions, mountainRaceBotNames, mountainRaceBotAvatarIds, tickLastBotUpdate,
           mountainRaceEventActive, mountainRaceBotSeed, mountainRaceNeedShowPopup, isCompletedMountainRaceTut,
           isCompletedShowMountainRaceInfo, mountainRaceHasPendingWinReward, mountainRacePendingWinStageIndex,
           mountainRaceAllStagesComplete)
};

/// Stores the part in the player's record, after the star chest.
void RegisterMountainRaceRecord();

}  // namespace Kavri
