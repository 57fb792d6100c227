/*
 * Builds the welcome dialog and wires its button, which reports the click and then runs the
 * callback given to ShowWithCallBack.
 */
#include "ui/popups/PopupFirstOpen.h"

#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout PopupFirstOpen::Build() {
    return kit::Dialog("Welcome!",
                       Column({.spacing = 44},
                              kit::Panel(kit::Surface::Night, {kit::kContentWidth, 560})
                                  .Children(kit::Sparkles({660, 480}), Picture("loading/tubes").At(0, 70).Scale(0.6f),
                                            Picture("loading/logo").At(0, -160).Scale(0.56f)),
                              kit::BodyText("Pour the colors from tube to tube until each one holds just one!"),
                              kit::TextButton("Continue", kit::Hue::Green, kit::kWideButtonSize).Bind(btnContinue)));
}

void PopupFirstOpen::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnContinue, [this] {
        Services()->PushEvent(TrackingEvent::ClickButton("continue_before_ATT"));
        // The callback is kept after the call, so another press while the popup is still up runs
        // it again. The copy lets it replace the stored one while it runs.
        if (const Action action = callback) action();
    });
}

void PopupFirstOpen::ShowWithCallBack(Action onContinue) {
    Show();
    // The button looks the callback up when pressed, so it can be stored after Show.
    callback = std::move(onContinue);
}

}  // namespace Kavri
