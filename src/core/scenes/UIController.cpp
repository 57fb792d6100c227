/*
 * Refreshes the in-game screen when a new game is announced.
 */
#include "core/scenes/UIController.h"

#include "play/screens/ScreenInGame.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

void UIController::OnEventRaise(std::string_view gameEvent, [[maybe_unused]] const EventParam& param) {
    if (gameEvent == EventList::GamePlay::NEW_GAME) {
        // The lookup may yield no screen, and the event then changes nothing here.
        if (const auto screen = UIInGamePlay::ScreenInGame()) {
            // p0 decides only the animated showing; the star check runs either way.
            if (param.p0.AsBool()) screen->ShowWithAnimation(true);
            screen->CheckStarAvailability();
        }
    } else if (gameEvent == EventList::GamePlay::ON_REMOTE_CONFIG_LOADED) {
        // TODO(wire home): if (auto home = Locator::UIHome()) home->ScreenMain()->UpdateUIAfterLoadRemoteConfig();
    }
}

}  // namespace Kavri
