// The groups of the two content scenes, which make room for the banner as they start.
#include "ui/screen/UIHome.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

void UIHome::OnStart() {
    ScreenGroup::OnStart();
    // TODO(wire ads): AdsController::UpdateWhiteBannerSize(false, false).
}

void UIInGamePlay::OnStart() {
    ScreenGroup::OnStart();
    // TODO(wire ads): AdsController::UpdateWhiteBannerSize(false, true).
}

}  // namespace Kavri
