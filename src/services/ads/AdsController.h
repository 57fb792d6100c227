#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// Decides from which level interstitials may show, and keeps the strips that stand in for the banner the banner's
/// size.
class AdsController : public BaseController {
public:
    /// In the designers' tool, the banner's height in canvas units.
    static constexpr float kEditorBannerHeight = 150;

    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// Strictly above the start level, which the first rewarded ad may bring forward in pacing version 4.
    static bool isCanShowFullAds();
    static bool isCanShowFullAdsContinue();
    static bool isCanShowFullAdsRetry();
    static bool isCanShowFullAdsQuit();
    /// Sizes every BannerAdsUI: none on the home screen, and the banner's height in a level unless it is off.
    static void UpdateWhiteBannerSize(bool isForceOffBanner, bool haveUpdateUiGamePlay);
    static std::pair<float, float> GetNativeDPI();
};

}  // namespace Kavri
