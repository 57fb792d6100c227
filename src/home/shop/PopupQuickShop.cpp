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

/// Over a level there is no tab bar: the list runs down to the foot of the screen.
constexpr float kListBottom = 0;

}  // namespace

Layout PopupQuickShop::Build() {
    return Group(kit::Backdrop(),
                 kit::AsPanel(Group(Make<TabShop>(kListBottom).Stretch().Bind(tabShop),
                                    kit::CloseButton().Dock(anchor::kTopRight).At(-30, -240).Bind(btnClose))
                                  .Stretch()))
        .Stretch();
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
    tabShop->UpdateUI();
    BasePopup::Show();
}

void PopupQuickShop::Hide() {
    const Ref<MoneyPanel> gold = Screen<MoneyPanel>();
    if (!isSkipHidenGold) gold->Hide();
    gold->SetPositionDefault(false);
    isSkipHidenGold = false;
    BasePopup::Hide();
    if (Game().isHaveBannerAds) {
        Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, !PlayerData().isNoAds);
        AdsController::UpdateWhiteBannerSize(false, false);
    }
    if (const Ref<InGameGroup> level = Pool::Find<InGameGroup>()) level->RefreshLockVisibility();
}

}  // namespace Kavri
