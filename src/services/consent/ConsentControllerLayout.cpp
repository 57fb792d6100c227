/*
 * Lays out the consent screen and binds its nodes to the members that the controller later
 * switches and subscribes to.
 */
#include "services/consent/ConsentController.h"
#include "ui/kit/Kit.h"

namespace Kavri {

// The canvas and the panel start inactive: StartGetConsent turns on the canvas with the loading
// icon, and ShowPanel swaps the icon for the panel. Each Bind fills a member that the controller
// relies on, so keep them when rearranging. The stretched group blocks the pointer, which keeps
// taps from what lies beneath.
Layout ConsentController::Build() {
    Layout panel = kit::Frame(
        "Your Privacy",
        Column(
            {.spacing = 44}, kit::Spotlight("icons/shield", 300),
            kit::BodyText("We use your data to show ads and to improve the game. Read how in our privacy policy.", 3),
            Row({.spacing = 40}, kit::TextButton("Privacy", kit::Hue::Violet).Bind(btnConsentURL),
                kit::TextButton("Accept", kit::Hue::Green).Bind(btnAccept))));
    // The controller's own node stays active, so that the dispatcher finds it; its canvas shows while it asks.
    return Group(Canvas(Layer::Overlay, kit::kCoverOrder + 100)
                     .Inactive()
                     .Bind(canvasConsent)
                     .Children(Group(kit::NightSky(), Picture("loading/logo").At(0, 780).Scale(0.5f),
                                     kit::Icon("icons/retry", 140).At(0, -600).Bind(loadingObj),
                                     kit::AsPanel(std::move(panel)).Inactive().Bind(panelConsent))
                                   .Stretch()
                                   .BlocksPointer()));
}

}  // namespace Kavri
