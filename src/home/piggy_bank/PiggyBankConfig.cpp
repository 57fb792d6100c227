#include "home/piggy_bank/PiggyBankConfig.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "home/piggy_bank/PiggyBankRecord.h"

namespace Kavri {

void PiggyBankTier::Validate() const {
    RequirePositive(goldPerLevel, "goldPerLevel");
    RequireAscending(milestoneGolds, "milestoneGolds");
}

void PiggyBankConfig::Validate() const {
    RequirePositive(showPopupInterval, "showPopupInterval");
}

bool PiggyBankConfig::IsFeatureUnlocked() const {
    return Pool::Get<PlayerSecret>().level >= levelUnlock;
}

const PiggyBankTier* PiggyBankConfig::GetCurrentTier() const {
    if (!IsFeatureUnlocked() || tiers.empty()) return nullptr;
    return &tiers[std::clamp(PlayerPart<PiggyBankRecord>().piggyBankTier, 0, static_cast<int>(tiers.size()) - 1)];
}

void RegisterPiggyBankConfig() {
    FeatureConfigs::Register<PiggyBankConfig>(PiggyBankConfig::kFile);
}

}  // namespace Kavri
