// The dig event's authored values: its schedule, shovels, stages and their rewards, the board's pictures and layouts
// and its sounds. assets/config/SummerOceanConfig.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "core/state/Reward.h"
#include "engine/audio/AudioClip.h"
#include "summer_ocean/SummerOceanDig.h"
#include "summer_ocean/SummerOceanStages.h"

namespace Kavri {

struct SummerOceanRewardEntry {
    BonusDataReward rewardType = BonusDataReward::Gold;
    int amount = 1;
    FIELDS(rewardType, amount)
    AT_MOST({amount, kMostRewardAmount})
};

/// What completing a stage pays, and the chest that stands for it on the track when it is more than one thing.
struct SummerOceanStageReward {
    int stageId = 1;
    /// From 1; -1 for none.
    int iconChest = -1;
    std::vector<SummerOceanRewardEntry> rewards;
    FIELDS(stageId, iconChest, rewards)
    MAY_BE_NEGATIVE(iconChest)

    /// Sets the first entry of that type, or adds one.
    void SetRewardAmount(BonusDataReward rewardType, int amount);
};

/// One element of the remote "reward_ocean" list.
struct SummerOceanRemoteRewardData {
    int stage = 0;
    std::string reward_type;
    int quantity = 0;
    FIELDS(stage, reward_type, quantity)
    AT_MOST({quantity, kMostRewardAmount})
};

enum class SummerOceanAudioClipType { Shovel, ShovelLast, ClaimSeashell, CompleteStage, Leaf, RewardShovel };
ENUM_NAMES(SummerOceanAudioClipType, Shovel, ShovelLast, ClaimSeashell, CompleteStage, Leaf, RewardShovel)

struct SummerOceanAudioClipData {
    SummerOceanAudioClipType type = SummerOceanAudioClipType::Shovel;
    engine::AudioClip clip;
    float volume = 1;
    FIELDS(type, clip, volume)
};

struct SummerOceanAudioClips {
    std::vector<SummerOceanAudioClipData> audioClips;
    FIELDS(audioClips)
};

struct SummerOceanVec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    FIELDS(x, y, z)
};

/// Where a board of one size sits in the popup.
struct AspectConfig {
    /// The board's rows.
    int size = 4;
    SummerOceanVec3 localScale{1, 1, 1};
    SummerOceanVec3 localPos{0, -423, 1.8f};
    FIELDS(size, localScale, localPos)
};

/// The boards' places for a screen of one shape.
struct SummerOceanAspectConfig {
    int width = 1080;
    int height = 1920;
    std::vector<AspectConfig> configs;
    /// The last steps of the track for which it scrolls to its end.
    int totalStepMiss = 4;
    FIELDS(width, height, configs, totalStepMiss)

    float AspectRatio() const { return static_cast<float>(width) / static_cast<float>(height); }
    void ResetAspectRatio();
};

/// A shape's pictures: as it lies in the sand, the copy that flies to the table, and that copy's shadow. Square shapes
/// are drawn unturned from their top-left cell; the others upright, from their top-right cell, reaching down and left.
struct SummerOceanItemArt {
    int shapeId = 1;
    std::string boardArt;
    std::string flyingArt;
    std::string shadowArt;
    FIELDS(shapeId, boardArt, flyingArt, shadowArt)
};

/// The slots of one stage's table, by the shape kind that each takes.
struct SummerOceanTableData {
    int stage = 1;
    std::vector<int> targets;
    FIELDS(stage, targets)
};

struct SummerOceanConfig {
    static constexpr std::string_view kFile = "SummerOceanConfig";
    static constexpr std::string_view DefaultDateFormat = "dd/MM/yyyy";

    std::string remoteEnableKey = "ocean_enable";
    std::string remoteEndDateKey = "ocean_end";
    std::string remoteStartLevelKey = "level_start_ocean";
    std::string remoteRewardsKey = "reward_ocean";
    std::string remoteDateFormat = "dd/MM/yyyy";
    std::string fallbackEndDate = "30/08/2026";
    /// The event opens above this level.
    int unlockAtLevel = 33;
    int initialShovel = 5;
    int shovelPerWin = 1;
    int doubleShovelDurationMinutes = 60;
    /// Filled with the default table at load when absent.
    std::optional<SummerOceanStageData> stageData;
    std::vector<SummerOceanStageReward> stageRewards;
    /// One per stage, in stage order.
    std::vector<SummerOceanLevelData> levelDatas;
    std::optional<SummerOceanAudioClips> audioClips;
    std::vector<SummerOceanItemArt> summerOceanItems;
    /// By icon index: Gold, Undo, Shuffle, AddTube, Card, Shovel.
    std::vector<std::string> rewardIcons;
    std::vector<std::string> chestCloseIcons;
    std::vector<std::string> chestOpenIcons;
    std::vector<SummerOceanAspectConfig> aspectConfigs;
    std::vector<SummerOceanTableData> tables;
    /// One per board size, from 4.
    std::vector<std::string> bgBoards;
    /// The sand of a plain cell and of the four corners: None, TopLeft, BottomLeft, TopRight, BottomRight.
    std::vector<std::string> cellLooks;
    std::vector<std::string> transitionCoverLeft;
    std::vector<std::string> transitionCoverRight;
    /// The host of the game's short links, which a link to the event names before "/3YWI0".
    std::string shortLinkHost;
    FIELDS(remoteEnableKey, remoteEndDateKey, remoteStartLevelKey, remoteRewardsKey, remoteDateFormat, fallbackEndDate,
           unlockAtLevel, initialShovel, shovelPerWin, doubleShovelDurationMinutes, stageData, stageRewards, levelDatas,
           audioClips, summerOceanItems, rewardIcons, chestCloseIcons, chestOpenIcons, aspectConfigs, tables, bgBoards,
           cellLooks, transitionCoverLeft, transitionCoverRight, shortLinkHost)
    void Validate() const;

    /// What load time adds to the authored file: the default stages and rewards where it has none.
    void FillDefaults();

    std::string GetRewardIcon(BonusDataReward rewardType) const;
    std::string GetRewardIconAt(int index) const;
    std::string GetChestIcon(int chestId, bool isOpen) const;
    const SummerOceanItemArt* GetItemForSize(int shapeId) const;
    const SummerOceanLevelData* GetLevelDataForStageIndex(int stageIndex) const;
    /// Layout `index` of the stage with that id, counted from 1.
    const RandomSeedLevelData* GetLevelDataForStage(int stageId, int index) const;
    const SummerOceanStageReward* GetRewardForStage(int stageId) const;
    SummerOceanStageReward* GetRewardForStage(int stageId);
    bool IsLastStageIndex(int stageIndex) const;
    int StageCount() const;
    void ApplyRemoteRewards(const std::vector<SummerOceanRemoteRewardData>& remoteRewards);
    base::DateTime GetFallbackEndTime() const;
    base::DateTime ParseRemoteEndTime(std::string_view text) const;

    static std::vector<SummerOceanStageReward> BuildDefaultRewards();
    /// The file as authored, for what the remote values never change: the pictures, the tables, the sounds.
    static const SummerOceanConfig& Shipped();
};

namespace SummerOceanRewards {
/// Reads a reward's name as the sheets and the remote list spell it: "Helper_Undo", "gold", "Unlimited Lives".
std::optional<BonusDataReward> TryParseRewardType(std::string_view value);
}  // namespace SummerOceanRewards

/// Loads the configuration with the others.
void RegisterSummerOceanConfig();

}  // namespace Kavri
