#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/state/Reward.h"

namespace Kavri {

struct PiggyBankTier {
    int goldPerLevel = 0;
    /// Ascending. The bank can be opened from the first, and holds no more than the last.
    std::vector<int> milestoneGolds;
    FIELDS(goldPerLevel, milestoneGolds)
    void Validate() const;
};

/// The pack that breaks a tier's bank open; its Gold entry takes the gold that the bank has saved.
struct PiggyBankPack {
    std::string packName;
    std::vector<ResourceConfig> resources;
    FIELDS(packName, resources)
};

/// How the piggy bank fills, what its popup says, and the pack that breaks each tier's bank open.
struct PiggyBankConfig {
    static constexpr std::string_view kFile = "PiggyBankConfig";

    int levelUnlock = 0;
    /// A full bank's popup comes back after this many returns home.
    int showPopupInterval = 0;
    std::vector<PiggyBankTier> tiers;
    /// What the popup says once the first milestone is reached, and once the second is.
    std::vector<std::string> milestoneText{
        "<size=40><color=yellow>You can open Piggy Bank now!</color></size> \n<size=25><color=white>Or you can keep "
        "collecting coins to get more.</color></size>",
        "<color=yellow>Piggy Bank is full Open it now.</color>"};
    /// What it says before the first.
    std::string initContent = "Finish levels to save golds for Piggy Bank.";
    /// One to a tier, each with a Gold entry.
    std::vector<PiggyBankPack> packs;
    FIELDS(levelUnlock, showPopupInterval, tiers, milestoneText, initContent, packs)
    void Validate() const;

    /// By level alone; callers check the switch.
    bool IsFeatureUnlocked() const;
    /// None while the bank is locked.
    const PiggyBankTier* GetCurrentTier() const;
    /// These three need a current tier.
    bool IsMileStone1Reached() const;
    bool IsMileStone2Reached() const;
    /// Full, on every showPopupInterval-th return home.
    bool IsMileStone2ReachedOver() const;
};

/// Loads the bank with the other configuration records.
void RegisterPiggyBankConfig();

}  // namespace Kavri
