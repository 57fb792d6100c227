/*
 * Implements AdScreens with the placeholder screens and toasts of the loaded scene. Each call
 * looks its target up in Pool afresh rather than keeping a reference, which is how one object can
 * serve every scene.
 */
#include "ui/ads/AdPlaceholders.h"

#include "core/feature/Offered.h"
#include "core/framework/Pool.h"
#include "services/ads/AdScreens.h"
#include "services/ads/BannerAds.h"
#include "ui/ads/ScreenAdBanner.h"
#include "ui/ads/ScreenAdPlaceholder.h"
#include "ui/kit/Theme.h"
#include "ui/toast/Toast.h"

namespace Kavri {
namespace {

class AdPlaceholders final : public AdScreens {
public:
    bool Present(bool isRewarded, std::function<void(bool isWatched)> onClosed) override {
        const Ref<ScreenAdPlaceholder> placeholder = Pool::Find<ScreenAdPlaceholder>();
        // False tells the caller that nothing was shown; the callback is then not called from
        // here.
        if (!placeholder) return false;
        placeholder->Present(isRewarded, std::move(onClosed));
        return true;
    }

    void ShowBanner(bool isShown) override {
        const Ref<ScreenAdBanner> strip = Pool::Find<ScreenAdBanner>();
        if (!strip) return;
        isShown ? strip->Show() : strip->Hide();
    }

    void ShowWhiteBanner(const std::function<float(float pixelsPerCanvas)>& bannerHeight) override {
        // "CanvasBanner"
        Node& canvas =
            Canvas(Layer::Overlay, kit::kToastOrder - 30).Named("CanvasBanner").Spawn(TheWorld().ActiveScene());
        // The strip is spawned first because its BannerAds component is then fetched from the node
        // to be given its height.
        Node& strip = Fill(base::kWhite).Dock(anchor::kBottom).StretchX().template With<BannerAds>().Spawn(canvas);
        strip.Get<BannerAds>()->SetBannerHeight(bannerHeight(TheWorld().GetViewport().PixelsPerCanvas()));
    }

    void NotifyNotReady() override {
        if (const auto toasts = Pool::Find<ToastGroup>()) {
            if (const auto notify = toasts->Notify()) notify->ShowAdsNotReady();
        }
    }
};

}  // namespace

void OfferAdPlaceholders() {
    // A function-local static is built on the first call only, so repeated calls offer the same
    // object.
    static AdPlaceholders placeholders;
    Offer<AdScreens>(placeholders);
}

}  // namespace Kavri
