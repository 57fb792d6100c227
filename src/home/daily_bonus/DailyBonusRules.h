// The daily bonus's draws, without a scene: what the chosen card holds and what the other cards show.
#pragma once

#include <vector>

#include "core/state/Reward.h"

namespace Kavri {

struct DailyRewardConfig;

namespace DailyBonusRules {

/// What a card holds when the tables have nothing better: 100 gold without an icon.
RewardData DefaultReward();
/// A table's reward in the wallet's terms: helpers and lives keep their kind, everything else is gold.
RewardData ConvertToRewardData(const Reward& reward, const DailyRewardConfig& config);
/// A row by its weight, then one of its rewards; `cheatRow`, counted from 1, forces a row's first reward.
RewardData GenerateRandomRewardByProbability(const std::vector<RewardByStreak>& rows, const DailyRewardConfig& config,
                                             int cheatRow = 0);
/// Every reward of the rows, once each by its table type and amount, in order of first appearance.
std::vector<RewardData> GetAllPossibleRewards(const std::vector<RewardByStreak>& rows, const DailyRewardConfig& config);
/// What each of `cards` cards shows: the chosen one the drawn reward, the others distinct other rewards, shuffled,
/// topped up with the default where the tables run short.
std::vector<RewardData> GenerateDailyRewards(const RewardData& mainReward, const std::vector<RewardData>& possible,
                                             int cards, int chosen);

}  // namespace DailyBonusRules
}  // namespace Kavri
