/*
 * Translates reward kinds into resources and finds the extra reward of a level.
 */
#include "core/state/Reward.h"

#include "core/util/SequenceHelper.h"

namespace Kavri {

std::optional<ResourceType> ToResourceType(BonusDataReward type) {
    // There is no default case, so a compiler that checks enum switches can point out a new kind.
    // Without a case of its own, such a kind would end up as none, like Card and Shovel.
    switch (type) {
        case BonusDataReward::Gold: return ResourceType::Gold;
        case BonusDataReward::UnlimitedLive: return ResourceType::UnlimitedLive;
        case BonusDataReward::Undo: return ResourceType::Undo;
        case BonusDataReward::Shuffle: return ResourceType::Shuffle;
        case BonusDataReward::AddTube: return ResourceType::AddTube;
        case BonusDataReward::BG: return ResourceType::BG;
        case BonusDataReward::AddOrder: return ResourceType::AddOrder;
        case BonusDataReward::Key: return ResourceType::Key;
        case BonusDataReward::Card:
        case BonusDataReward::Shovel: break;
    }
    return std::nullopt;
}

// Null means that the level has no entry, which isHaveReward relies on.
const DataReward* RewardEndGame::GetData(int level) const {
    return SequenceHelper::Find(listReward, [level](const DataReward& reward) { return reward.levelReward == level; });
}

}  // namespace Kavri
