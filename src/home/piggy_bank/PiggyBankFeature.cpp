#include "home/piggy_bank/PiggyBankFeature.h"

#include "core/Kavri.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/piggy_bank/PiggyBankRecord.h"

namespace Kavri {

void PiggyBankFeature::OnGameOver(bool isVictory) {
    if (isVictory && IDataExt::Game().isHavePiggyBank) PlayerPart<PiggyBankRecord>().AddGoldToPiggyBank();
}

bool PiggyBankFeature::OnGoHome(const EventParam& param) {
    // Every return from a level counts; the start-up's arrival, which sets p1, does not.
    if (!param.p1.HasValue() && IDataExt::Game().isHavePiggyBank) {
        PlayerPart<PiggyBankRecord>().AddReturnHomeCountToShowPiggyBank();
    }
    return false;
}

std::optional<int> PiggyBankFeature::SavedGold() {
    return PlayerPart<PiggyBankRecord>().piggyBankGold;
}

}  // namespace Kavri
