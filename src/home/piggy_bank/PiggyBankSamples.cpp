// The piggy bank's popup as it fills, and its icon.
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/piggy_bank/PiggyBankRecord.h"
#include "home/piggy_bank/PopupPiggyBank.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

// Writes to the same record and switch that the popup and the icon read, so it must run before
// Show or CheckState. Without the switch, CheckState would hide the icon. The values are not put
// back afterwards.
void Prepare(int gold, int tier = 0) {
    IDataExt::Game().isHavePiggyBank = true;
    PlayerPart<PiggyBankRecord>().piggyBankGold = gold;
    PlayerPart<PiggyBankRecord>().piggyBankTier = tier;
}

}  // namespace

void AddPiggyBankSamples(Samples& samples) {
    samples.push_back({"PopupPiggyBank", Stage::Home, [] {
                           Prepare(120);
                           Screen<PopupPiggyBank>()->Show();
                       }});
    samples.push_back({"PopupPiggyBank.Milestone", Stage::Home, [] {
                           // Tiers count from 0, so this is the second tier's bank, and the pack
                           // shown with it is the second one.
                           Prepare(560, 1);
                           Screen<PopupPiggyBank>()->Show();
                       }});
    samples.push_back({"PopupPiggyBank.Full", Stage::Home, [] {
                           Prepare(1200, 2);
                           Screen<PopupPiggyBank>()->Show();
                       }});
    samples.push_back({"PiggyBankIcon", Stage::Home, [] {
                           Prepare(320);
                           Ref<PiggyBankIcon> icon;
                           Gallery::Exhibit(Make<PiggyBankIcon>().Scale(2).Bind(icon));
                           // The icon must be built first, since Bind fills the reference that
                           // this check is called on.
                           icon->CheckState();
                       }});
}

}  // namespace Kavri
