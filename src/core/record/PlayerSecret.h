#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "board/level/IgnoreIce.h"
#include "board/level/LevelConfig.h"
#include "core/record/HybridData.h"
#include "core/record/InterstitialTiming.h"
#include "core/record/PlayerInfo.h"
#include "core/record/RemoteSwitches.h"
#include "core/state/GameEnums.h"
#include "leaderboards/LeaderboardRecords.h"

namespace Kavri {

struct DailyChallengeLevelConfigModel;

/// Everything that is saved about the player. The fields' names are the keys of the stored JSON, misspellings and
/// unused ones included, so none may be renamed. A field named "tick..." is a DateTime's ticks on the local clock, and
/// 0 means unset. Whoever changes a field raises SAVE_DATA.
struct PlayerSecret {
    static constexpr int DAILY_CHALLENGE_LOOP_LENGTH = 31;

    PlayerSecret();
    PlayerSecret(const PlayerSecret&);
    PlayerSecret& operator=(const PlayerSecret&);
    ~PlayerSecret();

    // Starting and saving.
    void InitFirstTime();
    /// Safe to run again: it restarts the play-time interval and counts nothing twice.
    void InitStartGame();
    void SavePlayTimePerSession();
    void SaveLastPlayTime();
    bool IsFirstTime() const { return session == 1; }
    /// Launches since the current level was first started.
    int LevelSessionCount() const { return session - sessionStartLevel + 1; }
    /// In seconds.
    double GetTotalPlayTime() const;
    base::DateTime GetLastPlayDateTime() const;
    bool IsKilledAppInGamePlay() const { return isPlayedGame; }
    static std::string GenerateDefaultPlayerName();

    // Levels, lives and settings.
    void AddLevel() { ++level; }
    void AddContinuousLoses() { ++continuousLoses; }
    void ResetContinuousLoses() { continuousLoses = 0; }
    void SetIsPlayingNormalMode(bool value) { isPlayingNormalMode = value; }
    bool IsNotFullLives() const;
    bool IsOutOfLives() const;
    bool IsUnlitmitedLives() const;
    bool IsShowPopupRating() const;
    void SetShownRate(bool shown);
    void Vibrate(HapticType hapticType) const;

    // Experiments and remote values.
    void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet = false);
    void ApplyCachedRemoteConfigs() const;
    void ApplyLevelDesignVerByPriority() const;

    // Daily challenge. "The chosen day" is GamePlayGroup::currentLevelDailyChallenge.
    /// Empties the calendar when the month has changed.
    void CheckNewDayForDailyChallenge();
    /// The days won, and the days in the calendar's month.
    std::pair<int, int> GetDailyChallengeProgress() const;
    /// The chosen day's place in the order in which days were opened, or -1.
    int GetIndexLevelChallenge() const;
    bool IsTutorialLevelChallenge() const;
    /// Hands the chosen day its level, and remembers the choice.
    const DailyChallengeLevelConfigModel& GetDailyChallengeLevelConfigModel();
    void AddDayPlayedInCurrentLoopDailyChallenge();
    void AddDayCompletedInCurrentLoopDailyChallenge();
    bool IsHaveUnclaimedReward() const;

    // Leaderboards, magic streak and mountain race.
    void ClaimCachedWeeklyRewards();
    void SetTimeEndWeek(bool isStart);
    base::DateTime lastTimeLeaderboard();
    void SetlastTimeLeaderboard(int64_t ticks) { tickslastTimeLeaderboard = ticks; }
    void ResetCoefficient() { coefficientsMagicStreak = 0; }
    void BeginMagicStreak();
    bool isFinishStreak() const;
    bool IsUnlockedLeaderboard() const;
    bool IsJustUnlockedLeaderboard() const;
    bool IsMountainRaceUnlocked() const;

    // Piggy bank.
    bool IsFisrtTimeShowPiggy() const;
    void AddGoldToPiggyBank();
    /// How many milestones the bank has reached; -1 while it is locked.
    int PiggyBankMilestoneSurpassed() const;
    void PurchasePiggyBank();
    void AddReturnHomeCountToShowPiggyBank() const;

    // Offers.
    void UnlockSpecialDeal();
    /// The special deal is open every other day.
    bool isDayOpenOffer() const;
    bool isCanShowSpecialDeal() const;
    /// True once on each calendar day.
    bool IsFirstOpenToday();
    void SetStartSaleFreeAdsBundle();
    /// The sale runs for the first 24 hours of every 48.
    bool isTimeSaleFreeAdsBundle() const;
    /// The minutes left of the sale; `text` becomes such as "05h 07m".
    int GetEndTimeSaleFreeAdsBundle(std::string& text) const;

    // Win-streak ladder.
    base::DateTime timeEndStreakLadder() const { return {tickTimeEndStreakLadder}; }
    void SettimeEndStreakLadder(base::DateTime end) { tickTimeEndStreakLadder = end.ticks; }
    bool IsFinishBalloonStreak() const;
    bool IsHaveRewardNotCollect() const;
    void AddLevelStreakCollected(int streak);
    bool isCollectedRewardStreak(int streak) const;
    void ResetStreakLadderToHighestMilestone();
    void ResetStreakLadder();

    // Journey.
    std::vector<int> GetRewardNotCollectList() const;
    bool IsHaveJourneyRewardNotCollect() const;
    void AddLevelJourneyStreakCollected(int rewardLevel);
    bool isCollectedJourneyRewardStreak(int rewardLevel) const;

    // Daily bonus.
    void ResetDailyCheck();
    bool IsDailyRewardAvailable();
    void ClaimDailyReward();

    // Gift box.
    bool IsGiftBoxUnlocked() const;
    bool IsGiftBoxFull() const;
    bool TryAddGiftBoxPoint();
    void ClaimGiftBox();
    void TrackGiftBoxGoldReceived(int amount);
    /// The box stops giving extra tubes to a player who hoards them...
    void UpdateAddTubeBlockState();
    /// ...until they have run out and watched two rewarded ads.
    void OnRAWatchedForAddTubeUnblock();

    // Launches and play time.
    /// The save before the latest.
    int64_t lastTickPlayTime = 0;
    /// The latest save. It never moves backwards; time away is measured from it.
    int64_t startTickPlayTime = 0;
    std::string lastVersion;
    /// Counts launches, from 1.
    int session = 0;
    base::DateTime dateFirstTime;
    base::DateTime timeStartGame;
    /// Seconds played before timeStartGame.
    double playTime = 0;

    // Progress and settings.
    bool isNoAds = false;
    bool isBuyFromPopup = false;
    /// The next level to play.
    int level = 1;
    /// The level being played.
    int levelTracking = 1;
    /// The latest level to have been started for the first time, and how often it has been started.
    int levelFirstTime = 0;
    int countPlayLevel = 0;
    bool isTester = false;
    bool isSound = true;
    bool isMusic = true;
    bool isVibrate = true;

    // Statistics. "RA" is a rewarded ad and "SFA" an interstitial.
    int sessionStartLevel = 0;
    int firstTryWins = 0;
    int flagCheckTryWins = 0;
    int streakCupWins = 0;
    int idBgUsed = 0;
    /// Levels started since the last win.
    int timesPlay = 0;
    int countRAinLevel = 0;
    int countRA = 0;
    int countSFA = 0;
    int firstLevelRA = std::numeric_limits<int>::max();
    bool isClickedRate = false;
    bool wasShownRate = false;
    bool isUsedFreeRemoveFrozen = false;
    bool isUsedFreeRemoveCover = false;
    bool isFinishGiantTutorialVer4 = false;

    /// For each version of the app, the experiment that the player was first put in.
    std::map<std::string, std::string> dictUserVersion;
    HybridData hybridData;

    // Remote values. One that has arrived once is kept.
    std::optional<std::vector<LevelInfo>> listLevelReplaceDefault;
    std::optional<std::vector<LevelInfo>> listLevelReplaceV1;
    std::optional<std::vector<LevelInfo>> listLevelReplaceV2;
    std::optional<std::vector<LevelInfo>> listLevelReplaceV7;
    std::vector<InfoIgnoreAddFrozenLoopLevel> lstLevelIgnoreAddFrozenInLevelLoop;
    std::optional<GameRemoteConfig> sfaConfig;
    std::optional<GameRemoteConfigV5> sfaConfigv5;
    std::optional<GameRemoteConfigV7> sfaConfigv7;
    std::optional<OverrideHardLevelV8> rcOverrideHardLevelv8;
    std::optional<OverrideGiftBox> rcOverrideGiftBox;
    std::optional<OverrideHelperKey> rcOverrideHelperKey;
    std::optional<ActiveAnimOrderV2> rcAnimOrderV2;
    std::optional<ActiveSoundFxV2> rcSoundFxV2;
    std::optional<UnlockElementByRA> rcUnlockElementByRA;
    std::optional<OverrideSuggestion> rcSuggestion;
    std::optional<ActiveAnimBreakIce> rcAnimBreakIce;
    std::optional<ActiveLevelV14> activeLevelV14;
    /// Stored the other way round from the pairs below: this is the eligibility, and the next marks it as decided.
    bool checkedLevelV14ApplyCondition = false;
    bool canApplyLevelV14 = false;
    std::optional<ActiveLevelV16> activeLevelV16;
    std::optional<ActiveLevelV17> activeLevelV17;
    bool checkedLevelV17ApplyCondition = false;
    bool canApplyLevelV17 = false;
    bool checkedLoopV8ApplyCondition = false;
    bool canApplyLoopV8 = false;
    bool autoApplyLevelV18 = false;

    // Profile, and what the leaderboard service was last told of it.
    PlayerInfo playerInfo;
    bool isFirstUnlockLeaderBoard = false;
    std::string playFabLastPushedName;
    int playFabLastPushedScore = -1;
    int playFabLastPushedAvatar = -1;
    int playFabLastPushedCountry = -1;

    // Piggy bank.
    int piggyBankTier = 0;
    int piggyBankGold = 0;
    bool isShowedPiggyBankFirstTime = false;
    bool isDoneShowPiggyRequired1 = false;
    bool isDoneShowPiggyRequired2 = false;

    // Simulated leaderboard and magic streak.
    std::optional<std::vector<int>> listTopRewarded;
    int64_t tickTimeEndWeek = 0;
    int64_t tickslastTimeLeaderboard = 0;
    std::shared_ptr<FakeLeaderboardUserData> userDataLeaderboard;
    int coefficientsMagicStreak = 0;
    int64_t tickTimeEndMagicStreak = 0;
    int64_t tickBeginMagicStick = 0;
    std::shared_ptr<FakeLeaderboardUserData> userDataMagicStreak;
    int seedRandomLeaderboard = 0;

    // The obstacles that have been introduced.
    bool isShowedItemBlind = false;
    bool isShowedItemCover = false;
    bool isShowedItemBlock = false;
    bool isShowedItemFrozen = false;
    bool isShowedItemLockBox = false;
    bool isShowedItemTagTube = false;
    bool isShowedItemIceFreeze = false;
    bool isShowedItemIceCarpet = false;
    bool isShowedItemSpawn = false;

    // Offers.
    int buyTimesPack = 0;
    base::DateTime lastClaimRewardPack;
    base::DateTime lastShowVipPassOffer;
    bool isBoughtStarterPack = false;
    bool startedPackCheckOutTimeBanner = false;
    bool isStartedSale = false;
    base::DateTime timeEndStaredPack;
    base::DateTime timeStartSaleFreeAdsBundle;
    base::DateTime timeStartUnlockSpecialDeal;
    bool isUnlockedSpecialDeal = false;
    base::DateTime lastDayShowSpecial;
    bool isBuySpecialDeal = false;
    bool isShowFirstTimeInDay = false;
    /// "yyyy-MM-dd"
    std::string lastDayOpenSpecial;
    /// True at start-up if the app was closed during a level.
    bool isPlayedGame = false;

    // Win-streak ladder, journey and daily bonus.
    int64_t tickTimeEndStreakLadder = 0;
    int countWinStreak = 0;
    int countWinStreakCycle = 0;
    std::vector<int> lstRewardStreakConllected;
    bool needShowPopupWinStreak = false;
    bool isDownStreak = false;
    bool isNewWinstreak = false;
    std::vector<int> lstJourneyRewardStreakCollected;
    base::DateTime lastRewardDate;
    bool rewardClaimed = false;
    int countClaimDailyReward = 0;
    base::DateTime currentCheckedDate;
    base::DateTime lastRewardShowedDate;
    bool isDailyRewardShowed = false;

    // Gift box.
    int levelUnlockGiftBox = 0;
    int giftBoxLevel = 1;
    int giftBoxPoints = 0;
    int totalGoldFromGiftBox = 0;
    int countRAAfterAddTubeDepleted = 0;
    bool isAddTubeBlocked = false;

    // Daily challenge. A day key reads "month3_day15".
    int dailyChallengeLastMonth = 0;
    int dailyChallengeLastYear = 0;
    std::vector<int> dailyChallengeCompletedDays;
    int milestoneClaimed = 0;
    bool completedDailyChallengeTutorial = false;
    /// Versions 1 and 3: when a level was last handed out, and which.
    int64_t lastTickPlayDailyChallenge = 0;
    int lastLevelPlayDailyChallenge = 0;
    int levelLastChallengeUsed = 0;
    bool isFinishTutorialChallenge = false;
    /// Version 2: the order in which the month's days were opened.
    std::map<int, int> dictLevelDailyChallenge;
    int64_t tickStartCurrentDailyChallengeLoop = 0;
    int previousLoop = 0;
    int currentLoop = 0;
    std::vector<std::string> daysPlayedCurrentDailyChallengeLoop;
    std::vector<std::string> daysCompletedCurrentDailyChallengeLoop;
    std::vector<int> levelsCurrentDailyChallengeLoop;
    bool finishedBlindTutorial = false;
    bool finishedTapTutorial = false;
    bool finishedMultiGiantTutorial = false;
    std::map<std::string, int> cachedLevelsCurrentDailyChallengeLoop;

    // Weekly league.
    std::optional<std::vector<std::shared_ptr<LeaderboardUserDataV2>>> fakeWorldList;
    std::optional<std::vector<FakeBotEarningProfile>> fakeBotEarningProfiles;
    int64_t lastTickCheckLeaderboard = 0;
    /// Won and not yet paid.
    std::optional<std::vector<LeaderboardResourceReward>> cachedWeeklyRewards;
    bool showLeaderboard = false;
    /// Oldest first.
    std::vector<int> rankRecords;
    std::optional<LeaderboardResult> leaderboardResult;
    std::optional<std::vector<std::shared_ptr<LeaderboardUserDataV2>>> cachedLeaderboardList;
    int64_t lastTickLoadLeaderboard = 0;
    int nationalID = -1;
    bool hasSetProfileName = false;

    // Star chest.
    int star = 0;
    int chestIndex = 0;

    // Mountain race.
    bool isEventStarted = false;
    int64_t tickMountainRaceStart = 0;
    int mountainRaceCurrentStageIndex = 0;
    int mountainRaceWinStreak = 0;
    std::vector<int> mountainRaceBotPositions;
    std::vector<std::string> mountainRaceBotNames;
    std::vector<int> mountainRaceBotAvatarIds;
    int64_t tickLastBotUpdate = 0;
    bool mountainRaceEventActive = false;
    int mountainRaceBotSeed = 0;
    bool mountainRaceNeedShowPopup = false;
    bool isCompletedMountainRaceTut = false;
    bool isCompletedShowMountainRaceInfo = false;
    bool mountainRaceHasPendingWinReward = false;
    int mountainRacePendingWinStageIndex = 0;
    bool mountainRaceAllStagesComplete = false;

    // Endless portal.
    int64_t tickStartEndlessPortal = 0;
    std::optional<std::string> endlessPortalEventId;
    int currentEndlessPortalNodeIndex = 0;
    int freeNodeClaimed = 0;
    int sraNodeClaimed = 0;
    bool autoShowPopupEndlessPortal = false;
    bool startedEndlessPortalFirstTime = false;

    // Losses in a row, which bring easier variants of a level.
    bool isPlayingNormalMode = false;
    int continuousLoses = 0;

    /// The question about ads is due at home.
    bool needAskSFA = false;
    FIELDS(lastTickPlayTime, startTickPlayTime, lastVersion, session, dateFirstTime, timeStartGame, playTime, isNoAds,
           isBuyFromPopup, level, levelTracking, levelFirstTime, countPlayLevel, isTester, isSound, isMusic, isVibrate,
           sessionStartLevel, firstTryWins, flagCheckTryWins, streakCupWins, idBgUsed, timesPlay, countRAinLevel,
           countRA, countSFA, firstLevelRA, isClickedRate, wasShownRate, isUsedFreeRemoveFrozen, isUsedFreeRemoveCover,
           isFinishGiantTutorialVer4, dictUserVersion, hybridData, listLevelReplaceDefault, listLevelReplaceV1,
           listLevelReplaceV2, listLevelReplaceV7, lstLevelIgnoreAddFrozenInLevelLoop, sfaConfig, sfaConfigv5,
           sfaConfigv7, rcOverrideHardLevelv8, rcOverrideGiftBox, rcOverrideHelperKey, rcAnimOrderV2, rcSoundFxV2,
           rcUnlockElementByRA, rcSuggestion, rcAnimBreakIce, activeLevelV14, checkedLevelV14ApplyCondition,
           canApplyLevelV14, activeLevelV16, activeLevelV17, checkedLevelV17ApplyCondition, canApplyLevelV17,
           checkedLoopV8ApplyCondition, canApplyLoopV8, autoApplyLevelV18, playerInfo, isFirstUnlockLeaderBoard,
           playFabLastPushedName, playFabLastPushedScore, playFabLastPushedAvatar, playFabLastPushedCountry,
           piggyBankTier, piggyBankGold, isShowedPiggyBankFirstTime, isDoneShowPiggyRequired1, isDoneShowPiggyRequired2,
           listTopRewarded, tickTimeEndWeek, tickslastTimeLeaderboard, userDataLeaderboard, coefficientsMagicStreak,
           tickTimeEndMagicStreak, tickBeginMagicStick, userDataMagicStreak, seedRandomLeaderboard, isShowedItemBlind,
           isShowedItemCover, isShowedItemBlock, isShowedItemFrozen, isShowedItemLockBox, isShowedItemTagTube,
           isShowedItemIceFreeze, isShowedItemIceCarpet, isShowedItemSpawn, buyTimesPack, lastClaimRewardPack,
           lastShowVipPassOffer, isBoughtStarterPack, startedPackCheckOutTimeBanner, isStartedSale, timeEndStaredPack,
           timeStartSaleFreeAdsBundle, timeStartUnlockSpecialDeal, isUnlockedSpecialDeal, lastDayShowSpecial,
           isBuySpecialDeal, isShowFirstTimeInDay, lastDayOpenSpecial, isPlayedGame, tickTimeEndStreakLadder,
           countWinStreak, countWinStreakCycle, lstRewardStreakConllected, needShowPopupWinStreak, isDownStreak,
           isNewWinstreak, lstJourneyRewardStreakCollected, lastRewardDate, rewardClaimed, countClaimDailyReward,
           currentCheckedDate, lastRewardShowedDate, isDailyRewardShowed, levelUnlockGiftBox, giftBoxLevel,
           giftBoxPoints, totalGoldFromGiftBox, countRAAfterAddTubeDepleted, isAddTubeBlocked, dailyChallengeLastMonth,
           dailyChallengeLastYear, dailyChallengeCompletedDays, milestoneClaimed, completedDailyChallengeTutorial,
           lastTickPlayDailyChallenge, lastLevelPlayDailyChallenge, levelLastChallengeUsed, isFinishTutorialChallenge,
           dictLevelDailyChallenge, tickStartCurrentDailyChallengeLoop, previousLoop, currentLoop,
           daysPlayedCurrentDailyChallengeLoop, daysCompletedCurrentDailyChallengeLoop, levelsCurrentDailyChallengeLoop,
           finishedBlindTutorial, finishedTapTutorial, finishedMultiGiantTutorial,
           cachedLevelsCurrentDailyChallengeLoop, fakeWorldList, fakeBotEarningProfiles, lastTickCheckLeaderboard,
           cachedWeeklyRewards, showLeaderboard, rankRecords, leaderboardResult, cachedLeaderboardList,
           lastTickLoadLeaderboard, nationalID, hasSetProfileName, star, chestIndex, isEventStarted,
           tickMountainRaceStart, mountainRaceCurrentStageIndex, mountainRaceWinStreak, mountainRaceBotPositions,
           mountainRaceBotNames, mountainRaceBotAvatarIds, tickLastBotUpdate, mountainRaceEventActive,
           mountainRaceBotSeed, mountainRaceNeedShowPopup, isCompletedMountainRaceTut, isCompletedShowMountainRaceInfo,
           mountainRaceHasPendingWinReward, mountainRacePendingWinStageIndex, mountainRaceAllStagesComplete,
           tickStartEndlessPortal, endlessPortalEventId, currentEndlessPortalNodeIndex, freeNodeClaimed, sraNodeClaimed,
           autoShowPopupEndlessPortal, startedEndlessPortalFirstTime, isPlayingNormalMode, continuousLoses, needAskSFA)
};

/// The stored form: the fields, then a few derived values that reading ignores.
base::Json WriteJson(const PlayerSecret& record);
void ReadJson(const base::Json& json, PlayerSecret& record);

}  // namespace Kavri
