// The interstitial after a won level.
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "services/ads/AdsController.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

// The gate and the cooldown change together: version 5 takes both from the continue placement,
// other versions take the general pair. The callback goes through Bound with this group because it
// raises a member.
void GamePlayGroup::ShowSfaAfterWinLevel() {
    const bool byPlacement = Game().isSFAver == 5;
    const bool isAllowed = byPlacement ? AdsController::isCanShowFullAdsContinue() : AdsController::isCanShowFullAds();
    if (!isAllowed) return;
    const float coolDown = byPlacement ? Game().timeDelayFullAdsContinue() : Game().timeDelayFullAds();
    Services()->ShowFullAdsWithTime(coolDown, "continue", {}, Bound(this, [this] { ++timeShowInter; }));
}

}  // namespace Kavri
