/*
 * Lays out the event's small green dialogs and answers their buttons. Each Build returns a dialog
 * around a picture and a line of text, and binds the controls to members. Where a popup has a
 * button of its own, OnCreate runs the base popup's setup and then attaches the handler to that
 * bound member. The handlers reach the rest of the game mostly by raising events: a watched ad
 * raises GET_DOUBLE_TICKETS, and the play button raises NEW_GAME.
 */
#include "egg_craze/EggCrazePopups.h"

#include <optional>

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "egg_craze/EggCrazeEvents.h"
#include "egg_craze/PopupEggCraze.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"

namespace Kavri {

namespace {

constexpr float kPlayCoverSeconds = 0.5f;
constexpr kit::DialogLook kEgg{.ribbon = kit::Hue::Green};

/// A picture of the event over its rays, and a line under it; a tag on the picture where there is one.
Layout Feature(Sprite picture, Layout text, std::optional<Layout> tag = std::nullopt) {
    Layout spot = Group(kit::Rays(560), kit::Spotlight(picture, 360)).Size(kit::kContentWidth, 400);
    if (tag) spot.Children(std::move(*tag).At(150, 130));
    return Column({.spacing = 36}, std::move(spot), std::move(text));
}

}  // namespace

Layout PopupDoubleTickets::Build() {
    return kit::Dialog(
        "Double Tickets", btnClose,
        Column({.spacing = 40},
               Feature("egg_craze/ticket",
                       kit::BodyText("Watch a video: for one hour, every win pays twice the tickets!", 2),
                       kit::Tag("x2", kit::Hue::Red, {150, 80})),
               kit::AdButton("Watch").Named("Watch").Bind(btnWatchAds)),
        kEgg);
}

Layout PopupGetTickets::Build() {
    return kit::Dialog(
        "Out of Tickets", btnClose,
        Column({.spacing = 40}, Feature("egg_craze/ticket", kit::BodyText("Win levels to get more tickets!")),
               kit::TextButton("Play").Bind(btnPlayGame)),
        kEgg);
}

Layout PopupEarlyAccess::Build() {
    return kit::Dialog("Egg Craze", btnClose,
                       Column({.spacing = 40},
                              Feature("egg_craze/icon", kit::BodyText("The Egg Craze event is coming your way! Keep "
                                                                      "winning levels to unlock it.",
                                                                      3)),
                              kit::TextButton("OK").Bind(btnConfirm)),
                       kEgg);
}

Layout PopupEggCrazeHomeTutorial::Build() {
    return kit::Dialog(
        "Egg Craze", btnClose,
        Column({.spacing = 30},
               Feature("egg_craze/icon", kit::BodyText("A new event! Guess the hidden order of the balls "
                                                       "to fill the baskets with rewards.",
                                                       3)),
               kit::Note("Tap the event's button to join!")),
        kEgg);
}

void PopupDoubleTickets::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnWatchAds, [this] { OnClickWatchAds(); });
}

void PopupDoubleTickets::OnClickWatchAds() {
    // Closing the popup, the tracking and the event all sit in the callback, so the tap by itself
    // neither closes the popup nor turns the double tickets on.
    Services()->ShowRewardAds(
        [this] {
            Services()->PushEvent(TrackingEvent::SRApostition("x2_ticket_soccer"));
            Hide();
            EventController::RaiseEvent(EventList::EggCraze::GET_DOUBLE_TICKETS);
        },
        {}, true);
}

void PopupGetTickets::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnPlayGame, [this] { OnClickPlayGame(); });
}

void PopupGetTickets::OnClickPlayGame() {
    // Tested before anything is hidden: when the player may not play, the tap is dropped and this
    // popup stays open.
    if (!PlayerData().hybridData.isCanPlayWithLife()) return;
    Hide();
    // The event's popup goes at once, as the level comes up under the cover at once: left over the level, its
    // taps would open this one there, whose play would raise a cover that nothing takes down.
    if (const Ref<PopupEggCraze> popup = Screen<PopupEggCraze>()) popup->Hide();
    // The cover goes up before the mode is changed and the level is asked for, so that the switch
    // happens behind it.
    Screen<ScreenLoading>()->ShowLoading(kPlayCoverSeconds, false, true);
    // Set before NEW_GAME is raised, so that a listener which reads the mode finds Normal already.
    Game().SetGameMode(GameMode::Normal);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.p1 = true});
}

void PopupEarlyAccess::OnCreate() {
    BasePopup::OnCreate();
    SetEvent(btnConfirm, [this] { Hide(); });
}

// The haptic sits in this override and not in the button's handler, so that a close by another
// control that goes through Hide gives it as well.
void PopupEarlyAccess::Hide() {
    BasePopup::Hide();
    PlayerData().Vibrate(HapticType::Selection);
}

}  // namespace Kavri
