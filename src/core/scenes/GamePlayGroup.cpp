/*
 * Announces a won level as a bus event and measures the time passed since timeOpenApp.
 */
#include "core/scenes/GamePlayGroup.h"

#include "core/Kavri.h"
#include "core/framework/EventList.h"

namespace Kavri {

void GamePlayGroup::SetFinishPlay() {
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

TimeSpan GamePlayGroup::timeFromOpenApp() const {
    return Time::Now() - timeOpenApp;
}

}  // namespace Kavri
