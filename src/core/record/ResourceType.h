#pragma once

#include "base/Record.h"

namespace Kavri {

/// What the wallet counts. The names are keys in the saved record. UnlimitedLive is counted in seconds.
enum class ResourceType { Gold, Currency2, Live, Undo, Shuffle, AddTube, UnlimitedLive, BG, AddOrder, Key, Card };
ENUM_NAMES(ResourceType, Gold, Currency2, Live, Undo, Shuffle, AddTube, UnlimitedLive, BG, AddOrder, Key, Card)

/// Reward tables give unlimited lives in minutes.
constexpr int ToWalletAmount(ResourceType type, int rewardAmount) {
    return type == ResourceType::UnlimitedLive ? rewardAmount * 60 : rewardAmount;
}

}  // namespace Kavri
