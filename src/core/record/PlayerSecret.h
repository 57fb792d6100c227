#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "core/record/HybridData.h"
#include "core/record/InterstitialTiming.h"
#include "core/record/PlayerInfo.h"
#include "core/record/RecordParts.h"
#include "core/record/RemoteSwitches.h"
#include "core/state/GameEnums.h"
#include "core/state/IgnoreIce.h"
#include "core/state/LevelConfig.h"

namespace Kavri {

/// Everything that is saved about the player: the core's own fields here, each feature's in its part. The fields'
/// names are the keys of the stored JSON, misspellings and unused ones included, so none may be renamed. A field named
/// "tick..." is a DateTime's ticks on the local clock, and 0 means unset. Whoever changes a field raises SAVE_DATA.
struct PlayerSecret {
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

    /// A feature's part of the record.
    template <class T>
    T& Part() {
        return parts.Get<T>();
    }
    template <class T>
    const T& Part() const {
        return parts.Get<T>();
    }

    // Experiments and remote values.
    void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet = false);
    void ApplyCachedRemoteConfigs() const;
    void ApplyLevelDesignVerByPriority() const;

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

    /// True at start-up if the app was closed during a level.
    bool isPlayedGame = false;
    /// The player has chosen a name in the profile.
    bool hasSetProfileName = false;

    // Losses in a row, which bring easier variants of a level.
    bool isPlayingNormalMode = false;
    int continuousLoses = 0;

    /// The question about ads is due at home.
    bool needAskSFA = false;

    /// The features' fields, which the stored form places among the core's.
    RecordParts parts;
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
           isShowedItemBlind, isShowedItemCover, isShowedItemBlock, isShowedItemFrozen, isShowedItemLockBox,
           isShowedItemTagTube, isShowedItemIceFreeze, isShowedItemIceCarpet, isShowedItemSpawn, isPlayedGame,
           hasSetProfileName, isPlayingNormalMode, continuousLoses, needAskSFA)
};

/// The stored form: the fields, then a few derived values that reading ignores.
base::Json WriteJson(const PlayerSecret& record);
void ReadJson(const base::Json& json, PlayerSecret& record);

}  // namespace Kavri
