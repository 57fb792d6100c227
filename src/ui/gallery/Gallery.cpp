/*
 * Shows one sample at a time in the running game. Open starts Present, which waits for a steady
 * scene, takes down the sample before, prepares the player's record, has Enter change the scene
 * and then shows the sample. Popups are cleared twice, since the scene that was just entered may
 * open some of its own. m_TakeDown carries a sample's cleanup over to the next one.
 */
#include "ui/gallery/Gallery.h"

#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/SceneController.h"
#include "ui/kit/Kit.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

namespace {

constexpr int kSampleLevel = 27;
constexpr float kSettleSeconds = 1.5f;
constexpr int kExhibitOrder = 500;

// Marks the canvases that Exhibit spawns, so that ClearAway can find them.
class Exhibition : public Component {};

void ClearAway() {
    for (const Ref<Exhibition>& old : FindAll<Exhibition>()) old->GetNode().Destroy();
    // Without Hide, no close callback runs, so no chain of popups goes on to its next one.
    for (const Ref<BasePopup>& popup : FindAll<BasePopup>()) {
        if (popup) popup->SetActive(false);
    }
}

bool IsSceneSteady() {
    // With no scene controller yet the answer is no, so the waits go on through the start-up.
    const Ref<SceneController> scenes = _BaseBehaviour::Scene();
    return scenes && !scenes->IsSwitching();
}

Routine SwitchBy(std::string_view event) {
    EventController::RaiseEvent(event);
    // Leaves a frame for the switch to begin; asked at once, IsSceneSteady could still be
    // answering for the old scene.
    co_await NextFrame();
    co_await Until(&IsSceneSteady);
}

}  // namespace

const Sample* Gallery::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Samples, name, &Sample::name);
    return found == m_Samples.end() ? nullptr : &*found;
}

RoutineHandle Gallery::Open(const Sample& sample) {
    // An unfinished Present would otherwise go on changing scenes under the new one.
    StopAllRoutines();
    return StartRoutine(Present(sample));
}

// The sample is taken by value because the routine outlives the call that starts it.
Routine Gallery::Present(Sample sample) {
    co_await Until(&IsSceneSteady);
    // The start-up is let open its own first scene.
    if (Scene()->CurrentScene.empty()) co_await RealSeconds(kSettleSeconds);
    // The member is emptied before the call, so a cleanup runs once even if this routine is
    // stopped at a later wait.
    if (const Action takeDown = std::exchange(m_TakeDown, {})) takeDown();
    ClearAway();
    // Set before prepare runs, so that a sample can choose another level.
    PlayerData().level = kSampleLevel;
    if (sample.prepare) sample.prepare();
    co_await Enter(sample.stage);
    ClearAway();
    if (sample.show) sample.show();
    m_TakeDown = sample.takeDown;
    co_await RealSeconds(sample.seconds);
}

Routine Gallery::Enter(Stage stage) {
    // By way of the other scene, so that nothing is left of the sample before.
    const bool isHome = stage == Stage::Home;
    // For a Home sample while Home is showing, this goes to the level scene first, and the event
    // below then leads back.
    if (Scene()->CurrentScene == (isHome ? SceneController::kHomeScene : SceneController::kLevelScene)) {
        Scene()->RunWithScene(isHome ? SceneController::kLevelScene : SceneController::kHomeScene, [] {});
        co_await Until(&IsSceneSteady);
    }
    co_await SwitchBy(isHome ? EventList::GamePlay::GO_MAIN : EventList::GamePlay::NEW_GAME);
    co_await RealSeconds(kSettleSeconds);
}

void Gallery::Exhibit(Layout layout) {
    Canvas(Layer::Popup, kExhibitOrder)
        .Named("Exhibition")
        .With<Exhibition>()
        .Children(kit::NightSky(), layout)
        .Spawn();
}

}  // namespace Kavri
