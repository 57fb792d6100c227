#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "core/framework/BaseController.h"
#include "home/star_chest/StarChestConfig.h"

namespace Kavri::StarChest {

/// Amounts by resource, in the order in which each resource first came up.
using ChestRewards = std::vector<std::pair<ResourceType, int>>;

/// Turns the tubes completed in normal levels into stars, and the stars into chests. The stars and the number of
/// chests opened live in the player's record; a full chest is opened by the home screen's chain of popups.
class StarChestController : public BaseController {
public:
    StarChestController();

    bool IsActive() const override { return true; }
    void BehaviourStart() override;

    bool IsAvailable() const;
    /// False, and nothing changes, while the chest is not available.
    bool EarnStar(int amount);
    /// The same. Stars may go below 0: a star given back for a tube that earned none is made up by the next.
    bool ReturnStar(int amount);
    bool HasAvailableChestToClaim() const;
    /// The stars, the stars that open the current chest, and what is in it.
    std::tuple<int, int, std::vector<Reward>> GetCurrentProgress() const;
    void UpdateCurrentChest();
    /// Opens every full chest in turn; the stars left over stay for the next. Empty when none is full.
    ChestRewards ClaimChest();

    const StarChestConfig& config() const { return *m_Config; }
    const RewardBundle& curChest() const { return m_CurChest; }

private:
    std::shared_ptr<const StarChestConfig> m_Config;
    RewardBundle m_CurChest;
};

}  // namespace Kavri::StarChest
