// The ad placeholders, and the consent panel that stays up after them.
#include "core/state/Game.h"
#include "platform/Device.h"
#include "services/ads/AdsController.h"
#include "services/consent/ConsentController.h"
#include "services/consent/IConsentService.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"
#include "ui/ads/ScreenAdBanner.h"
#include "ui/ads/ScreenAdPlaceholder.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {
namespace {

void ShowConsentPanel() {
    platform::TheDevice().store.DeleteKey(IConsentService::IS_ACCEPT_CONSENT);
    // Without an ad key the ad service cannot say that consent does not apply, so the panel asks.
    ServicesConfig config = *IDataExt::Services()->config;
    config.ApplovinConfig.android.appID.clear();
    config.ApplovinConfig.ios.appID.clear();
    if (const auto consent = FindFirst<ConsentController>()) consent->StartGetConsent(config, [] {});
}

void ShowBanner(bool isShown) {
    IDataExt::Game().isHaveBannerAds = isShown;
    isShown ? Pool::Find<ScreenAdBanner>()->Show() : Pool::Find<ScreenAdBanner>()->Hide();
    AdsController::UpdateWhiteBannerSize(false, true);
}

}  // namespace

/// The banner and the placeholders are taken down after their samples; the consent panel stays up, so it comes last.
void AddAdSamples(Samples& samples) {
    // As a level shows it: the helpers and the board move up, clear of it.
    samples.push_back({.name = "ScreenAdBanner",
                       .stage = Stage::Level,
                       .show = [] { ShowBanner(true); },
                       .takeDown = [] { ShowBanner(false); }});
    for (const bool isRewarded : {true, false}) {
        samples.push_back(
            {.name = isRewarded ? "ScreenAdPlaceholder" : "ScreenAdPlaceholder.Interstitial",
             .stage = Stage::Level,
             .show = [isRewarded] { Pool::Find<ScreenAdPlaceholder>()->Present(isRewarded, [](bool) {}); },
             .seconds = 1.5f,
             .staysUp = true,
             .takeDown = [] { Pool::Find<ScreenAdPlaceholder>()->Close(); }});
    }
    samples.push_back({.name = "ConsentController", .show = ShowConsentPanel, .staysUp = true});
}

}  // namespace Kavri
