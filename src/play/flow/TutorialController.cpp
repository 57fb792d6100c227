/*
 * Links raised events to waiting coroutines: a routine registers a wait under an event's name and
 * suspends on it, and the next raise of that name releases it. The second wait is registered only
 * after the first is released, so the second event has no effect if it comes early.
 */
#include "play/flow/TutorialController.h"

#include "core/Kavri.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"

namespace Kavri {

void TutorialController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::GamePlay::NEW_GAME) OnNewGame();
    const auto waiting = m_DictYieldWait.find(gameEvent);
    if (waiting == m_DictYieldWait.end()) return;
    waiting->second->isKeepWaiting = false;
    // Last, because the erase invalidates `waiting`.
    m_DictYieldWait.erase(waiting);
}

void TutorialController::OnNewGame() {
    if (PlayerData().level < kLevelTemplateTutorial) StartRoutine(IEnumTemplateTutorial());
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(std::string_view gameEvent) {
    auto wait = std::make_shared<EventYieldWait>();
    m_DictYieldWait[std::string(gameEvent)] = wait;
    return wait;
}

Routine TutorialController::IEnumTemplateTutorial() {
    // Each wait is held here, so that a later routine replacing the map's entry leaves this one waiting.
    const std::shared_ptr<EventYieldWait> first = WaitForEvent(kGameEvent1);
    co_await first->Released();
    const std::shared_ptr<EventYieldWait> second = WaitForEvent(kGameEvent2);
    co_await second->Released();
}

}  // namespace Kavri
