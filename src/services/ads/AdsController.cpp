/*
 * Answers the end of a level with an interstitial or directly with the next game, and keeps the
 * strips in the home and level screens matched to the banner. The level gates compare the player's
 * level with thresholds from Game() and change nothing. Strip heights are worked out afresh on
 * each call, so UpdateWhiteBannerSize has to run again when the banner or the ad service changes.
 */
#include "services/ads/AdsController.h"
#include "core/framework/EventList.h"
#include "play/board/InGameGroup.h"

#include <limits>

#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "platform/Device.h"
#include "services/ads/BannerAdsUI.h"
#include "services/ads/IAdsService.h"
#include "services/hub/ServicesController.h"
#include "ui/screen/UIHome.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {
namespace {

/// Room kept above the banner strip, in canvas units.
constexpr float kBannerMargin = 10;

void SizeStrips(AnyNode group, float size) {
    // Inactive strips are sized too, so one that is switched on later already has its height.
    for (const Ref<BannerAdsUI>& strip : group->GetAllInChildren<BannerAdsUI>(Search::IncludeInactive)) {
        strip->SetSize(size);
    }
}

}  // namespace

void AdsController::BehaviourStart() {
    if (platform::TheDevice().options.authoring) UpdateWhiteBannerSize(false, false);
}

void AdsController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::Service::INIT_AD_DONE) {
        UpdateWhiteBannerSize(false, false);
    } else if (gameEvent == EventList::GamePlay::END_LEVEL_ADS) {
        auto next = [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); };
        // With the gate closed no ad is asked for and the next game starts at once.
        if (!isCanShowFullAds()) return next();
        Services()->ShowFullAdsWithTime(Game().timeDelayFullAds(), "", next);
    }
}

bool AdsController::isCanShowFullAds() {
    const int level = PlayerData().level;
    // The smaller value wins: with a first rewarded ad at level 6 and a start level of 10,
    // interstitials are allowed from level 7.
    if (Game().isSFAver == 4) return level > std::min(PlayerData().firstLevelRA, Game().SFALevel());
    return level > Game().SFALevel();
}

bool AdsController::isCanShowFullAdsContinue() {
    return PlayerData().level > Game().SFALevelContinue();
}

bool AdsController::isCanShowFullAdsRetry() {
    return PlayerData().level > Game().SFALevelRetry();
}

bool AdsController::isCanShowFullAdsQuit() {
    return PlayerData().level > Game().SFALevelQuit();
}

void AdsController::UpdateWhiteBannerSize(bool isForceOffBanner, bool haveUpdateUiGamePlay) {
    if (platform::TheDevice().info.IsAndroid()) (void)GetNativeDPI();
    const auto services = Services();
    // The network gives the banner's height in the screen's pixels; the strip is in canvas units.
    float height = kEditorBannerHeight;
    if (!platform::TheDevice().options.authoring && services && services->Ads()) {
        // 150 pixels at 1.5 pixels per unit give 100 units. The lower bound of 0.001 prevents a
        // division by zero.
        height = services->Ads()->GetBannerHeight() / std::max(TheWorld().GetViewport().PixelsPerCanvas(), 1e-3f);
    }
    if (const auto home = Screen<UIHome>()) SizeStrips(*home, 0);
    const auto level = Screen<UIInGamePlay>();
    if (!level) return;
    const bool isOff = isForceOffBanner || !Game().isHaveBannerAds || PlayerData().isNoAds;
    // The margin belongs to a visible banner only, so a banner that is off leaves 0, not 10.
    SizeStrips(*level, isOff ? 0 : height + kBannerMargin);
    if (!haveUpdateUiGamePlay) return;
    // The board moves clear of the strip.
    if (const Ref<InGameGroup> board = Pool::Find<InGameGroup>()) {
        board->SetPosBanner();
        board->SetLayoutBottles();
    }
}

std::pair<float, float> AdsController::GetNativeDPI() {
    const float dpi = platform::TheDevice().info.dotsPerInch;
    return {dpi, dpi};
}

}  // namespace Kavri
