/*
 * Lays out the question as a picture, a text and two buttons, and binds the buttons to the fields
 * that OnCreate connects to the answers.
 */
#include "home/shop/PopupAskSFA.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout PopupAskSFA::Build() {
    return kit::Dialog(
        "Quick Question",
        Column({.spacing = 44}, kit::Spotlight("icons/no_ads", 380),
               kit::BodyText("Short ads keep the game free. Play on with them, or remove them for good?", 3),
               Row({.spacing = 40}, kit::AdButton("With ads").Named("WithAds").Bind(optHasAds),
                   kit::TextButton("No ads", kit::Hue::Green).Named("NoAds").Bind(optNoAds))));
}

}  // namespace Kavri
