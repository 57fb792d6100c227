/*
 * Turns a gift box's level into the points it needs and the reward it holds. PlaceOf maps the
 * level to a table row and a count of passes; the lookups use the row, and the points grow with
 * the passes. GetComputedReward then starts from the authored reward and may swap it for gold,
 * going by the player's record. The lookups count on what Validate demands of both tables.
 */
#include "home/gift_box/GiftBoxConfig.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"
#include "home/gift_box/GiftBoxRecord.h"

namespace Kavri {
namespace {

/// The rows at the top of a table that come only once.
constexpr int kOpeningRows = 10;

struct Place {
    int row;
    /// How often the repeated rows have been gone through already.
    int passes;
};

// Levels count from 1 and rows from 0, and a level below 1 is read as 1. With 15 rows, five
// repeat: level 11 is row 10 on pass 0, level 15 is row 14, and level 16 is row 10 again on pass
// 1.
Place PlaceOf(int giftLevel, const std::vector<RewardByStreak>& table) {
    if (giftLevel <= kOpeningRows) return {std::max(giftLevel, 1) - 1, 0};
    const int repeatedRows = static_cast<int>(table.size()) - kOpeningRows;
    const int beyond = giftLevel - 1 - kOpeningRows;
    return {kOpeningRows + beyond % repeatedRows, beyond / repeatedRows};
}

bool IsGift(const Reward& reward) {
    using enum BonusDataReward;
    const BonusDataReward type = reward.typeReward;
    return reward.rewardAmount > 0 && (type == Gold || type == Undo || type == Shuffle || type == AddTube);
}

void ValidateTable(const std::vector<RewardByStreak>& table, std::string_view field) {
    // Eleven rows leave at least one to repeat; with ten, PlaceOf would divide by zero.
    base::Require(std::ssize(table) > kOpeningRows, field, "must have 11 rows or more");
    for (const RewardByStreak& row : table) {
        const std::vector<Reward>& rewards = row.Rewards.listReward;
        base::Require(row.StreakMilestone > 0, field, "needs a StreakMilestone above 0 in every row");
        // Just the first reward is checked, because it is the one that GetRewards hands out.
        base::Require(!rewards.empty() && IsGift(rewards.front()), field,
                      "needs some Gold, Undo, Shuffle or AddTube in every row");
    }
}

bool IsGold(const Reward& reward) {
    return reward.typeReward == BonusDataReward::Gold;
}

bool IsGoldCapped() {
    return PlayerPart<GiftBoxRecord>().totalGoldFromGiftBox >= GiftBoxConfig::kGoldCap;
}

// Sets the amount alone, so the kind rests on a new Reward starting out as Gold.
Reward Gold(int amount) {
    Reward gold;
    gold.rewardAmount = amount;
    return gold;
}

/// The variant of the tables whose ad factor goes by the amount of gold.
constexpr int kScaledFactorVariant = 2;

}  // namespace

void GiftBoxConfig::Validate() const {
    ValidateTable(listRewardByStreakV1, "listRewardByStreakV1");
    ValidateTable(listRewardByStreakV2, "listRewardByStreakV2");
}

const std::vector<RewardByStreak>& GiftBoxConfig::listRewardByStreak() const {
    // Any value but 0 selects the second table, kScaledFactorVariant included.
    return Pool::Get<Game>().versionDataGiftBox == 0 ? listRewardByStreakV1 : listRewardByStreakV2;
}

const RewardByStreak& GiftBoxConfig::GetData(int giftLevel) const {
    return listRewardByStreak().at(PlaceOf(giftLevel, listRewardByStreak()).row);
}

int GiftBoxConfig::GetPointsRequired(int giftBoxLevel) const {
    // With 12 rows, level 13 shares row 10 with level 11 but is on pass 1, so it needs one point
    // more.
    return GetData(giftBoxLevel).StreakMilestone + PlaceOf(giftBoxLevel, listRewardByStreak()).passes;
}

Reward GiftBoxConfig::GetRewards(int levelGift) const {
    return GetData(levelGift).Rewards.listReward.front();
}

std::vector<Reward> GiftBoxConfig::GetRewardsByListLevelStreak(const std::vector<int>& lstLevelGift) const {
    std::vector<Reward> rewards;
    rewards.reserve(lstLevelGift.size());
    for (const int level : lstLevelGift) rewards.push_back(GetRewards(level));
    return rewards;
}

Reward GiftBoxConfig::GetComputedReward(int giftBoxLevel) const {
    const Reward reward = GetRewards(giftBoxLevel);
    if (IsGoldCapped() && IsGold(reward)) return Gold(kCappedGold);

    PlayerSecret& player = Pool::Get<PlayerSecret>();
    // The block state is brought up to date before it is read below, so this const method can
    // still change the player's record.
    player.Part<GiftBoxRecord>().UpdateAddTubeBlockState();
    if (reward.typeReward == BonusDataReward::AddTube &&
        (player.isNoAds || player.Part<GiftBoxRecord>().isAddTubeBlocked)) {
        // The gold that replaces a tube shrinks at the cap as well, to 5.
        return Gold(IsGoldCapped() ? kCappedGold : GetGoldAmountByLevel(giftBoxLevel));
    }
    return reward;
}

// Expects the reward before any multiplying, since the amount picks the factor. In the scaled
// variant 25 gold gets 10, 50 gets 6 and 60 gets 5, which pays 250, 300 and 300.
int GiftBoxConfig::GetRAMultiplier(const Reward& reward) const {
    if (!IsGold(reward)) return 2;
    if (Pool::Get<Game>().versionDataGiftBox == kScaledFactorVariant) {
        if (reward.rewardAmount >= 60) return 5;
        return reward.rewardAmount < 50 ? 10 : 6;
    }
    return IsGoldCapped() ? 5 : 3;
}

int GiftBoxConfig::GetGoldAmountByLevel(int giftBoxLevel) {
    // Level 1 and levels 3 to 7 give 25; level 2 and those from 8 on give 50.
    return giftBoxLevel == 1 || (giftBoxLevel >= 3 && giftBoxLevel <= 7) ? 25 : 50;
}

void RegisterGiftBoxConfig() {
    FeatureConfigs::Register<GiftBoxConfig>(GiftBoxConfig::kFile);
}

}  // namespace Kavri
