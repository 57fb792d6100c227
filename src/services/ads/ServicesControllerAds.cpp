// The hub's operations for advertisements.
#include "services/hub/ServicesController.h"

namespace Kavri {

void ServicesController::BindAds() {
    // TODO(wire ads): m_Ads = an AdsMock that has nothing loaded.
}

void ServicesController::OnInitAdDone() {
    // TODO(wire ads): if Game().isHaveBannerAds, load the banner, and while ScreenInGame is registered
    // SetActiveBanner(bannerPos, !PlayerData().isNoAds); in any case start IE_LoadAd.
}

// TODO(wire ads): the bodies of these, and the hub's other operations for ads, consent and support.
void ServicesController::StartSupportLog() {}
void ServicesController::RequestCMP() {}
void ServicesController::RequestReviewTicket() {}
void ServicesController::SetActiveBanner(AdsEnum, bool, bool) {}

}  // namespace Kavri
