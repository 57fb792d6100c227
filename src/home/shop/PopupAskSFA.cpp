/*
 * Runs the player's answer about ads: the popup hides, the caller's callback runs, the popup's own
 * next step follows, and the click is tracked. Callers set both callbacks before showing it, and
 * either may be empty.
 */
#include "home/shop/PopupAskSFA.h"

#include "core/scenes/GamePlayGroup.h"
#include "home/main/ScreenMain.h"
#include "home/shop/PopupOffer.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

void PopupAskSFA::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(optHasAds, [this] { SelectHasAds(); });
    SetEvent(optNoAds, [this] { SelectNoAds(); });
}

void PopupAskSFA::OnSelectHasAds(Action onSelectHasAdsCallback, Action onSelectNoAdsCallback) {
    onSelectHasAds = std::move(onSelectHasAdsCallback);
    onSelectNoAds = std::move(onSelectNoAdsCallback);
}

void PopupAskSFA::SelectHasAds() {
    Hide();
    // Calls a copy, so a callback that sets new answers does not replace the one still running.
    if (const Action action = onSelectHasAds) action();
    if (const auto play = GamePlay()) play->ShowSfaAfterWinLevel();
    Services()->PushEvent(TrackingEvent::ClickButton("play_with_ads"));
}

void PopupAskSFA::SelectNoAds() {
    Hide();
    // Comes before the shop opens, so the home flow has already been held and its continuation
    // queued by then.
    if (const Action action = onSelectNoAds) action();
    if (const auto home = Screen<ScreenMain>()) home->ShowIAPShop();
    if (const auto offer = Screen<PopupNoAds>()) offer->Show();
    Services()->PushEvent(TrackingEvent::ClickButton("play_no_ads"));
}

}  // namespace Kavri
