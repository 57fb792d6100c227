#pragma once

#include "base/Record.h"

namespace Kavri {

/// What the wallet counts. The names are keys in the saved record. UnlimitedLive is counted in seconds.
enum class ResourceType { Gold, Currency2, Live, Undo, Shuffle, AddTube, UnlimitedLive, BG, AddOrder, Key, Card };
ENUM_NAMES(ResourceType, Gold, Currency2, Live, Undo, Shuffle, AddTube, UnlimitedLive, BG, AddOrder, Key, Card)

/// The most of one resource that an authored reward or pack may give at once: more than play could spend, and small
/// enough that a wallet's sums and a count of minutes in seconds stay far from the limits of an int.
inline constexpr int kMostRewardAmount = 1'000'000;
/// The longest window that a timed event may be authored with, in days.
inline constexpr int kMostEventDays = 366;

/// Reward tables give unlimited lives in minutes.
constexpr int ToWalletAmount(ResourceType type, int rewardAmount) {
    return type == ResourceType::UnlimitedLive ? rewardAmount * 60 : rewardAmount;
}

}  // namespace Kavri
