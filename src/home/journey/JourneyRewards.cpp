/*
 * Translates reward kinds for the wallet, joins rewards of one kind and picks the multiplier for
 * gold.
 */
#include "home/journey/JourneyRewards.h"

#include <algorithm>

namespace Kavri {

std::optional<ResourceType> JourneyResourceOf(BonusDataReward type) {
    switch (type) {
        case BonusDataReward::Gold: return ResourceType::Gold;
        case BonusDataReward::UnlimitedLive: return ResourceType::UnlimitedLive;
        case BonusDataReward::Undo: return ResourceType::Undo;
        case BonusDataReward::Shuffle: return ResourceType::Shuffle;
        case BonusDataReward::AddTube: return ResourceType::AddTube;
        case BonusDataReward::BG: return ResourceType::BG;
        case BonusDataReward::AddOrder: return ResourceType::AddOrder;
        case BonusDataReward::Key: return ResourceType::Key;
        case BonusDataReward::Card: return ResourceType::Card;
        case BonusDataReward::Shovel: return std::nullopt;
    }
    // Reached only by a value that none of the cases lists.
    return std::nullopt;
}

std::vector<DataReward> MergeByType(const std::vector<DataReward>& rewards) {
    std::vector<DataReward> merged;
    for (const DataReward& reward : rewards) {
        // Gold 50, Undo 1 and Gold 30 come out as Gold 80 and Undo 1: the second gold finds the
        // first and adds to it, so the order stays.
        const auto same = std::ranges::find(merged, reward.resourceType, &DataReward::resourceType);
        if (same == merged.end()) {
            merged.push_back(reward);
        } else {
            same->numberResource += reward.numberResource;
        }
    }
    return merged;
}

// The order of the tests matters: 50 has a step of its own between its neighbours. Gold of 49
// gives 10, 50 gives 8, 51 to 99 give 6, and 100 or more gives 3.
int GoldMultiplier(int gold) {
    if (gold < 50) return 10;
    if (gold == 50) return 8;
    if (gold < 100) return 6;
    return 3;
}

}  // namespace Kavri
