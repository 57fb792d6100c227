#include "core/scenes/UIController.h"

namespace Kavri {

void UIController::OnEventRaise(std::string_view gameEvent, [[maybe_unused]] const EventParam& param) {
    if (gameEvent == EventList::GamePlay::NEW_GAME) {
        // TODO(wire flow): on Locator::UIInGamePlay()->ScreenInGame(): if (param.p0.AsBool()) ShowWithAnimation(true);
        // then always CheckStarAvailability().
    } else if (gameEvent == EventList::GamePlay::ON_REMOTE_CONFIG_LOADED) {
        // TODO(wire home): if (auto home = Locator::UIHome()) home->ScreenMain()->UpdateUIAfterLoadRemoteConfig();
    }
}

}  // namespace Kavri
