/*
 * Keeps the player's bank: a win adds gold up to the last milestone, returns home are counted once
 * it is full, and a purchase empties it and moves it on. The amounts come from the current tier in
 * PiggyBankConfig. While the bank is locked there is no such tier, and filling and counting do
 * nothing.
 */
#include "home/piggy_bank/PiggyBankRecord.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/GameConfig.h"
#include "home/piggy_bank/PiggyBankConfig.h"

namespace Kavri {
namespace {

// Counted from 0: purchases take the tier from 0 to 1 to 2, where it stays.
constexpr int kLastPiggyBankTier = 2;

const PiggyBankTier* CurrentPiggyBankTier() {
    return Authored<PiggyBankConfig>().GetCurrentTier();
}

}  // namespace

void RegisterPiggyBankRecord() {
    RecordParts::Register<PiggyBankRecord>("playFabLastPushedCountry");
}

bool PiggyBankRecord::IsFisrtTimeShowPiggy() const {
    return Pool::Get<PlayerSecret>().level == Authored<PiggyBankConfig>().levelUnlock && !isShowedPiggyBankFirstTime;
}

void PiggyBankRecord::AddGoldToPiggyBank() {
    if (const PiggyBankTier* tier = CurrentPiggyBankTier()) {
        // With 1190 saved, 20 a level and a last milestone of 1200, a win stores 1200, not 1210.
        piggyBankGold = std::min(piggyBankGold + tier->goldPerLevel, tier->milestoneGolds.back());
    }
}

int PiggyBankRecord::PiggyBankMilestoneSurpassed() const {
    const PiggyBankTier* tier = CurrentPiggyBankTier();
    if (!tier) return -1;
    return static_cast<int>(
        std::ranges::count_if(tier->milestoneGolds, [this](int gold) { return piggyBankGold >= gold; }));
}

void PiggyBankRecord::PurchasePiggyBank() {
    piggyBankGold = 0;
    piggyBankTier = std::min(piggyBankTier + 1, kLastPiggyBankTier);
    isDoneShowPiggyRequired1 = isDoneShowPiggyRequired2 = false;
    // This count lives outside the record, so it is reset by hand; otherwise the next full bank
    // would start from the old count.
    Pool::Get<GamePlayGroup>()->returnHomeCountToShowPiggyBank = 0;
}

void PiggyBankRecord::AddReturnHomeCountToShowPiggyBank() const {
    const PiggyBankTier* tier = CurrentPiggyBankTier();
    if (tier && piggyBankGold >= tier->milestoneGolds.back())
        ++Pool::Get<GamePlayGroup>()->returnHomeCountToShowPiggyBank;
}

}  // namespace Kavri
