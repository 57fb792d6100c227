/*
 * Shows the shop's list as a dialog over the current screen, and lends it the gold counter and the
 * banner's space while it is open. Show and Hide mirror each other: what one changes on the banner
 * and the counter, the other puts back.
 */
#include "home/shop/PopupQuickShop.h"
#include "play/board/InGameGroup.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "home/shop/TabShop.h"
#include "services/ads/AdsController.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

/// Low enough that the ribbon stays clear of the gold counter above it.
constexpr Vec2 kListSize{880, 1000};
// Leaves 40 of the list's 880 free across.
constexpr float kRowWidth = 840;

}  // namespace

Layout PopupQuickShop::Build() {
    // The shop's list in a dialog of its own, in a hollow that it scrolls in.
    return kit::Dialog(
        "Shop", btnClose,
        Group(kit::Backing(kit::Surface::Well), Make<TabShop>(0.0f, kRowWidth).Stretch({0, 12, 0, 12}).Bind(tabShop))
            .Size(kListSize),
        {.width = kListSize.x + 140});
}

PopupQuickShop& PopupQuickShop::SkipHidenGold() {
    isSkipHidenGold = true;
    return *this;
}

void PopupQuickShop::Show() {
    if (Game().isHaveBannerAds) {
        Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, false);
        AdsController::UpdateWhiteBannerSize(true, false);
    }
    Screen<MoneyPanel>()->isInShop().Show();
    // Refreshed on every opening, since marks such as isNoAds may have changed while it was
    // closed.
    tabShop->UpdateUI();
    BasePopup::Show();
}

void PopupQuickShop::Hide() {
    const Ref<MoneyPanel> gold = Screen<MoneyPanel>();
    if (!isSkipHidenGold) gold->Hide();
    gold->SetPositionDefault(false);
    // Cleared at each close, so a request to keep the counter holds for one opening only.
    isSkipHidenGold = false;
    BasePopup::Hide();
    if (Game().isHaveBannerAds) {
        // A no-ads purchase made in this shop has set isNoAds by now, so the banner stays off.
        Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, !PlayerData().isNoAds);
        AdsController::UpdateWhiteBannerSize(false, false);
    }
    if (const Ref<InGameGroup> level = Pool::Find<InGameGroup>()) level->RefreshLockVisibility();
}

}  // namespace Kavri
