#pragma once

#include "core/record/ResourceType.h"
#include "engine/scene/Subject.h"

namespace Kavri {

/// Tells of every change that the wallet makes to the gold or the second currency, as it is made, with the amount
/// asked rather than the one that the limits let through: the analytics report each.
engine::Subject<ResourceType, int>& WalletTransactions();

}  // namespace Kavri
