// Egg Craze's small popups: double tickets for an ad, out of tickets, the early access of a link, and the home
// screen's introduction.
#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// A rewarded ad for an hour in which wins pay twice the tickets.
class PopupDoubleTickets : public BasePopup {
public:
    Layout Build();
    void OnClickWatchAds();

    Ref<Button> btnWatchAds;

private:
    void OnCreate() override;
};

/// Out of tickets: a level earns more.
class PopupGetTickets : public BasePopup {
public:
    Layout Build();
    void OnClickPlayGame();

    Ref<Button> btnPlayGame;

private:
    void OnCreate() override;
};

/// After a link to the event, for a player who has not reached it yet.
class PopupEarlyAccess : public BasePopup {
public:
    Layout Build();
    void Hide() override;

    Ref<Button> btnConfirm;

private:
    void OnCreate() override;
};

/// The introduction that the home button shows, with its pointing hand, until the player opens the event.
class PopupEggCrazeHomeTutorial : public BasePopup {
public:
    Layout Build();
};

}  // namespace Kavri
