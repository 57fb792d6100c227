/*
 * Builds the offer dialogs around one shared layout and keeps their countdowns current. The pack's
 * contents and button come from OfferContents, so buying is handled by the bound PackUI and not
 * here. Popups with a close callback let a waiting flow go on once they hide.
 */
#include "home/shop/PopupOffer.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "home/shop/OffersRecord.h"
#include "home/shop/PackLayouts.h"
#include "home/shop/TimeSpecialDeal.h"
#include "ui/kit/Kit.h"

namespace Kavri {

// `extra` sits between the picture and the pack; by default it is an empty group.
Layout PopupOffer::BuildOffer(std::string title, Sprite picture, const PackConfig& pack, Layout extra) {
    return kit::Dialog(
        std::move(title), btnClose,
        Column({.spacing = 36}, kit::Spotlight(picture, 380), std::move(extra), OfferContents(pack).Bind(packUI)));
}

PopupOfferWithClose& PopupOfferWithClose::AddCallBack(Action action) {
    hideDone = std::move(action);
    return *this;
}

void PopupOfferWithClose::Hide() {
    PlayerData().Vibrate(HapticType::Selection);
    BasePopup::Hide();
    // Runs after the popup has hidden, so the callback can open the next screen. Hiding after a
    // purchase comes through here too.
    RunOnce(hideDone);
}

Layout PopupStarterPack::Build() {
    return BuildOffer("Starter Pack", "icons/gift", ShopConfig::Get().starterPack);
}

Layout PopupNoAds::Build() {
    return BuildOffer("No Ads", "icons/no_ads", ShopConfig::Get().noAdsPack,
                      kit::BodyText("Play on without any break", 1));
}

Layout PopupNoAdsBundle::Build() {
    return BuildOffer("No Ads Bundle", "icons/no_ads", ShopConfig::Get().noAdsBundle, kit::Countdown().Bind(txtTimer));
}

void PopupNoAdsBundle::OnLateUpdate(float) {
    std::string text;
    // Only the text is used; the minutes returned are dropped. It is rewritten on every late
    // update, so the timer needs no start or stop.
    PlayerPart<OffersRecord>().GetEndTimeSaleFreeAdsBundle(text);
    txtTimer->SetText(text);
}

Layout PopupSpecialDeal::Build() {
    return BuildOffer("Special Deal", "icons/gem", ShopConfig::Get().specialDeal,
                      Make<TimeSpecialDeal>().Bind(timeSpecialDeal));
}

void PopupSpecialDeal::OnCreate() {
    PopupOfferWithClose::OnCreate();
    // A pause may be long: the countdown is measured again from the unlock time when the game comes back.
    TheWorld().paused.Subscribe(this, [this](bool isPause) {
        if (isPause) timeSpecialDeal->LoadTimeRemaining();
    });
}

void PopupSpecialDeal::Show() {
    // Measured before the popup appears, so it does not open on the time left from its last
    // showing.
    timeSpecialDeal->LoadTimeRemaining();
    PopupOfferWithClose::Show();
}

}  // namespace Kavri
