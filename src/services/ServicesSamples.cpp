// The consent panel and the ad placeholders.
#include "platform/Device.h"
#include "services/ads/ScreenAdBanner.h"
#include "services/ads/ScreenAdPlaceholder.h"
#include "services/consent/ConsentController.h"
#include "services/consent/IConsentService.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"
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

}  // namespace

/// The placeholders and the consent panel cover everything and stay up, so they come last.
void AddServicesSamples(Samples& samples) {
    samples.push_back({"ScreenAdBanner", Stage::Level, [] { Pool::Find<ScreenAdBanner>()->Show(); }});
    for (const bool isRewarded : {true, false}) {
        samples.push_back(
            {.name = isRewarded ? "ScreenAdPlaceholder" : "ScreenAdPlaceholder.Interstitial",
             .stage = Stage::Level,
             .show = [isRewarded] { Pool::Find<ScreenAdPlaceholder>()->Present(isRewarded, [](bool) {}); },
             .seconds = 1.5f,
             .staysUp = true});
    }
    samples.push_back({.name = "ConsentController", .show = ShowConsentPanel, .staysUp = true});
}

}  // namespace Kavri
