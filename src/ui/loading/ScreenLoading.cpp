/*
 * Raises and lowers the cover over a change of scene, and holds the first scene until the level
 * package is loaded. ShowLoading switches the banner off, fills the bar and schedules the
 * callback, and Hide brings the banner back. Hide works only once canHide is set, which OnCreate
 * does at once if the package is already loaded, or else in its load callback.
 */
#include "ui/loading/ScreenLoading.h"

#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "services/ads/AdsController.h"
#include "services/assets/EncryptedAssetModule.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

/// The bar is still moving when the callback comes.
constexpr float kBarOverrun = 0.1f;
constexpr float kLogoSeconds = 0.5f;

}  // namespace

void ScreenLoading::OnCreate() {
    BasePopup::OnCreate();
    canHide = EncryptedAssetModule::IsLoaded();
    if (canHide) return;
    EncryptedAssetModule::LoadPackage(*this, [this] {
        canHide = true;
        // A Hide that came before this point did nothing and left no trace, so the cover has to
        // take itself down here.
        if (IsShow()) Hide();
    });
}

void ScreenLoading::ShowLoading(float timeShow, bool isMainLoading, bool isHaveAnimShow, Action loadingDoneCallback) {
    ShowBanner(false);
    isHaveAnim = isHaveAnimShow;
    Show();
    mainBG->SetActive(isMainLoading);
    BG2->SetActive(!isMainLoading);

    KillTweens(m_Progress);
    m_Progress->fillAmount = 0;
    Tween(m_Progress).FillTo(1, timeShow + kBarOverrun);
    if (loadingDoneCallback) After(this, timeShow, std::move(loadingDoneCallback)).RealTime();
}

void ScreenLoading::Hide() {
    if (!canHide) return;
    BasePopup::Hide();
    ShowBanner(true);
}

void ScreenLoading::ShowBanner(bool isShown) {
    if (!Game().isHaveBannerAds) return;
    // With isNoAds set the banner stays off even when Hide asks for it back.
    Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, isShown && !PlayerData().isNoAds);
    AdsController::UpdateWhiteBannerSize(!isShown, false);
}

void LoadingStartGame::OnStart() {
    After(this, kLogoSeconds, [this] {
        if (EncryptedAssetModule::IsLoaded()) return RunOnce(m_OnReady);
        EncryptedAssetModule::LoadPackage(*this, [this] { RunOnce(m_OnReady); });
    }).RealTime();
}

}  // namespace Kavri
