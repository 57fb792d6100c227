/*
 * Joins the card collection to the rest of the game: the home screen's steps and tab, the saved
 * record, the cheat panel and the features that give cards as rewards. The work itself is done by
 * CollectionController, which is looked up when needed and may be absent. Granting has two stages:
 * GrantCards draws and records at once, and the function it returns shows the packs later. Packs
 * left unseen are picked up by the two home steps, which hold the visit until the popup closes.
 */
#include "collection/CollectionFeature.h"

#include "collection/CollectionCheatCode.h"
#include "collection/CollectionController.h"
#include "collection/PopupCollection.h"
#include "core/feature/HomeChain.h"
#include "core/feature/Offered.h"
#include "core/framework/Controllers.h"
#include "core/state/Game.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

void AddCollectionSamples(Samples& samples);

namespace {

Ref<CollectionController> Controller() {
    return Controllers::Get<CollectionController>();
}

/// Waits while `offer` shows packs, when it does.
Routine OpenPacksStep(std::shared_ptr<HomePass> pass, bool (CollectionController::*offer)(const Action&)) {
    const Ref<CollectionController> controller = Controller();
    if (!controller) co_return;
    const HomeSignal closed;
    // False means that nothing was opened and the callback will not come, so the step must end
    // here and not wait for it.
    if (!((*controller).*offer)(closed.Raise())) co_return;
    pass->Shows();
    co_await closed.Raised();
}

}  // namespace

CollectionFeature::CollectionFeature() {
    Offer<CardGrants>(*this);
}

Routine CollectionFeature::OpenKeptPacks(std::shared_ptr<HomePass> pass) {
    return OpenPacksStep(std::move(pass), &CollectionController::TryAutoShowOpenCardPopup);
}

Routine CollectionFeature::OpenUnopenedPacks(std::shared_ptr<HomePass> pass) {
    return OpenPacksStep(std::move(pass), &CollectionController::TryShowUnopenedCardPopup);
}

void CollectionFeature::AddHomeSteps(HomeSteps& steps) {
    // The two steps read separate lists: packs whose opening never ended, and packs kept while the
    // collection was locked.
    steps.Add("unopened cards", OpenUnopenedPacks);
    steps.Add("collection cards", OpenKeptPacks);
}

std::optional<Layout> CollectionFeature::BuildTabPanel(TabType tab) {
    if (tab != TabType::Collection) return std::nullopt;
    return Make<PopupCollection>().Stretch().Named("Collection");
}

void CollectionFeature::OnTabChosen(TabType tab, ScreenUI& /*home*/) {
    if (tab != TabType::Collection) return;
    const Ref<CollectionController> controller = Controller();
    if (!controller) return;
    IDataExt::Services()->PushEvent(TrackingEvent::ClickButton("collection"));
    controller->TrackJoinCollectionFirstTime();
}

bool CollectionFeature::IsTabDue(TabType tab, bool isRaised) {
    if (tab != TabType::Collection) return false;
    const Ref<CollectionController> controller = Controller();
    // Asked before the tab's state, so the flag below is set only when a badge was really due.
    if (!controller || !controller->CheckShowDotNoti()) return false;
    // Seen while chosen, the badge gives way to the marks of new cards and albums to claim.
    if (!isRaised) return true;
    CollectionController::collectionSaveData().wasShowNotiInHome = true;
    return false;
}

void CollectionFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    CollectionCheatCode::AddCheatCode(panel);
}

void CollectionFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<CollectionController>());
}

void CollectionFeature::AddSaveObjects(DataController& data) {
    CollectionController::LoadRecord(data);
}

}  // namespace Kavri

namespace Kavri {

void CollectionFeature::AddSamples(std::vector<Sample>& samples) {
    AddCollectionSamples(samples);
}

std::optional<std::function<void(Action)>> CollectionFeature::GrantCards(int amount, std::string_view source) {
    const Ref<CollectionController> controller = Controller();
    if (!controller) return std::nullopt;
    // Drawn and recorded now, with their duplicates' gold; shown when the reward is.
    std::vector<OpenCardSessionData> sessions = controller->PrepareGetCardSessionDatas(amount, std::string(source));
    // The function owns its packs, so it can run long after the grant. It looks the controller up
    // again, and still runs the callback when there is none.
    return [sessions = std::move(sessions)](Action done) {
        const Ref<CollectionController> shower = Controller();
        if (!shower) {
            if (done) done();
            return;
        }
        shower->ShowPreparedOpenCardPopup(sessions, done);
    };
}

bool CollectionFeature::FlyCardsToLockedFeature(int count, Ref<Node> from, const Action& done) {
    const Ref<CollectionController> controller = Controller();
    // On false the cards have not flown and the callback is still the caller's to run.
    return controller && controller->TryShowLockedCollectionFx(count, std::move(from), done);
}

}  // namespace Kavri
