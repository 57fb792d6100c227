#include "home/daily_bonus/DailyBonusFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/framework/EventParam.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/daily_bonus/DailyRewardConfig.h"
#include "home/daily_bonus/DailyRewardHomeIcon.h"
#include "home/daily_bonus/PopupDailyReward.h"
#include "home/main/ScreenMain.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/gallery/Gallery.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/Closed.h"

namespace Kavri {

void AddDailyBonusSamples(Samples& samples);

namespace {

constexpr int kDoubled = 2;

/// How the bonus was opened, for what follows its close.
enum class Opening { Chain, AtOnce, Asked };

void MarkShowed() {
    DailyBonusRecord& bonus = IDataExt::PlayerData().Part<DailyBonusRecord>();
    bonus.isDailyRewardShowed = true;
    bonus.lastRewardShowedDate = Time::Now().Date();
}

void ContinueChain() {
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->CheckShowPopup();
}

/// The first version's grant, as the popup hides on a chosen card: the free claim, then the offer to double it,
/// whose claim runs `again`.
Ref<ScreenUI> GrantAndOfferDouble(const RewardData& reward, Action again) {
    PopupDailyReward::OnClaim(reward.Type, reward.Amount, true);
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateButtonsState();
    const Ref<PopupRewardItem_SRAx2> doubler = Screen<PopupRewardItem_SRAx2>();
    doubler->SetResource({DataReward(reward.Type, reward.Amount)}, true, true, kDoubled)
        .AddX2CallBack([reward, again = std::move(again)] {
            IDataExt::Services()->PushEvent(TrackingEvent::SRApostition("daily_bonus"));
            PopupDailyReward::OnClaim(reward.Type, reward.Amount, false);
            if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateButtonsState();
            if (again) again();
        })
        .Show();
    return doubler;
}

/// Opens the bonus and returns once the pass may go on: in the first version at the free claim, with the double on
/// offer; otherwise once the popup, and the double it offered, have closed.
engine::Routine Offer(std::shared_ptr<HomePass> pass, Opening opening) {
    const Ref<PopupDailyReward> popup = Screen<PopupDailyReward>();
    if (!popup) co_return;
    MarkShowed();
    pass->Shows();
    popup->Show();
    co_await popup->Hidden();
    // A popup that hid by itself at midnight, or was closed before a card was chosen, has nothing to grant.
    const bool isFirstVersion = IDataExt::Game().dailyRewardVer == 1;
    if (isFirstVersion && popup->IsChosen()) {
        GrantAndOfferDouble(popup->mainReward, opening == Opening::Chain ? Action(ContinueChain) : Action());
    }
}

engine::Routine OfferWhenDue(std::shared_ptr<HomePass> pass) {
    const Ref<PopupDailyReward> popup = Screen<PopupDailyReward>();
    if (popup && popup->IsShow()) {
        // Opened at once by the show of the home screen: the pass goes on once it, and its double, are over, so that
        // no later popup covers the gifts.
        pass->Shows();
        co_await popup->Hidden();
        co_await Closed(Screen<PopupRewardItem_SRAx2>());
        co_return;
    }
    if (!DailyBonusFeature::IsDue()) co_return;
    co_await Offer(std::move(pass), Opening::Chain);
}

/// On a plain show the bonus opens at once; what follows its claim is the special deal.
engine::Routine OfferAtOnce(std::shared_ptr<HomePass> pass) {
    if (!DailyBonusFeature::IsDue()) co_return;
    co_await Offer(std::move(pass), Opening::AtOnce);
    // The magic streak's popup of a new day follows in the chain's own step, which waits for this one's close.
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->ShowSpecialDeal();
}

}  // namespace

bool DailyBonusFeature::IsDue() {
    PlayerSecret& player = IDataExt::PlayerData();
    return IDataExt::Game().isHaveDailyReward && player.level >= Authored<DailyRewardConfig>().levelUnlock &&
           player.Part<DailyBonusRecord>().IsDailyRewardAvailable() &&
           !player.Part<DailyBonusRecord>().isDailyRewardShowed;
}

void DailyBonusFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.right.push_back(Make<DailyRewardHomeIcon>().Inactive().Bind(dailyHomeIcon));
}

void DailyBonusFeature::CheckHomeIcons(Node& /*home*/) {
    if (dailyHomeIcon) dailyHomeIcon->CheckState();
}

void DailyBonusFeature::AddHomeSteps(HomeSteps& steps) {
    const HomeStepPopups popups = [] {
        return std::vector<Ref<ScreenUI>>{Screen<PopupDailyReward>(), Screen<PopupRewardItem_SRAx2>()};
    };
    steps.Add("daily bonus", OfferWhenDue, popups);
    steps.Add("daily bonus at once", OfferAtOnce, popups);
    steps.Add(
        "daily bonus popup", [](std::shared_ptr<HomePass> pass) { return Offer(std::move(pass), Opening::Asked); },
        popups);
}

bool DailyBonusFeature::OnGoHome(const EventParam& param) {
    // After a win the arrival looks for the day's bonus.
    if (!param.p1.AsBool() || !IsDue()) return false;
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->ShowPopupDailyReward({});
    return true;
}

void DailyBonusFeature::AddSamples(std::vector<Sample>& samples) {
    AddDailyBonusSamples(samples);
}

}  // namespace Kavri
