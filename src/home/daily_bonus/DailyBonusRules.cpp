/*
 * Draws the gift of the chosen card and fills the faces of the others. A row is drawn by weight
 * and one of its rewards at random; the possible rewards are gathered from the rows without
 * repeats, and the fill takes the drawn one out, shuffles the rest and puts it back at the chosen
 * index. Where the tables give nothing usable, the default reward stands in.
 */
#include "home/daily_bonus/DailyBonusRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "core/util/ProbabilityRandomSystem.h"
#include "core/util/RandomHelper.h"
#include "home/daily_bonus/DailyRewardConfig.h"

namespace Kavri::DailyBonusRules {

namespace {

constexpr int kDefaultGold = 100;

// The icon is left out of the comparison, so 100 gold with an icon and 100 gold without one count
// as the same reward.
bool IsSame(const RewardData& a, const RewardData& b) {
    return a.Type == b.Type && a.Amount == b.Amount;
}

/// Each index swaps with one drawn from itself to the end.
void Shuffle(std::vector<RewardData>& rewards) {
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const int j = RandomHelper::Range(i, static_cast<int>(rewards.size()));
        std::swap(rewards[i], rewards[j]);
    }
}

}  // namespace

RewardData DefaultReward() {
    return {.Type = ResourceType::Gold, .Amount = kDefaultGold, .Icon = {}};
}

RewardData ConvertToRewardData(const Reward& reward, const DailyRewardConfig& config) {
    ResourceType type = ResourceType::Gold;
    switch (reward.typeReward) {
        case BonusDataReward::UnlimitedLive: type = ResourceType::UnlimitedLive; break;
        case BonusDataReward::Undo: type = ResourceType::Undo; break;
        case BonusDataReward::Shuffle: type = ResourceType::Shuffle; break;
        case BonusDataReward::AddTube: type = ResourceType::AddTube; break;
        case BonusDataReward::AddOrder: type = ResourceType::AddOrder; break;
        default: break;
    }
    return {.Type = type, .Amount = reward.rewardAmount, .Icon = config.IconOf(type)};
}

RewardData GenerateRandomRewardByProbability(const std::vector<RewardByStreak>& rows, const DailyRewardConfig& config,
                                             int cheatRow) {
    if (rows.empty()) {
        base::LogError("DailyRewardConfig is not set or has no data!");
        return DefaultReward();
    }
    // A cheat row of 2 reads rows[1]; 0 and numbers past the table fall through to the weighted
    // draw.
    if (cheatRow >= 1 && cheatRow <= std::ssize(rows)) {
        const auto& rewards = rows[cheatRow - 1].Rewards.listReward;
        return rewards.empty() ? DefaultReward() : ConvertToRewardData(rewards.front(), config);
    }
    std::vector<ProbabilityItem<int>> weighted;
    for (int i = 0; i < std::ssize(rows); ++i) weighted.push_back({i, rows[i].Probability});
    const int row = ProbabilityRandomSystem::RandomByProbability(weighted);
    // The drawn index is checked before use, as is the row's list, since the pick below needs at
    // least one reward.
    if (row < 0 || row >= std::ssize(rows) || rows[row].Rewards.listReward.empty()) return DefaultReward();
    const auto& rewards = rows[row].Rewards.listReward;
    return ConvertToRewardData(rewards[RandomHelper::Range(0, static_cast<int>(rewards.size()))], config);
}

std::vector<RewardData> GetAllPossibleRewards(const std::vector<RewardByStreak>& rows,
                                              const DailyRewardConfig& config) {
    std::vector<RewardData> possible;
    std::set<std::string> seen;
    for (const RewardByStreak& row : rows) {
        for (const Reward& reward : row.Rewards.listReward) {
            // Keyed by the table's own type, so that a background and gold of one amount stay apart.
            if (!seen.insert(fmt::format("{0}_{1}", base::EnumName(reward.typeReward), reward.rewardAmount)).second)
                continue;
            possible.push_back(ConvertToRewardData(reward, config));
        }
    }
    return possible;
}

std::vector<RewardData> GenerateDailyRewards(const RewardData& mainReward, const std::vector<RewardData>& possible,
                                             int cards, int chosen) {
    std::vector<RewardData> others = possible;
    // Every match goes, not just the first: a background and gold of one amount are listed apart
    // but are equal once converted.
    std::erase_if(others, [&](const RewardData& reward) { return IsSame(reward, mainReward); });
    const int need = std::max(cards - 1, 0);
    std::vector<RewardData> generated;
    if (std::ssize(others) < need) {
        base::LogWarning("Not enough unique rewards in config. Need {0}, have {1}. Adding default rewards.", need,
                         others.size());
        generated = others;
        while (std::ssize(generated) < need) generated.push_back(DefaultReward());
    } else {
        // Shuffling before the cut gives each reward a chance to show: with 9 cards and 12 others,
        // a random 8 of the 12 are kept.
        Shuffle(others);
        generated.assign(others.begin(), others.begin() + need);
    }
    // In the short case this mixes the defaults in among the real rewards instead of leaving them
    // at the end.
    Shuffle(generated);
    // The upper bound is the size, not the last index, because inserting at the end is valid:
    // among 8 others, a choice of 8 puts the drawn reward last, and so does any larger one.
    generated.insert(generated.begin() + std::clamp(chosen, 0, static_cast<int>(generated.size())), mainReward);
    return generated;
}

}  // namespace Kavri::DailyBonusRules
