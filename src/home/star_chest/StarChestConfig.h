#pragma once

#include <string_view>
#include <vector>

#include "core/record/ResourceType.h"

namespace Kavri::StarChest {

struct Reward {
    ResourceType type = ResourceType::Gold;
    int count = 0;
    FIELDS(type, count)
    AT_MOST({count, kMostRewardAmount})
};

/// One chest: the stars that open it, and what is inside.
struct RewardBundle {
    int exp = 0;
    std::vector<Reward> rewards;
    FIELDS(exp, rewards)
};

}  // namespace Kavri::StarChest

namespace Kavri {

/// The chests that completed tubes fill, one after another; after the last the first comes again.
/// assets/config/StarChestConfig.json.
struct StarChestConfig {
    static constexpr std::string_view kFile = "StarChestConfig";

    /// The player's level from which stars are earned.
    int levelUnlock = 0;
    std::vector<StarChest::RewardBundle> chests;
    FIELDS(levelUnlock, chests)
    void Validate() const;

    const StarChest::RewardBundle& CurrentChest(int index) const;
};

/// Loads the chests with the other configuration records.
void RegisterStarChestConfig();

}  // namespace Kavri
