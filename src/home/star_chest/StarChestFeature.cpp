/*
 * Ties the star chest to the rest of the game: its home icon, its step in the home screen's chain,
 * and the stars won and lost in a level. Tube events change the record through the controller, and
 * the level screen's counter is then redrawn from the record. Full chests are not opened during
 * play; IsNeedToGoHome reports them, and the home step opens them. The controller is looked up at
 * each use and may be absent, in which case nothing is earned or claimed.
 */
#include "home/star_chest/StarChestFeature.h"

#include "core/feature/HomeChain.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/main/ScreenMain.h"
#include "home/star_chest/PopupRewardItem_StarChestVariant.h"
#include "home/star_chest/PopupStarChest.h"
#include "home/star_chest/StarChestController.h"
#include "home/star_chest/StarChestRecord.h"
#include "play/screens/ScreenInGame.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {
void AddStarChestSamples(Samples& samples);
}

namespace Kavri::StarChest {

namespace {

bool HasChestToClaim() {
    const Ref<StarChestController> chest = Controllers::Get<StarChestController>();
    return chest && chest->HasAvailableChestToClaim();
}

}  // namespace

// The pass is taken by value, so the routine's own share keeps it alive while it waits for the
// popup.
engine::Routine StarChestFeature::OpenFullChests(std::shared_ptr<HomePass> pass) {
    const Ref<PopupStarChest> popup = Screen<PopupStarChest>();
    if (!popup || !HasChestToClaim()) co_return;
    // Called only once a chest is known to be full; the early return above leaves the pass
    // untouched.
    pass->Shows();
    co_await popup->OpenFullChests();
    // The claim has spent stars and moved on to another chest, so the icon's numbers are out of
    // date. The icon may be gone after the wait, hence the check.
    if (starChestHomeIcon) starChestHomeIcon->CheckState();
}

void StarChestFeature::BuildHomeIcons(HomeIcons& icons) {
    // Starts hidden; CheckState shows it once the chest is available.
    icons.right.push_back(Make<StarChestHomeIcon>().Inactive().Bind(starChestHomeIcon));
}

void StarChestFeature::CheckHomeIcons(Node& /*home*/) {
    if (starChestHomeIcon) starChestHomeIcon->CheckState();
}

void StarChestFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add(
        "star chest", [this](std::shared_ptr<HomePass> pass) { return OpenFullChests(std::move(pass)); },
        [] {
            // The step uses two screens in turn: the progress popup hides before the reveal
            // appears, so both are listed.
            return std::vector<Ref<ScreenUI>>{Screen<PopupStarChest>(), Screen<PopupRewardItem_StarChestVariant>()};
        });
}

bool StarChestFeature::IsNeedToGoHome() {
    // A chest that can be claimed is opened at home.
    return HasChestToClaim();
}

bool StarChestFeature::OnTubeCompleted() {
    const Ref<StarChestController> chest = Controllers::Get<StarChestController>();
    // The star is in the record at once, while the counter on screen is redrawn later, by
    // OnTubeRewardLanded. False means that no star was earned.
    return chest && chest->EarnStar(1);
}

void StarChestFeature::OnTubeRewardLanded() {
    if (const Ref<ScreenInGame> screen = Screen<ScreenInGame>())
        screen->RefreshStar(PlayerPart<StarChestRecord>().star, true);
}

void StarChestFeature::OnTubeUndone() {
    const Ref<StarChestController> chest = Controllers::Get<StarChestController>();
    // When no star was taken back, the counter has nothing new to show.
    if (!chest || !chest->ReturnStar(1)) return;
    if (const Ref<ScreenInGame> screen = Screen<ScreenInGame>())
        screen->RefreshStar(PlayerPart<StarChestRecord>().star, false);
}

void StarChestFeature::OnLevelScreenShown(ScreenInGame& screen) {
    // The counter of stars shows while chests can be earned, and never in the daily challenge.
    const Ref<StarChestController> chest = Controllers::Get<StarChestController>();
    const bool isShown = chest && chest->IsAvailable() && !IDataExt::Game().IsDailyChallenge();
    if (screen.objStar) screen.objStar->SetActive(isShown);
    if (isShown) screen.RefreshStar(PlayerPart<StarChestRecord>().star, false);
}

void StarChestFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<StarChestController>());
}

void StarChestFeature::AddSamples(std::vector<Sample>& samples) {
    AddStarChestSamples(samples);
}

}  // namespace Kavri::StarChest
