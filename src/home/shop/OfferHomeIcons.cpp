/*
 * Builds the home panel's offer icons, wires their taps and decides whether they show. Build binds
 * the button, OnCreate attaches the tap that opens the matching popup, and CheckState sets
 * visibility from the player's saved data. Nothing here watches that data, so after a purchase an
 * icon changes only at the next CheckState.
 */
#include "home/shop/OfferHomeIcons.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "home/shop/OffersRecord.h"
#include "home/shop/PopupOffer.h"
#include "home/shop/TimeSpecialDeal.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

namespace {

/// An icon's tap: its offer's popup, with the click counted under the icon's name.
void OpenOffer(ScreenUI& popup, const char* button) {
    // The popup opens before the vibration and the click event, so neither stands between the tap
    // and the offer.
    popup.Show();
    IDataExt::PlayerData().Vibrate(HapticType::Selection);
    IDataExt::Services()->PushEvent(TrackingEvent::ClickButton(button));
}

}  // namespace

Layout StarterPackHomeIcon::Build() {
    return kit::EventIcon("icons/gift", "Offer").Named("StarterPack").Bind(btn);
}

void StarterPackHomeIcon::OnCreate() {
    // The popup is looked up at the tap, not when the icon is created.
    OnTap(btn, this, [] { OpenOffer(*Screen<PopupStarterPack>(), "starter_pack"); });
}

void StarterPackHomeIcon::CheckState() {
    SetActive(!PlayerPart<OffersRecord>().isBoughtStarterPack);
}

Layout NoAdsHomeIcon::Build() {
    return kit::EventIcon("icons/no_ads", "No Ads").Named("NoAds").Bind(btn);
}

void NoAdsHomeIcon::OnCreate() {
    OnTap(btn, this, [] { OpenOffer(*Screen<PopupNoAds>(), "remove_ads"); });
}

void NoAdsHomeIcon::CheckState() {
    SetActive(!PlayerData().isNoAds);
}

Layout SpecialDealIconHome::Build() {
    return Group(kit::EventIcon("icons/gem", "Deal").Named("SpecialDeal").Bind(btn),
                 Make<TimeSpecialDeal>().Anchor(anchor::kBottom).At(0, -30).Scale(0.7f).Bind(timeSpecialDeal))
        .Size(170, 190);
}

void SpecialDealIconHome::OnCreate() {
    OnTap(btn, this, [] {
        Screen<PopupSpecialDeal>()->Show();
        PlayerData().Vibrate(HapticType::Selection);
    });
}

void SpecialDealIconHome::CheckState() {
    // No saved flag is consulted, so calling this after an unlock or a purchase still leaves the
    // icon hidden.
    SetActive(false);
}

}  // namespace Kavri
