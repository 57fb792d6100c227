// The piggy bank's share of the player's record: the gold that it holds and the tier that it has reached.
#pragma once

#include "base/Record.h"

namespace Kavri {

struct PiggyBankRecord {
    bool IsFisrtTimeShowPiggy() const;
    void AddGoldToPiggyBank();
    /// How many milestones the bank has reached; -1 while it is locked.
    int PiggyBankMilestoneSurpassed() const;
    void PurchasePiggyBank();
    void AddReturnHomeCountToShowPiggyBank() const;

    int piggyBankTier = 0;
    int piggyBankGold = 0;
    bool isShowedPiggyBankFirstTime = false;
    bool isDoneShowPiggyRequired1 = false;
    bool isDoneShowPiggyRequired2 = false;
    FIELDS(piggyBankTier, piggyBankGold, isShowedPiggyBankFirstTime, isDoneShowPiggyRequired1, isDoneShowPiggyRequired2)
};

/// Stores the part in the player's record, after the profile.
void RegisterPiggyBankRecord();

}  // namespace Kavri
