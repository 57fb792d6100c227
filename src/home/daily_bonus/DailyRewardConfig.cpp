/*
 * Checks the bonus's reward tables, picks the one in use and rebuilds them from sheet rows. The
 * pick looks at the next level's difficulty first and at the player's count of claims second.
 * Authoring takes two steps, UpdateData and then TranferData, which hand over through the raw rows
 * and the table index kept in the config itself.
 */
#include "home/daily_bonus/DailyRewardConfig.h"

#include <fmt/format.h>

#include "base/Record.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "services/tools/GoogleSheetUtility.h"

namespace Kavri {

namespace {

/// The icons' order in lstSprReward.
constexpr std::array<ResourceType, 6> kIconOrder{ResourceType::Gold,    ResourceType::UnlimitedLive,
                                                 ResourceType::Undo,    ResourceType::Shuffle,
                                                 ResourceType::AddTube, ResourceType::AddOrder};

// The field name is carried into the messages so that they point at a row: the third row's weight
// is reported as listRewardOther[2].Probability. A weight of 0 passes.
void ValidateRows(const std::vector<RewardByStreak>& rows, std::string_view field) {
    RequireSome(rows, field);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = fmt::format("{}[{}]", field, i);
        RequireSome(rows[i].Rewards.listReward, row + ".Rewards.listReward");
        base::Require(rows[i].Probability >= 0, row + ".Probability", "must not be below 0");
        for (const Reward& reward : rows[i].Rewards.listReward)
            RequirePositive(reward.rewardAmount, row + ".Rewards.listReward.rewardAmount");
    }
}

}  // namespace

void DailyRewardConfig::Validate() const {
    ValidateRows(listRewardDay1, "listRewardDay1");
    ValidateRows(listRewardHardOrNoLife, "listRewardHardOrNoLife");
    ValidateRows(listRewardOther, "listRewardOther");
    // IconOf pairs the two lists by index, so a list of another length would leave a kind without
    // an icon or an icon without a kind.
    base::Require(lstSprReward.size() == kIconOrder.size(), "lstSprReward",
                  "must name the icons of Gold, UnlimitedLive, Undo, Shuffle, AddTube and AddOrder");
}

const std::vector<RewardByStreak>& DailyRewardConfig::RowsFor(bool isNextLevelHard, int countClaimDailyReward) const {
    // Difficulty wins over the count: even a player's first claim draws from the hard table when a
    // hard level is next.
    if (isNextLevelHard) return listRewardHardOrNoLife;
    return countClaimDailyReward == 0 ? listRewardDay1 : listRewardOther;
}

// Worked out afresh on each call, and a claim raises the count, so a call after the first claim
// can return another table. Take the rows once when the draw and the other cards must agree.
const std::vector<RewardByStreak>& DailyRewardConfig::lstDataReward() const {
    const LevelDifficulty next = Pool::Get<Game>().GetRawLevelDifficulty();
    return RowsFor(next == LevelDifficulty::Hard || next == LevelDifficulty::SuperHard,
                   PlayerPart<DailyBonusRecord>().countClaimDailyReward);
}

std::string DailyRewardConfig::IconOf(ResourceType type) const {
    for (size_t i = 0; i < kIconOrder.size() && i < lstSprReward.size(); ++i)
        if (kIconOrder[i] == type) return lstSprReward[i];
    return {};
}

void DailyRewardConfig::UpdateData() {
    GoogleSheetUtility::ParseGoogleDocToConfigAsset(docUrl, rawDataRewardStreak, std::string(kFile));
}

void DailyRewardConfig::TranferData() {
    std::vector<RewardByStreak>* const tables[] = {&listRewardDay1, &listRewardHardOrNoLife, &listRewardOther};
    // Tested before anything is cleared, so a wrong index leaves all three tables as they were.
    if (indexDataRewardTranfer < 0 || indexDataRewardTranfer >= std::ssize(tables)) {
        base::LogError("Edit index data reward need tranfer");
        return;
    }
    std::vector<RewardByStreak>& rows = *tables[indexDataRewardTranfer];
    rows.clear();
    for (const DataRewardSteak& raw : rawDataRewardStreak) {
        RewardByStreak row{.Probability = raw.Probability};
        // No card column: the bonus gives none. A background is paid as its gold, as every other table's is.
        const std::pair<int, BonusDataReward> columns[] = {
            {raw.Gold, BonusDataReward::Gold},       {raw.UnlimitedLives, BonusDataReward::UnlimitedLive},
            {raw.UNDO, BonusDataReward::Undo},       {raw.SHUFFLE, BonusDataReward::Shuffle},
            {raw.ADDTUBE, BonusDataReward::AddTube}, {raw.BG, BonusDataReward::BG}};
        for (const auto& [amount, type] : columns) {
            // Columns at 0 or below give no reward: Gold 50 and UNDO 1 with the rest at 0 make two
            // rewards under one weight. A row with no amounts is still added with an empty list,
            // for which the draw gives the default reward.
            if (amount > 0) row.Rewards.listReward.push_back({.rewardAmount = amount, .typeReward = type});
        }
        rows.push_back(std::move(row));
    }
}

void RegisterDailyRewardConfig() {
    FeatureConfigs::Register<DailyRewardConfig>(DailyRewardConfig::kFile);
}

}  // namespace Kavri
