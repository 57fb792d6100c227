#pragma once

#include <vector>

#include "core/framework/BaseController.h"

namespace Kavri {

class ScreenUI;

enum class WinType { Default, AnimalRescue };

/// What the level, win, lose and home screens tell each other. It lasts for the run and is not saved.
class GamePlayGroup : public BaseGroup {
public:
    void SetGameState(Ref<ScreenUI> screen) { GameState = screen; }
    /// Raises LEVEL_WIN.
    void SetFinishPlay();
    TimeSpan timeFromOpenApp() const;
    /// The interstitial after a won level, if the pacing allows one.
    void ShowSfaAfterWinLevel();

    /// The screen that has the focus.
    Ref<ScreenUI> GameState;
    DateTime timeOpenApp;
    /// From NEW_GAME to GO_MAIN.
    bool isInGamePlay = false;
    /// Until the run's first level has been set up.
    bool isFirstTime = true;

    // The level being played, or the last one.
    bool IsWin = false;
    WinType winType = WinType::Default;
    bool isLoseLevel = false;
    /// Continues used.
    int timePlayOn = 0;
    bool isAnimOrderV2 = false;
    /// The colour ids that have earned their gift-box point.
    std::vector<int> lstColorClaimPointGiftBox;

    // For the home screen, when it next shows.
    bool isShowAnimUpStreak = false;
    bool isShowAnimUpMountainRace = false;
    bool isShowAnimUpLuckyWheel = false;
    /// Interstitials shown since the special deal was last offered.
    int timeShowInter = 0;
    int returnHomeCountToShowPiggyBank = 0;

    int currentLevelDailyChallenge = 0;
    bool isInCurrentDailyChallengeLoop = false;
    int levelDailyChallengeJustCompleted = 0;

    // Set by the developer tools.
    int indexDataRewardDailyCheat = 0;
    int levelCheatDailyChallenge = 0;
    int levelStart = 1;
    int levelEnd = 70;
};

}  // namespace Kavri
