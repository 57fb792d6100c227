#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri {

struct PiggyBankTier {
    int goldPerLevel = 0;
    /// Ascending. The bank can be opened from the first, and holds no more than the last.
    std::vector<int> milestoneGolds;
    FIELDS(goldPerLevel, milestoneGolds)
    void Validate() const;
};

/// How the piggy bank fills.
struct PiggyBankConfig {
    static constexpr std::string_view kFile = "PiggyBankConfig";

    int levelUnlock = 0;
    /// A full bank's popup comes back after this many returns home.
    int showPopupInterval = 0;
    std::vector<PiggyBankTier> tiers;
    FIELDS(levelUnlock, showPopupInterval, tiers)
    void Validate() const;

    /// By level alone; callers check the switch.
    bool IsFeatureUnlocked() const;
    /// None while the bank is locked.
    const PiggyBankTier* GetCurrentTier() const;
};

/// Loads the bank with the other configuration records.
void RegisterPiggyBankConfig();

}  // namespace Kavri
