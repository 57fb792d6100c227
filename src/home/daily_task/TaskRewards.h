// What the daily tasks, the weekly missions and their chests pay, in the wallet's terms.
#pragma once

#include <string_view>

#include "core/record/ResourceType.h"
#include "core/state/Reward.h"

namespace Kavri {

/// Helpers and lives keep their kind; everything else the tasks name (backgrounds, keys, cards, shovels) pays gold.
ResourceType GetResourceTypeFromBonus(BonusDataReward type);
/// The amount in the wallet's unit: unlimited lives are minutes in the tables and seconds in the wallet.
int WalletAmountOf(BonusDataReward type, int amount);
/// Pays a reward of the tables, telling the analytics of gold under `position`.
void AddTaskReward(BonusDataReward type, int amount, std::string_view position);

}  // namespace Kavri
