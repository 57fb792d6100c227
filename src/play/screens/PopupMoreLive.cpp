/*
 * Sells lives for gold or a rewarded ad and tells a waiting opener once one has been granted. Show
 * clears the old callback and fills in the wallet's figures, and both ways of getting a life hide
 * the popup before they end in GrantDone. The constructor also registers this popup as the shop
 * for lives.
 */
#include "play/screens/PopupMoreLive.h"

#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/framework/EventRx.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "core/util/CurrencyFormat.h"
#include "play/flow/LevelAnalytics.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/resources/ResourceShops.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

Layout PopupMoreLive::Build() {
    using kit::Hue;
    Layout heart = Group(kit::Spotlight("icons/heart", 400),
                         kit::Badge("0", Hue::Red, 110).Dock(anchor::kCentre).At(130, -120).Bind(m_TxtLife))
                       .Size(kit::kContentWidth, 440);
    Layout wait = Row({.spacing = 16}, kit::Note("Next life in", 50), kit::Countdown("0:00", 240).Bind(m_TxtTime));
    return kit::Dialog(
        "More Lives", btnClose,
        Column({.spacing = 40}, std::move(heart), std::move(wait),
               Row({.spacing = 40}, kit::GoldButton("900").Named("Refill").Bind(m_BtnRefill).Bind(m_TxtRefillPrice),
                   kit::AdButton("+1").Named("Watch").Bind(m_BtnWatchAd))),
        {.ribbon = Hue::Red});
}

const LifeConfig& PopupMoreLive::m_LifeConfig() {
    return Config().hybridConfig.lifeConfig;
}

void PopupMoreLive::OnStart() {
    BasePopup::OnStart();
    // Only a change of lives matters here. Gold is the fallback passed to As, so an event that
    // falls back to it refreshes nothing.
    OnEvent(this, EventList::GamePlay::UPDATE_RESOURCE_UI, [this](const EventParam& param) {
        if (param.p0.As<ResourceType>(ResourceType::Gold) == ResourceType::Live) Refresh();
    });
    SetEvent(m_BtnRefill, [this] { OnRefill(); });
    SetEvent(m_BtnWatchAd, [this] { OnWatchAd(); });
}

PopupMoreLive::PopupMoreLive() {
    ResourceShops::Set(ResourceType::Live, [] {
        // Together: the panel alone would have nothing to close it.
        Screen<MoneyPanel>()->Show();
        Screen<PopupMoreLive>()->Show();
    });
}

void PopupMoreLive::Show() {
    // A callback left by an opener whose popup closed without a grant must not run for the next
    // one.
    callBackAddLife = nullptr;
    BasePopup::Show();
    Refresh();
    if (m_TxtRefillPrice) m_TxtRefillPrice->SetNumber(m_LifeConfig().refillPrice);
}

void PopupMoreLive::ShowWithCallbackAddLife(Action callback) {
    Show();
    // Set after Show, which would otherwise clear it.
    callBackAddLife = std::move(callback);
}

void PopupMoreLive::Refresh() {
    HybridData& wallet = PlayerData().hybridData;
    if (m_TxtLife) m_TxtLife->SetNumber(wallet.GetResourceCount(ResourceType::Live));
    if (m_TxtTime) m_TxtTime->SetText(CurrencyFormat::FormatTime(wallet.timeRefillLeft));
}

void PopupMoreLive::Hide() {
    Screen<MoneyPanel>()->Hide();
    BasePopup::Hide();
}

// Closes first, so that either the gold shop or the opener's callback follows with this popup
// already gone.
void PopupMoreLive::OnRefill() {
    Hide();
    HybridData& wallet = PlayerData().hybridData;
    const LifeConfig& lives = m_LifeConfig();
    // Gold equal to the price is enough: at a price of 900, 900 buys the refill and 899 leads to
    // the shop, with no life added and no callback run.
    if (wallet.GetResourceCount(ResourceType::Gold) < lives.refillPrice) {
        // The more-lives popup stays closed.
        OpenGoldShop();
        return;
    }
    LevelAnalytics::GoldOut("add_lives", lives.refillPrice);
    wallet.AddResource(ResourceType::Gold, -lives.refillPrice, true);
    wallet.AddResource(ResourceType::Live, lives.maxLife, true);
    GrantDone();
}

void PopupMoreLive::OnWatchAd() {
    const Ref<PopupMoreLive> self = this;
    // The life, the analytics and the ad count all wait for the ad service to call back; tapping
    // the button grants nothing by itself.
    Services()->ShowRewardAds(Bound(self, [self] {
        PlayerData().hybridData.AddResource(ResourceType::Live, 1, true);
        LevelAnalytics::SRApostition("add_life");
        self->Hide();
        ++PlayerData().countRAinLevel;
        self->GrantDone();
    }));
}

void PopupMoreLive::GrantDone() {
    // Taken out of the member before it runs, so the callback may open this popup again and leave
    // a new callback there without it being erased.
    Action callback = std::move(callBackAddLife);
    callBackAddLife = nullptr;
    if (callback) callback();
}

}  // namespace Kavri
