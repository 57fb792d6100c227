#pragma once

#include "services/ads/AdScreens.h"
#include "ui/ads/AdPlaceholders.h"
#include "ui/screen/ScreenUI.h"

namespace Kavri {

/// The strip at the foot of the screen where a banner ad would be.
class ScreenAdBanner : public ScreenUI {
public:
    /// Its height on the canvas.
    static constexpr float kHeight = kAdBannerHeight;

    ScreenAdBanner() { OfferAdPlaceholders(); }
    Layout Build();
    bool IS_PAUSE_GAME() const override { return false; }
};

}  // namespace Kavri
