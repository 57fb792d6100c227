#include "app/UIController.h"

#include "core/framework/EventList.h"
#include "home/main/ScreenMain.h"
#include "play/screens/ScreenInGame.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

void UIController::OnEventRaise(std::string_view gameEvent, [[maybe_unused]] const EventParam& param) {
    if (gameEvent == EventList::GamePlay::NEW_GAME) {
        if (const auto screen = Screen<ScreenInGame>()) {
            if (param.p0.AsBool()) screen->ShowWithAnimation(true);
            screen->CheckStarAvailability();
        }
    } else if (gameEvent == EventList::GamePlay::ON_REMOTE_CONFIG_LOADED) {
        // Switches that the fresh values changed show on the home screen, when it is loaded.
        if (!Screen<UIHome>()) return;
        if (const auto home = Screen<ScreenMain>()) home->UpdateUIAfterLoadRemoteConfig();
    }
}

}  // namespace Kavri
