#include "home/piggy_bank/PiggyBankFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/feature/Offered.h"
#include "core/framework/EventList.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "home/piggy_bank/PiggyBankConfig.h"
#include "home/piggy_bank/PiggyBankRecord.h"
#include "home/piggy_bank/PopupPiggyBank.h"
#include "ui/gallery/Gallery.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/Closed.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

void AddPiggyBankSamples(Samples& samples);

namespace {

/// Marks the one showing that this is, the first unlock before either milestone.
void MarkShowing(const PiggyBankConfig& config, PiggyBankRecord& bank) {
    if (!bank.isShowedPiggyBankFirstTime) {
        bank.isShowedPiggyBankFirstTime = true;
    } else if (config.IsMileStone1Reached()) {
        bank.isDoneShowPiggyRequired1 = true;
    } else if (config.IsMileStone2Reached()) {
        bank.isDoneShowPiggyRequired2 = true;
    }
}

}  // namespace

PiggyBankFeature::PiggyBankFeature() {
    Offer<SavedGoldBank>(*this);
}

engine::Routine PiggyBankFeature::ShowBank(std::shared_ptr<HomePass> pass) {
    const PiggyBankConfig& config = Authored<PiggyBankConfig>();
    PiggyBankRecord& bank = PlayerPart<PiggyBankRecord>();
    const bool isDue = IDataExt::Game().isHavePiggyBank && config.IsFeatureUnlocked() &&
                       (bank.IsFisrtTimeShowPiggy() || config.IsMileStone2Reached() || config.IsMileStone1Reached() ||
                        config.IsMileStone2ReachedOver());
    const Ref<PopupPiggyBank> popup = Screen<PopupPiggyBank>();
    if (!isDue || !popup) co_return;
    MarkShowing(config, bank);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    const HomeSignal closed;
    popup->AddCallBack(closed.Raise()).Show();
    if (!popup->IsShow()) co_return;
    pass->Shows();
    co_await closed.Raised();
    // Broken open, the bank closes as its pack's reveal opens: the next popup waits for the reveal.
    co_await Closed(Screen<PopupRewardItem>());
}

void PiggyBankFeature::BuildHomeIcons(HomeIcons& icons) {
    // On the right, which holds fewer icons than the left.
    icons.right.push_back(Make<PiggyBankIcon>().Inactive().Bind(homeIcon));
}

void PiggyBankFeature::CheckHomeIcons(Node& /*home*/) {
    if (homeIcon) homeIcon->CheckState();
}

void PiggyBankFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("piggy bank", ShowBank, [] { return std::vector<Ref<ScreenUI>>{Screen<PopupPiggyBank>()}; });
}

void PiggyBankFeature::OnLevelStart() {
    // The popup lasts the whole run: a level started from under it takes it away.
    if (const Ref<PopupPiggyBank> popup = Screen<PopupPiggyBank>(); popup && popup->IsShow()) popup->Hide();
}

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

void PiggyBankFeature::BuildWinStrips(std::vector<Layout>& strips) {
    // Across from the home button.
    strips.push_back(Make<PiggyBankIcon>().Dock(anchor::kTopRight).At(-110, -110).Inactive().Bind(winIcon));
}

void PiggyBankFeature::ShowWinStrips(ScreenLevelWin& /*screen*/) {
    if (winIcon) winIcon->CheckState();
}

int PiggyBankFeature::SavedGold() const {
    return PlayerPart<PiggyBankRecord>().piggyBankGold;
}

void PiggyBankFeature::AddSamples(std::vector<Sample>& samples) {
    AddPiggyBankSamples(samples);
}

}  // namespace Kavri
