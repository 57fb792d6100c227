/*
 * Ties the endless portal to the game's flow. A win that makes the portal available opens the
 * first window and sets a saved flag; that flag sends the player home, where ShowPortal clears it
 * and shows the popup. The icon and the controller are made here too, and other parts reach the
 * controller through Controllers.
 */
#include "home/endless_portal/EndlessPortalFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/framework/EventList.h"
#include "core/record/RecordParts.h"
#include "home/endless_portal/EndlessPortalController.h"
#include "home/endless_portal/EndlessPortalRecord.h"
#include "home/endless_portal/PopupEndlessPortal.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

void AddEndlessPortalSamples(Samples& samples);

using EndlessPortal::EndlessPortalController;

engine::Routine EndlessPortalFeature::ShowPortal(std::shared_ptr<HomePass> pass) {
    EndlessPortalRecord& portal = PlayerPart<EndlessPortalRecord>();
    const Ref<PopupEndlessPortal> popup = Screen<PopupEndlessPortal>();
    if (!portal.autoShowPopupEndlessPortal || !popup) co_return;
    // Its raising action runs when the popup hides, or at once when the popup has nothing to show.
    const HomeSignal closed;
    popup->ShowWithAfterCheck(closed.Raise());
    // Cleared even if the popup did not open, so the portal asks for home once and not after every
    // level.
    portal.autoShowPopupEndlessPortal = false;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (!popup->IsShow()) co_return;
    pass->Shows();
    // Holds the home chain at this step until the popup is closed.
    co_await closed.Raised();
}

void EndlessPortalFeature::BuildHomeIcons(HomeIcons& icons) {
    // Hidden until CheckHomeIcons finds the portal available.
    icons.right.push_back(Make<EndlessPortalHomeIcon>().Inactive().Bind(homeIcon));
}

void EndlessPortalFeature::CheckHomeIcons(Node& /*home*/) {
    if (homeIcon) homeIcon->CheckState();
}

void EndlessPortalFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("endless portal", ShowPortal, [] { return std::vector<Ref<ScreenUI>>{Screen<PopupEndlessPortal>()}; });
}

void EndlessPortalFeature::OnLevelStart() {
    // The popup lasts the whole run: a level started from under it takes it away.
    if (const Ref<PopupEndlessPortal> popup = Screen<PopupEndlessPortal>(); popup && popup->IsShow()) popup->Hide();
}

void EndlessPortalFeature::OnGameOver(bool isVictory) {
    // The first window opens after the win that makes the portal available, and shows itself at home.
    const Ref<EndlessPortalController> controller = Controllers::Get<EndlessPortalController>();
    EndlessPortalRecord& portal = PlayerPart<EndlessPortalRecord>();
    if (!isVictory || !controller || !controller->IsAvailable() || portal.startedEndlessPortalFirstTime) return;
    // Both flags are set before StartEvent, which raises SAVE_DATA, so that they are in the record
    // by then. Its `true` skips the summary, as no window came before.
    portal.autoShowPopupEndlessPortal = true;
    portal.startedEndlessPortalFirstTime = true;
    controller->StartEvent(true);
}

bool EndlessPortalFeature::IsNeedToGoHome() {
    return PlayerPart<EndlessPortalRecord>().autoShowPopupEndlessPortal;
}

void EndlessPortalFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<EndlessPortalController>());
}

void EndlessPortalFeature::AddSamples(std::vector<Sample>& samples) {
    AddEndlessPortalSamples(samples);
}

}  // namespace Kavri
