#pragma once

#include <deque>
#include <map>

#include "core/Kavri.h"

namespace Kavri {

/// Keeps one content scene, home or level, beside the scene "Service". Every bus event passes through it, and one that
/// needs the other scene is held back until that has been brought in.
class SceneController : public BaseController {
public:
    static constexpr std::string_view kHomeScene = "Main";
    static constexpr std::string_view kLevelScene = "Game";

    /// What each scene is made of, by name.
    using Scenes = std::map<std::string_view, std::function<Layout()>>;

    /// What a switch asks of the screens, which lie above the core. Either may be empty.
    struct SwitchScreens {
        /// Whether the cover that hides a switch is still fading in: the old scene waits for it.
        std::function<bool()> isCoverComingUp;
        /// Once the new scene is filled and announced, after the scene's own listeners.
        std::function<void()> afterSceneFilled;
    };

    explicit SceneController(Scenes scenes, SwitchScreens screens = {})
        : m_Scenes(std::move(scenes)), m_Screens(std::move(screens)) {}

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// Runs `onLoadSceneDone`, then tells the event's subscribers, both in the scene that the event needs.
    void SendEvent(std::string_view eventName, const EventParam& param, Action onLoadSceneDone);
    /// The delay is in real time.
    void SendEvent(float delayTime, std::string_view eventName, const EventParam& param, Action onLoadSceneDone);
    /// At once if the scene is the current one. During a switch, requests wait their turn.
    void RunWithScene(std::string_view sceneName, Action action);

    bool IsSwitching() const { return m_IsSwitching; }

    /// Empty until the first switch.
    std::string CurrentScene;

private:
    struct Request {
        std::string sceneName;
        Action action;
    };

    Routine Switch(Request request);
    void BringIn(const std::string& sceneName);
    void ServeWaitingRequests();

    bool IsCoverComingUp() const { return m_Screens.isCoverComingUp && m_Screens.isCoverComingUp(); }

    Scenes m_Scenes;
    SwitchScreens m_Screens;
    std::deque<Request> m_Waiting;
    bool m_IsSwitching = false;
};

}  // namespace Kavri
