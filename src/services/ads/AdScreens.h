// What the local ad network shows in place of ads. The screens are the ui's; it offers them under this type, so that
// the network shows them without naming them.
#pragma once

#include <functional>

namespace Kavri {

/// The height on the canvas of the strip where a banner ad would be.
constexpr float kAdBannerHeight = 150;

/// What the ads show of themselves: the placeholders that stand where a full-screen ad and a banner would be, the white
/// strip under a banner, and the notice that an ad is not ready.
class AdScreens {
public:
    /// Shows the full-screen placeholder; the callback hears whether the ad was watched to its end. False, and the
    /// callback unheard, when the scene has no placeholder to show.
    virtual bool Present(bool isRewarded, std::function<void(bool isWatched)> onClosed) = 0;
    virtual void ShowBanner(bool isShown) = 0;
    /// Spawns a white strip under the banner, on its own canvas above the screens, as high as the banner's height on
    /// that canvas, which `bannerHeight` gives from the canvas's pixels per unit.
    virtual void ShowWhiteBanner(const std::function<float(float pixelsPerCanvas)>& bannerHeight) = 0;
    virtual void NotifyNotReady() = 0;

protected:
    ~AdScreens() = default;
};

}  // namespace Kavri
