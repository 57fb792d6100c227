#pragma once

#include <map>
#include <string>

#include "core/framework/BaseController.h"
#include "core/framework/EventRx.h"

namespace Kavri {

/// Runs a template routine for new players at each new game below level 2: it waits for two named events in turn,
/// the pattern by which a guided first level can be scripted. Nothing raises those two yet, so it only waits.
class TutorialController : public BaseController {
public:
    static constexpr std::string_view kGameEvent1 = "EventList.GamePlay.GAME_EVENT_1";
    static constexpr std::string_view kGameEvent2 = "EventList.GamePlay.GAME_EVENT_2";
    static constexpr int kLevelTemplateTutorial = 2;

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void OnNewGame();
    /// Replaces an earlier wait for the same name.
    std::shared_ptr<EventYieldWait> WaitForEvent(std::string_view gameEvent);
    int WaitingCount() const { return static_cast<int>(m_DictYieldWait.size()); }

private:
    Routine IEnumTemplateTutorial();

    std::map<std::string, std::shared_ptr<EventYieldWait>, std::less<>> m_DictYieldWait;
};

}  // namespace Kavri
