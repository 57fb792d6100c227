// The small records that reward tables and reward popups are made of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record/ResourceType.h"

namespace Kavri {

/// What a reward table can give. UnlimitedLive is given in minutes.
enum class BonusDataReward { Gold, UnlimitedLive, Undo, Shuffle, AddTube, BG, AddOrder, Key, Card, Shovel };
ENUM_NAMES(BonusDataReward, Gold, UnlimitedLive, Undo, Shuffle, AddTube, BG, AddOrder, Key, Card, Shovel)

/// None for cards and shovels, which their own features keep.
std::optional<ResourceType> ToResourceType(BonusDataReward type);

struct Reward {
    int rewardAmount = 0;
    BonusDataReward typeReward = BonusDataReward::Gold;
    FIELDS(rewardAmount, typeReward)
    AT_MOST({rewardAmount, kMostRewardAmount})
};

struct Rewards {
    std::vector<Reward> listReward;
    FIELDS(listReward)

    bool empty() const { return listReward.empty(); }
};

/// A row of a reward sheet as the authoring import reads it, a column by its name: one column to each kind of reward,
/// 0 for none. The journey, the win-streak ladder and the daily bonus each take the columns they give; lives are in the
/// unit of the table that the row is for.
struct DataRewardSteak {
    int StreakMilestone = 0;
    int Gold = 0;
    int UnlimitedLives = 0;
    int UNDO = 0;
    int SHUFFLE = 0;
    int ADDTUBE = 0;
    /// A background's id.
    int BG = 0;
    int card = 0;
    std::string Name;
    int LevelEnd = 0;
    int ChestModel = 0;
    int Probability = 0;
    FIELDS(StreakMilestone, Gold, UnlimitedLives, UNDO, SHUFFLE, ADDTUBE, BG, card, Name, LevelEnd, ChestModel,
           Probability)
    AT_MOST({Gold, kMostRewardAmount}, {UnlimitedLives, kMostRewardAmount}, {UNDO, kMostRewardAmount},
            {SHUFFLE, kMostRewardAmount}, {ADDTUBE, kMostRewardAmount}, {card, kMostRewardAmount})
};

/// A row of the gift box's, the streak ladder's and the journey's tables.
struct RewardByStreak {
    /// Points for the gift box, wins for the ladder, a level for the journey.
    int StreakMilestone = 0;
    Kavri::Rewards Rewards;
    std::string Name;
    int LevelEnd = 0;
    /// From 1.
    int ChestModel = 0;
    int Probability = 0;
    FIELDS(StreakMilestone, Rewards, Name, LevelEnd, ChestModel, Probability)
    NOT_EMPTY(Rewards)
};

struct DataRewardConfig {
    std::vector<Rewards> listRewardByRank;
    FIELDS(listRewardByRank)
};

/// An entry of the reward popups.
struct DataReward {
    DataReward() = default;
    DataReward(ResourceType type, int amount, std::string name = {}, std::string background = {})
        : resourceType(type), numberResource(amount), nameItem(std::move(name)), sprBG(std::move(background)) {}

    int levelReward = 0;
    ResourceType resourceType = ResourceType::Gold;
    int numberResource = 0;
    std::string nameItem;
    std::string sprBG;
    FIELDS(levelReward, resourceType, numberResource, nameItem, sprBG)
    AT_MOST({numberResource, kMostRewardAmount})
};

/// An entry of the daily bonus.
struct RewardData {
    ResourceType Type = ResourceType::Gold;
    int Amount = 0;
    std::string Icon;
    FIELDS(Type, Amount, Icon)
    AT_MOST({Amount, kMostRewardAmount})
};

struct RewardSprite {
    BonusDataReward type = BonusDataReward::Gold;
    std::string icon;
    FIELDS(type, icon)
};

/// One resource of an offer pack.
struct ResourceConfig {
    ResourceType type = ResourceType::Gold;
    int value = 0;
    FIELDS(type, value)
    AT_MOST({value, kMostRewardAmount})
};

/// Extra rewards for winning particular levels.
struct RewardEndGame {
    std::vector<DataReward> listReward;
    FIELDS(listReward)

    const DataReward* GetData(int level) const;
    bool isHaveReward(int level) const { return GetData(level) != nullptr; }
};

}  // namespace Kavri
