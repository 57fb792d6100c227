#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/record/InterstitialTiming.h"
#include "core/state/GameEnums.h"

namespace Kavri {

struct LevelConfigModel;
struct LevelData;

/// The home tab that is showing.
struct HybridGame {
    TabType currentTab = TabType::Shop;
    FIELDS(currentTab)
};

/// The state of this run that is not saved: the level being played, and the switches that experiments and remote
/// values set. Applying an experiment replaces the object in Pool, so never keep a reference to it.
struct Game {
    // The level's timer, in real time.
    void SetTimeStartLevel();
    void PauseTimeLevel();
    void ResumeTimeLevel();
    void SetTimeEndLevel() { PauseTimeLevel(); }
    /// Whole seconds played, up to the last pause or end.
    int TimeFinishLevel() const { return static_cast<int>(_elapsedPlayTime); }

    /// Normal while difficulty tags are off, or where an override file stands in for the level.
    Kavri::LevelDifficulty LevelDifficulty() const;
    Kavri::LevelDifficulty DifficultyOldLevel() const;
    /// The same whether or not tags are on.
    Kavri::LevelDifficulty GetRawLevelDifficulty() const;
    /// The designed level that stands for the level being played.
    int CalcLoopedLevel() const;
    bool IsDailyChallenge() const { return gameMode == GameMode::DailyChallenge; }

    /// The canvas's height over its width.
    static float ratioScreen();
    static std::string GetCurrentModePlay() { return "classic"; }
    /// Also ends any special gameplay.
    void SetGameMode(GameMode mode);
    void SetSpecialGameplay(SpecialGameplay value) { specialGameplay = value; }
    void SetLoseReason(LoseReason reason) { loseReason = reason; }

    // Each does nothing when given no record.
    void LoadDataGameRemoteConfig(const std::optional<GameRemoteConfig>& timing);
    void LoadDataGameRemoteConfig(const std::optional<SFARemoteV6>& timing);
    void LoadDataGameRemoteConfigV5(const std::optional<GameRemoteConfigV5>& timing);
    void LoadDataGameRemoteConfigV7(const std::optional<GameRemoteConfigV7>& timing);

    // The pace of interstitials for today, counted from the day of installation.
    bool isD1() const;
    bool isD2() const;
    bool isDelayActiveSFA() const;
    float timeDelayFullAds() const;
    float TimeDelayFullAdsD0() const;
    float TimeDelayFullAdsD1() const;
    float timeDelayFullAdsContinue() const;
    float timeDelayFullAdsRetry() const;
    float timeDelayFullAdsQuit() const;
    int SFALevel() const;
    int SFALevelContinue() const;
    int SFALevelRetry() const;
    int SFALevelQuit() const;

    // The level being played. These are not listed for the debug editor.
    std::shared_ptr<LevelData> currentLevelData;
    /// Injected by a developer command.
    std::shared_ptr<LevelData> currentTestLevelData;
    /// As it was read, before set-up changed it.
    std::shared_ptr<LevelData> currentOriginLevelData;
    std::shared_ptr<LevelConfigModel> oldLevelModel;
    std::shared_ptr<LevelConfigModel> currentLevelModel;

    // How each colour id of the level looks.
    std::map<int, base::Color> dictColor;
    std::map<int, base::Color> dictTopColor;
    std::map<int, base::Color> dictHighLightColor;
    std::map<int, base::Color> dictBobbleColor;
    std::map<int, std::string> dictNameSkinTagBottle;
    std::map<int, std::string> dictImgFrontSlot;
    std::map<int, std::string> dictImgSlotV2;
    std::map<int, std::string> dictImgSlotDoneV2;
    /// The palette index of each colour id.
    std::map<int, int> lstIndexColorForShuffle;

    HybridGame hybrid;
    /// Set just before a wipe quits the game; nothing is saved from then on.
    bool isDebugReset = false;
    int abVersion = 0;
    GameMode gameMode = GameMode::Normal;
    SpecialGameplay specialGameplay = SpecialGameplay::None;
    LoseReason loseReason = LoseReason::NoAvailableMove;
    std::string levelDailyChallengeName;
    /// The streak ladder's balloon is moving.
    bool isRunValue = false;
    bool isAutoShowTutorialBalloonStreak = false;
    bool needAutoShowPopupOnHome = false;
    /// Won in the last level, and still to fly to the bar at home.
    int goldRewardEndGame = 0;
    int numWaterToMaxForGiantBottle = 0;
    int countWinDailyChallenge = 0;

    // Haptics.
    bool isTestVibration = false;
    HapticType valueTestVibration = HapticType::Selection;
    int64_t customImpactDuration = 15;
    int customImpactAmplitude = 50;

    // Interstitials ("SFA"): cool-downs in seconds and first levels, by day since installation.
    int isSFAver = 0;
    bool isHaveRemoteSFA = false;
    float timeDelayActiveSfa = 0;
    float timeDelayFullAdsD0 = 0;
    float timeDelayFullAdsD1 = 0;
    float timeDelayFullAdsD2 = 0;
    float timeDelayFullAdsD0_1 = 0;
    float timeDelayFullAdsD0_2 = 0;
    float timeDelayFullAdsD1_1 = 0;
    float timeDelayFullAdsD1_2 = 0;
    int SFALevelD0 = 0;
    int SFALevelD1 = 0;
    int SFALevelD2 = 0;
    float timeDelayFullAdsContinueD0 = 0;
    float timeDelayFullAdsContinueD1 = 0;
    float timeDelayFullAdsContinueD2 = 0;
    int SFALevelContinueD0 = 0;
    int SFALevelContinueD1 = 0;
    int SFALevelContinueD2 = 0;
    float timeDelayFullAdsRetryD0 = 0;
    float timeDelayFullAdsRetryD1 = 0;
    float timeDelayFullAdsRetryD2 = 0;
    int SFALevelRetryD0 = 0;
    int SFALevelRetryD1 = 0;
    int SFALevelRetryD2 = 0;
    float timeDelayFullAdsQuitD0 = 0;
    float timeDelayFullAdsQuitD1 = 0;
    float timeDelayFullAdsQuitD2 = 0;
    int SFALevelQuitD0 = 0;
    int SFALevelQuitD1 = 0;
    int SFALevelQuitD2 = 0;

    // Which level files are played.
    /// The last designed level; later ones loop from levelStartLoop.
    int maxLevel = 0;
    int levelStartLoop = 0;
    int levelDesignVer = 0;
    /// The design versions whose files may be used.
    std::vector<int> lstLevelDesignApply;
    bool isHaveReplaceLevels = false;
    bool isLoopLevelV2 = false;
    bool isHaveLoopV8 = false;
    bool isOverrideHardLevelV8 = false;
    bool isOverrideLevelV9 = false;
    int verGiantTube = 1;
    int verDynamicLevel = 0;
    int numCycleCanAddFrozen = 6;
    int weightFrozenLoop = 6;
    int maxFrozenPerBottle = 3;

    // Switches and versions within a level.
    bool isHaveMiniTube = false;
    int miniTubeVer = 0;
    bool isHaveFakeTube = false;
    bool isHaveGiftBox = false;
    int versionDataGiftBox = 0;
    bool isHaveUnlockElementByRA = false;
    int addBagVer = 1;
    bool isHaveHelperKey = false;
    bool isHaveAddTubeSuggestion = false;
    bool isHaveAddTubeUnlimited = false;
    int verPopupHelper = 0;
    bool isHaveTagLevel = false;
    int tagLevelVer = 1;
    bool isHaveCombo = false;
    int verCombo = 0;
    bool isHaveNewColorAfter9 = false;
    bool isAnimOrderV2 = false;
    bool isHaveAnimBottleDoneV2 = false;
    bool isHaveShakeFrozen = false;
    bool isHaveAnimBreakIce = false;
    bool isHaveLogoLoadingWin = true;
    int flowVer = 1;

    // Switches and versions around the levels.
    bool isHaveLive = false;
    int soundVer = 0;
    bool isHaveBannerAds = false;
    int verAskSFA = 0;
    bool isHaveAxonTracking = false;
    bool isHavePopupFirstOpen = false;
    bool isHaveAnimReview260707 = false;
    bool isHaveDailyChallenge = false;
    int verDailyChallenge = 1;
    bool isHaveDailyReward = false;
    int dailyRewardVer = 1;
    bool isHaveDailyTask = false;
    int isDailyTaskVer = 0;
    int isDailyTaskDataVer = 0;
    bool isHaveWinstreak = false;
    bool isHaveLeaderboard = false;
    bool isHavePiggyBank = false;
    bool isHaveStarChest = false;
    bool isHaveJourneyEndgame = false;
    bool isHaveSRAGoldJourney = false;
    bool isHaveMountainRace = false;
    bool isHaveEndlessPortal = false;
    bool isHaveCardCollection = false;
    bool isHaveEventWorldCup = false;
    bool isHaveOceanTreasure = false;
    bool isHaveLuckyWheel = false;
    FIELDS(hybrid, isDebugReset, abVersion, gameMode, specialGameplay, loseReason, levelDailyChallengeName, isRunValue,
           isAutoShowTutorialBalloonStreak, needAutoShowPopupOnHome, goldRewardEndGame, numWaterToMaxForGiantBottle,
           countWinDailyChallenge, isTestVibration, valueTestVibration, customImpactDuration, customImpactAmplitude,
           isSFAver, isHaveRemoteSFA, timeDelayActiveSfa, timeDelayFullAdsD0, timeDelayFullAdsD1, timeDelayFullAdsD2,
           timeDelayFullAdsD0_1, timeDelayFullAdsD0_2, timeDelayFullAdsD1_1, timeDelayFullAdsD1_2, SFALevelD0,
           SFALevelD1, SFALevelD2, timeDelayFullAdsContinueD0, timeDelayFullAdsContinueD1, timeDelayFullAdsContinueD2,
           SFALevelContinueD0, SFALevelContinueD1, SFALevelContinueD2, timeDelayFullAdsRetryD0, timeDelayFullAdsRetryD1,
           timeDelayFullAdsRetryD2, SFALevelRetryD0, SFALevelRetryD1, SFALevelRetryD2, timeDelayFullAdsQuitD0,
           timeDelayFullAdsQuitD1, timeDelayFullAdsQuitD2, SFALevelQuitD0, SFALevelQuitD1, SFALevelQuitD2, maxLevel,
           levelStartLoop, levelDesignVer, lstLevelDesignApply, isHaveReplaceLevels, isLoopLevelV2, isHaveLoopV8,
           isOverrideHardLevelV8, isOverrideLevelV9, verGiantTube, verDynamicLevel, numCycleCanAddFrozen,
           weightFrozenLoop, maxFrozenPerBottle, isHaveMiniTube, miniTubeVer, isHaveFakeTube, isHaveGiftBox,
           versionDataGiftBox, isHaveUnlockElementByRA, addBagVer, isHaveHelperKey, isHaveAddTubeSuggestion,
           isHaveAddTubeUnlimited, verPopupHelper, isHaveTagLevel, tagLevelVer, isHaveCombo, verCombo,
           isHaveNewColorAfter9, isAnimOrderV2, isHaveAnimBottleDoneV2, isHaveShakeFrozen, isHaveAnimBreakIce,
           isHaveLogoLoadingWin, flowVer, isHaveLive, soundVer, isHaveBannerAds, verAskSFA, isHaveAxonTracking,
           isHavePopupFirstOpen, isHaveAnimReview260707, isHaveDailyChallenge, verDailyChallenge, isHaveDailyReward,
           dailyRewardVer, isHaveDailyTask, isDailyTaskVer, isDailyTaskDataVer, isHaveWinstreak, isHaveLeaderboard,
           isHavePiggyBank, isHaveStarChest, isHaveJourneyEndgame, isHaveSRAGoldJourney, isHaveMountainRace,
           isHaveEndlessPortal, isHaveCardCollection, isHaveEventWorldCup, isHaveOceanTreasure, isHaveLuckyWheel)

private:
    void CopyTwoStepTiming(const TwoStepTiming& timing);

    double _elapsedPlayTime = 0;
    double _lastResumeTime = 0;
    bool _isTrackingTime = false;
};

}  // namespace Kavri
