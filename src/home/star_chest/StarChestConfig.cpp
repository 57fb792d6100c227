/*
 * Checks the chest list and picks a chest by a running index that wraps around the list. The
 * checks on the list and on exp are what the wrapping and the claiming loop rely on.
 */
#include "home/star_chest/StarChestConfig.h"

#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"

namespace Kavri {

void StarChestConfig::Validate() const {
    RequirePositive(levelUnlock, "levelUnlock");
    RequireSome(chests, "chests");
    for (const StarChest::RewardBundle& chest : chests) {
        // A chest that needs no star would open for ever.
        base::Require(chest.exp > 0, "chests", "must each need an exp above 0");
        base::Require(!chest.rewards.empty(), "chests", "must each hold a reward");
        for (const StarChest::Reward& reward : chest.rewards) RequirePositive(reward.count, "chests");
    }
}

const StarChest::RewardBundle& StarChestConfig::CurrentChest(int index) const {
    const auto count = static_cast<int>(chests.size());
    // With three chests, index 4 gives 1. C++ keeps the sign of a remainder, so -1 first gives -1,
    // and adding the count turns it into 2.
    return chests.at(((index % count) + count) % count);
}

void RegisterStarChestConfig() {
    FeatureConfigs::Register<StarChestConfig>(StarChestConfig::kFile);
}

}  // namespace Kavri
