#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "core/state/ConfigFile.h"
#include "core/state/HybridConfig.h"
#include "core/state/ProfileConfig.h"
#include "engine/motion/Ease.h"

namespace Kavri {

struct DynamicLevelConfigV1;
struct GameplayBackgroundConfig;
struct IgnoreIceConfig;
struct LayoutConfig;
struct RewardEndGame;
struct SoundConfig;

/// The main authored record, assets/config/GameConfig.json. Pictures, skins and animations are given by name. The
/// features' records are their own (FeatureConfigs.h).
struct GameConfig {
    bool isTutorial() const;
    /// The player is on a level that teaches removing ice or a cover.
    bool isLevelTutRemoveElement() const;
    bool isFirstLevelFrozenOrCover() const;

    int priceGoldHelperAddTube(bool isMiniTube) const;
    /// The gold for winning the level being played.
    int baseGoldEndGame() const;
    /// The price of the next continue in this level.
    int goldPlayOn() const;

    // The pour's durations in seconds and its speeds, all under timeScaleAll.
    float timeMoveBottle() const { return m_timeMoveBottle / timeScaleAll; }
    float timeUndulate() const { return 0.8f / timeScaleAnimBottle(); }
    float timeMoveBackBottle() const { return 0.43333334f / timeScaleAnimBottle(); }
    float timeAnimWaterStreamIn() const { return 0.5f / timeScaleAnimWaterSteam(); }
    float timeAnimWaterStreamOut() const { return 0.5f; }
    float timeScaleAnimBottle() const { return m_timeScaleAnimBottle * timeScaleAll; }
    float timeScaleAnimWaterSteam() const { return m_timeScaleAnimWaterSteam * timeScaleAll; }
    float timeScaleWaterUp() const { return m_timeScaleWaterUp * timeScaleAll; }

    /// The gold for winning a level of the daily challenge, which the daily challenge gives when it is listed.
    static inline int (*dailyChallengeGoldReward)() = nullptr;

    // The looped levels that get no extra ice.
    const IgnoreIceConfig* IgnoreIceV14Config() const { return ignoreIceLevelV14.record.get(); }
    const IgnoreIceConfig* IgnoreIceV16Config() const { return nullptr; }
    const IgnoreIceConfig* IgnoreIceV17Config() const { return ignoreIceLevelV17.record.get(); }
    const IgnoreIceConfig* IgnoreIceV18Config() const { return ignoreIceLevelV18.record.get(); }
    const IgnoreIceConfig* IgnoreIceLoopV8Config() const { return ignoreIceLoopV8.record.get(); }

    // Lists from the level package. A missing file is logged and gives an empty list.
    const std::vector<std::string>& NamesLevelLoopV8() const;
    const std::vector<std::string>& NamesLevelLoopV9() const;
    const std::vector<int>& LevelV18LoopExceptions() const;

    HybridConfig hybridConfig;
    ProfileConfig profileConfig;

    // Hidden layers, and the light on the glass.
    base::Color colorBlind;
    base::Color colorBlindSurface;
    base::Color colorBlindHighlight;
    base::Color colorLightWater;

    // The palette, by palette index.
    std::vector<base::Color> listColor;
    std::vector<base::Color> listTopColor;
    std::vector<base::Color> listHighLightColor;
    std::vector<base::Color> listBobbleColor;
    std::vector<std::string> dictNameSkinTagBottle;
    std::vector<std::string> dictImgFrontSlot;
    std::vector<std::string> dictImgSlotV2;
    std::vector<std::string> dictImgSlotDoneV2;

    // The palette under Game::isHaveNewColorAfter9.
    std::vector<base::Color> listColorV2;
    std::vector<base::Color> listTopColorV2;
    std::vector<base::Color> listHighLightColorV2;
    std::vector<std::string> dictNameSkinTagBottleColorV2;
    std::vector<std::string> dictImgFrontSlotColorV2;
    std::vector<std::string> dictImgSlotV3;
    std::vector<std::string> dictImgSlotDoneV3;

    // Keys and their locks, by key id less 1.
    std::vector<std::string> lstNameAnimationLock;
    /// The key's tint.
    std::vector<base::Color> lstMatKey;
    std::vector<base::Color> lstColorTrailKey;
    std::vector<base::Color> lstEndColorTrailKey;

    // By combo less 2.
    std::vector<std::string> lstComboSpriteEffect;
    std::vector<std::string> lstComboSpriteEffectV2;

    /// Levels below this one are the tutorial.
    int levelAutoNextLevel = 2;
    int levelGoHome = 0;
    int levelGoHomeFlowVer2 = 20;
    int firstLevelFrozen = 3;
    int firstLevelCover = 6;
    std::string nameLevelTutRemoveFrozen;
    std::string nameLevelTutRemoveCover;

    // Gold.
    int priceGoldHelper = 0;
    int priceGoldHelperAddNormalTube = 0;
    int priceGoldHelperAddMiniTube = 0;
    int priceGoldHelperAddOrder = 0;
    int priceGoldRemoveElement = 1000;
    int priceGoldHelperKey = 1000;
    int goldRewardNormal = 0;
    int goldRewardHard = 0;
    int goldRewardSupperHard = 0;
    std::vector<int> lstGoldPlayOn;

    // The pour.
    float m_timeMoveBottle = 0.3f;
    float timeMoveUpBottle = 0.1f;
    float m_timeScaleAnimBottle = 0;
    float m_timeScaleAnimWaterSteam = 0;
    float m_timeScaleWaterUp = 0;
    float timeScaleAll = 0;
    float scaleBottle = 0;
    float oldScaleSkeletonAnimBottle = 0;
    int baseAngle = 80;
    int offsetAngle1 = 7;
    int offsetAngle2 = 10;
    /// The ease of a tube on its way to pour.
    engine::Curve curverMove;
    /// The ease of the board as it slides in.
    engine::Curve curverShowTube;

    // Records in files of their own.
    Linked<SoundConfig> soundConfig;
    Linked<LayoutConfig> layoutConfig;
    Linked<GameplayBackgroundConfig> bgConfigGiantV3;
    Linked<GameplayBackgroundConfig> bgConfigGiantV4;
    Linked<DynamicLevelConfigV1> dynamicLevelConfigV1;
    Linked<DynamicLevelConfigV1> dynamicLevelConfigV2;
    Linked<IgnoreIceConfig> ignoreIceLevelV14;
    Linked<IgnoreIceConfig> ignoreIceLevelV17;
    Linked<IgnoreIceConfig> ignoreIceLevelV18;
    Linked<IgnoreIceConfig> ignoreIceLoopV8;
    Linked<RewardEndGame> RewardEndgameConfig;
    FIELDS(hybridConfig, profileConfig, colorBlind, colorBlindSurface, colorBlindHighlight, colorLightWater, listColor,
           listTopColor, listHighLightColor, listBobbleColor, dictNameSkinTagBottle, dictImgFrontSlot, dictImgSlotV2,
           dictImgSlotDoneV2, listColorV2, listTopColorV2, listHighLightColorV2, dictNameSkinTagBottleColorV2,
           dictImgFrontSlotColorV2, dictImgSlotV3, dictImgSlotDoneV3, lstNameAnimationLock, lstMatKey, lstColorTrailKey,
           lstEndColorTrailKey, lstComboSpriteEffect, lstComboSpriteEffectV2, levelAutoNextLevel, levelGoHome,
           levelGoHomeFlowVer2, firstLevelFrozen, firstLevelCover, nameLevelTutRemoveFrozen, nameLevelTutRemoveCover,
           priceGoldHelper, priceGoldHelperAddNormalTube, priceGoldHelperAddMiniTube, priceGoldHelperAddOrder,
           priceGoldRemoveElement, priceGoldHelperKey, goldRewardNormal, goldRewardHard, goldRewardSupperHard,
           lstGoldPlayOn, m_timeMoveBottle, timeMoveUpBottle, m_timeScaleAnimBottle, m_timeScaleAnimWaterSteam,
           m_timeScaleWaterUp, timeScaleAll, scaleBottle, oldScaleSkeletonAnimBottle, baseAngle, offsetAngle1,
           offsetAngle2, curverMove, curverShowTube, soundConfig, layoutConfig, bgConfigGiantV3, bgConfigGiantV4,
           dynamicLevelConfigV1, dynamicLevelConfigV2, ignoreIceLevelV14, ignoreIceLevelV17, ignoreIceLevelV18,
           ignoreIceLoopV8, RewardEndgameConfig)
    void Validate() const;

private:
    mutable std::vector<std::string> namesLevelLoopV8;
    mutable std::vector<std::string> namesLevelLoopV9;
    mutable std::vector<int> levelV18LoopExceptions;
};

/// Always strict. Reading loads the linked files too, and the features' own (FeatureConfigs.h).
void ReadJson(const base::Json& json, GameConfig& config);
base::Json WriteJson(const GameConfig& config);

}  // namespace Kavri
