#include "core/scenes/SceneController.h"

#include "core/framework/EventList.h"
#include "platform/Memory.h"

namespace Kavri {
namespace {

std::optional<std::string_view> SceneNeededBy(std::string_view eventName) {
    if (eventName == EventList::GamePlay::GO_MAIN) return SceneController::kHomeScene;
    if (eventName == EventList::GamePlay::NEW_GAME) return SceneController::kLevelScene;
    return std::nullopt;
}

/// A cover fades in in a fifth of a second; one held by a paused clock is not waited for longer than this.
constexpr int kMostFramesForCover = 30;

void Deliver(std::string_view eventName, const EventParam& param, const Action& tellControllers) {
    if (tellControllers) tellControllers();
    EventRx<EventParam>::SendEvent(eventName, param);
}

}  // namespace

void SceneController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::NONE) LogInfo("event none");
}

void SceneController::SendEvent(std::string_view eventName, const EventParam& param, Action onLoadSceneDone) {
    const auto sceneName = SceneNeededBy(eventName);
    if (!sceneName) return Deliver(eventName, param, onLoadSceneDone);
    RunWithScene(*sceneName, [name = std::string(eventName), param, onLoadSceneDone = std::move(onLoadSceneDone)] {
        Deliver(name, param, onLoadSceneDone);
    });
}

void SceneController::SendEvent(float delayTime, std::string_view eventName, const EventParam& param,
                                Action onLoadSceneDone) {
    const auto send = [this, name = std::string(eventName), param, onLoadSceneDone = std::move(onLoadSceneDone)] {
        SendEvent(name, param, onLoadSceneDone);
    };
    After(this, delayTime, send).RealTime();
}

void SceneController::RunWithScene(std::string_view sceneName, Action action) {
    Request request{std::string(sceneName), std::move(action)};
    if (m_IsSwitching) {
        m_Waiting.push_back(std::move(request));
    } else if (sceneName == CurrentScene) {
        Guarded(request.action);
    } else {
        StartRoutine(Switch(std::move(request)));
    }
}

Routine SceneController::Switch(Request request) {
    m_IsSwitching = true;
    // Whoever asked for the switch usually lives in the old scene, and is let finish.
    co_await NextFrame();
    // The cover that hides a switch may still be fading in when the switch is asked for. The old scene goes only once
    // the cover stands whole over it, so that nothing of the new one shows through.
    for (int frame = 0; frame < kMostFramesForCover && IsCoverComingUp(); ++frame) co_await NextFrame();
    if (!CurrentScene.empty()) {
        TheWorld().UnloadScene(CurrentScene);
        co_await NextFrame();
        // The old scene was freed at the end of the frame before; what the allocator keeps of it goes back to the
        // system in a frame of its own, under the cover, since the next one fills the new scene.
        platform::ReleaseFreedMemory();
        co_await NextFrame();
    }
    Guarded([&] { BringIn(request.sceneName); });
    EventController::RaiseEvent(EventList::GamePlay::SETUP_NEW_SCENE);

    // By then the new scene's objects have started, and so have subscribed.
    co_await EndOfFrame();
    m_IsSwitching = false;
    Guarded(request.action);
    ServeWaitingRequests();
}

void SceneController::BringIn(const std::string& sceneName) {
    CurrentScene = sceneName;
    // The scene is active before it is filled, so that what its objects spawn as they are created goes with it.
    Node& scene = TheWorld().LoadScene(sceneName, nullptr);
    TheWorld().SetActiveScene(scene);
    m_Scenes.at(sceneName)().Spawn(scene);

    for (const Ref<IGroup>& group : scene.GetAllInChildren<IGroup>()) group->LocateGroup();
    // The world announced the scene while it was still empty; its screens listen for the filled one.
    TheWorld().sceneLoaded.Emit(sceneName);
    if (m_Screens.afterSceneFilled) m_Screens.afterSceneFilled();
}

void SceneController::ServeWaitingRequests() {
    while (!m_IsSwitching && !m_Waiting.empty()) {
        Request next = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        RunWithScene(next.sceneName, std::move(next.action));
    }
}

}  // namespace Kavri
