#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/framework/BaseController.h"
#include "leaderboards/mountain_race/MountainRaceConfig.h"

namespace _KavriModules {
class CheatCode;
}

namespace Kavri {

struct MountainRaceRecord;

/// The rules of the mountain race: the windows on the local clock, the bots that climb by chance as time passes, the
/// player's step per won level, and the stages won and paid. It is the only writer of the race's part of the player's
/// record, and saves every change.
class MountainRaceController : public BaseController {
public:
    bool IsActive() const override { return true; }
    void BehaviourAwake() override;
    /// After the game controller's start, once the remote records have been applied.
    void BehaviourStart() override;

    static const MountainRaceConfig& config();

    /// The switch is on, a race runs, the player has the level, and not every stage is won.
    bool IsEventActive() const;
    /// Whether no race ever started or the window has ended; an ended window moves on to the one that now is in.
    bool IsMountainRaceExpired();
    /// Ends the window's race when it has ended, and brings the bots up to date otherwise.
    void CheckEventStatus();
    TimeSpan GetRemainingTime() const;
    /// "71h05m", "09m05s"; the whole window's hours when none remain, and then the window is checked.
    std::string GetRemainingTimeString();

    void OnWinLevel();
    void OnLoseLevel();
    /// Moves the bots for the time since they last moved, in whole mean intervals.
    void UpdateBotsOnResume();

    void BeginEvent();
    void ResetEvent(bool haveResetStageIndex);
    void EndEventByBot();
    /// Pays the stage when the player is still ahead, and opens the next stage, or ends the window's race after the
    /// last.
    void ClaimStageRewardAndAdvance(int stageIndex);
    void GenerateBotProfiles(int numBots);
    void EnsureBotProfiles();
    /// For testers: the window ends `timeLeft` from now.
    void SetTimeLeft(TimeSpan timeLeft);

    const MountainRaceStageConfig* GetCurrentStage() const;
    int GetCurrentStageLevelsRequired() const;
    bool IsAnyBotTop1() const;
    bool IsPlayerTop1() const;
    int GetPlayerRank() const;

    /// The testers' entries: the stage and its wins, and the time left in the window.
    static void AddCheatCode(_KavriModules::CheatCode& panel);

    /// What the popup last drew, from which it animates what moved since; -1 before anything was drawn.
    int cachedPlayerPos = -1;
    std::vector<int> cachedBotPositions;

private:
    static MountainRaceRecord& Saved();
    void OnStageComplete();
    void ResetCurrentStage();
    void ClaimStageReward(int stageIndex);
    void NewBots(int numBots);
    static void RefreshHomeIcon();

    /// Ending a window refreshes the home icon, whose label asks for the time left and so checks the window again.
    bool m_IsCheckingStatus = false;
};

}  // namespace Kavri
