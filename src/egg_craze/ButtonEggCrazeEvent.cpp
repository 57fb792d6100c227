/*
 * Keeps the home button in step with the Egg Craze controller and sends newly won tickets flying
 * into it. RefreshState is the central step: creation, enabling, a click and the UPDATE_UI event
 * all lead to it, and it sets the join or countdown look, the dot, the hand, the tag and the
 * button's own visibility. Between refreshes, the frame update rewrites only the countdown and, on
 * a change, the tag. The flight has its own path: HandleOnEnable hands it the chain's popups,
 * NotifyHomeAutoPopupCheckDone reports the end of the check, and the controller's gained count is
 * taken through a callback.
 */
#include "egg_craze/ButtonEggCrazeEvent.h"

#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "core/record/PlayerSecret.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeEvents.h"
#include "egg_craze/EggCrazePopups.h"
#include "egg_craze/PopupEggCraze.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/IconFlight.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// Where the hand's fingertip rests: on the join tag's outer end.
constexpr Vec2 kHandReach{60, -40};

/// The home screen has no anchors of its own for the tickets: each hovers a little apart above the button, five a row.
Vec2 TicketHover(int k, int /*count*/) {
    // Sprite 0 hovers at (-1.1, 1.1); sprite 7 is third in the second row, at (0, 1.5).
    return {(static_cast<float>(k % 5) - 2) * 0.55f, 1.1f + static_cast<float>(k / 5) * 0.4f};
}

}  // namespace

// ---- The base

void ButtonEventInHome::Init(bool start) {
    isStart = start;
    if (joinGroup) joinGroup->SetActive(!start);
    if (countDownGroup) countDownGroup->SetActive(start);
}

void ButtonEventInHome::OnUpdate(float /*delta*/) {
    if (isStart && txtCountDown) txtCountDown->SetText(GetDisplayText());
}

// Asks the virtual CalculateTimeSpan for a fresh timeSpan, then shows its two largest units: 1 day
// 3 hours gives "1d 03h", 5 hours 7 minutes "05h07m", and 4 minutes 9 seconds "04m09s". A subclass
// that overrides this can put its own text before the countdown.
std::string ButtonEventInHome::GetDisplayText() {
    CalculateTimeSpan();
    if (timeSpan.Days() >= 1) return fmt::format("{}d {:02}h", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.TotalHours() >= 1) return fmt::format("{:02}h{:02}m", timeSpan.Hours(), timeSpan.Minutes());
    return fmt::format("{:02}m{:02}s", timeSpan.Minutes(), timeSpan.Seconds());
}

// ---- Egg Craze's

Layout ButtonEggCrazeEvent::Build() {
    std::vector<Layout> sprites;
    for (int i = 0; i < kTicketSprites; ++i)
        sprites.push_back(Picture("egg_craze/ticket").Size(100, 80).Inactive().Floating().Bind(tickets));
    return Group(kit::EventIcon("egg_craze/icon", "").Named("EggCraze").Bind(btn).Bind(txtCountDown),
                 kit::Tag("Join", kit::Hue::Green, {150, 56}).At(0, -70).Bind(joinGroup), Group().Bind(countDownGroup),
                 kit::Badge().Anchor(anchor::kTopRight).At(-24, -22).Bind(redDotObj),
                 kit::Tag("x2", kit::Hue::Red, {96, 52}).Anchor(anchor::kTopLeft).At(30, -26).Bind(tagDoubleTicket),
                 kit::TutorialHand().At(kHandReach).Inactive().Bind(handTut),
                 kit::Caption("+1", 56).Inactive().Bind(txtAdd), Group(std::move(sprites)))
        .Size(170, 190);
}

void ButtonEggCrazeEvent::OnCreate() {
    controller = Controllers::Get<EggCrazeController>();
    SetEvent(btn, [this] { OnClickButton(); });
    ticketFlight.HideParts();
    Observer::AddObserver(EventList::EggCraze::UPDATE_UI, this, [this] { RefreshState(); });
    RefreshState();
}

void ButtonEggCrazeEvent::OnEnable() {
    RefreshState();
}

void ButtonEggCrazeEvent::OnDisable() {
    ticketFlight.OnButtonDisabled();
}

// The observer's callback holds this, so it has to be removed under the same key before the button
// goes.
void ButtonEggCrazeEvent::OnDestroy() {
    ticketFlight.Stop();
    Observer::RemoveObserver(EventList::EggCraze::UPDATE_UI, this);
}

void ButtonEggCrazeEvent::OnUpdate(float delta) {
    ButtonEventInHome::OnUpdate(delta);
    RefreshDoubleTicketTag(false);
}

void ButtonEggCrazeEvent::CalculateTimeSpan() {
    timeSpan = controller ? controller->GetEventRemainingTime() : base::TimeSpan{};
}

std::string ButtonEggCrazeEvent::GetDisplayText() {
    // An early finish takes the place of the countdown, whatever time the event has left.
    if (controller && controller->IsFinishedEarly()) return "Finished";
    return ButtonEventInHome::GetDisplayText();
}

void ButtonEggCrazeEvent::RefreshState() {
    // Looked up again because the controller may not have been found when the button was created.
    if (!controller) controller = Controllers::Get<EggCrazeController>();
    const bool visible = controller && controller->IsHomeIconVisible();
    Init(controller && controller->eggCrazeSaveData().hasJoinedEvent);
    if (controller) {
        redDotObj->SetActive(controller->HasNotification());
        handTut->SetActive(visible && controller->IsCanShowTutInHome());
        // The side is worked out whenever the hand shows, since it depends on where the button
        // stands at that moment.
        if (handTut->IsActiveSelf()) FaceHandInwards();
    }
    RefreshDoubleTicketTag(true);
    // Written at once so that the label does not wait for the next frame update, which skips a
    // button that is not joined; for that case the next line clears any old countdown.
    if (isStart && txtCountDown) txtCountDown->SetText(GetDisplayText());
    if (!isStart && txtCountDown) txtCountDown->SetText({});
    SetActive(visible);
}

// Touches the node only when the state changes, as this runs on each frame update. The first call
// has to be forced: Build leaves the tag active while lastDoubleTicketTagState starts as false, so
// an unforced call with no double tickets would return early and leave the tag showing.
void ButtonEggCrazeEvent::RefreshDoubleTicketTag(bool force) {
    if (!tagDoubleTicket) return;
    const bool state = controller && controller->IsDoubleTicketActive();
    if (!force && state == lastDoubleTicketTagState) return;
    lastDoubleTicketTagState = state;
    tagDoubleTicket->SetActive(state);
}

void ButtonEggCrazeEvent::OnClickButton() {
    if (const Ref<PopupEggCrazeHomeTutorial> tutorial = Screen<PopupEggCrazeHomeTutorial>()) {
        if (tutorial->IsShow()) tutorial->Hide();
    }
    if (controller) controller->OnClickHomeEntryPoint();
    if (const Ref<PopupEggCraze> popup = Screen<PopupEggCraze>()) popup->Show();
    // Comes last so that the button picks up what the click changed in the controller.
    RefreshState();
}

void ButtonEggCrazeEvent::FaceHandInwards() {
    // On the right half of the screen the hand comes from the middle, mirrored, so that none of it runs off the edge.
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    // The play button's x serves as the middle of the screen. Without a home screen the hand keeps
    // its left-half pose.
    const bool isOnRight = home && GetNode().Position().x > home->btnPlayTransform().Position().x;
    // Offset and scale flip together: on the right the hand sits at (-60, -40) with x scale -1, on
    // the left at (60, -40) with scale 1.
    handTut->SetLocalPosition(Vec2(isOnRight ? -kHandReach.x : kHandReach.x, kHandReach.y));
    handTut->SetScale(Vec3(isOnRight ? -1 : 1, 1, 1));
}

// Shows the hand without asking the controller, so a later RefreshState hides it again if the
// controller does not want the tutorial.
void ButtonEggCrazeEvent::ShowTutorial() {
    handTut->SetActive(true);
    FaceHandInwards();
    if (const Ref<PopupEggCrazeHomeTutorial> tutorial = Screen<PopupEggCrazeHomeTutorial>()) tutorial->Show();
}

// ---- Waiting for the home chain

void ButtonEggCrazeEvent::HandleOnEnable(const std::vector<Ref<ScreenUI>>& chainPopups) {
    if (!controller) controller = Controllers::Get<EggCrazeController>();
    const bool visible = controller && controller->IsHomeIconVisible();
    SetActive(visible);
    // A hidden button stops its flight without taking the gained count, which stays in the
    // controller.
    if (!visible) {
        ticketFlight.Stop();
        return;
    }
    RefreshState();
    // The controller is set here, because visible can be true only with one.
    if (controller->isGainedTicketThisSession) ticketFlight.AwaitChain(chainPopups);
}

void ButtonEggCrazeEvent::NotifyHomeAutoPopupCheckDone() {
    ticketFlight.NotifyChainDone();
}

// ---- The tickets' flight

GainedIconFlight::Shape ButtonEggCrazeEvent::TicketFlight() {
    // Runs from ticketFlight's member initializer, while the button is still being constructed.
    // The lambdas therefore keep only this, and read the controller and the node when they are
    // called. The trip is the sum of the three phases given to FlyIntoIcon, 0.18 + 0.2 + 0.8 =
    // 1.18 seconds, and has to change with them.
    return {
        .hover = TicketHover,
        .interval = TicketAnimDelayInterval,
        .trip = TicketRiseDuration + TicketFloatingDuration + TicketFlyDuration,
        .labelFade = TxtAddFadeDuration,
        .fly =
            [this](Ref<Node> sprite, Vec2 start, Vec2 floating, float delay) {
                // Fixed when the sprite's flight is set up and kept for the arrival, which plays
                // at this same position even if the button has moved since.
                const Vec2 end = Vec2(GetNode().Position());
                const auto arrive = [this, end] { PlayIconArrival(GetNode(), end); };
                return FlyIntoIcon(std::move(sprite), start, floating, GetNode(), arrive,
                                   {.delay = delay,
                                    .rise = TicketRiseDuration,
                                    .hover = TicketFloatingDuration,
                                    .fly = TicketFlyDuration});
            },
        .takeGained = [this]() -> std::optional<int> {
            // No value means that nothing was won, which stays distinct from a count of 0.
            if (!controller || !controller->isGainedTicketThisSession) return std::nullopt;
            const int gained = controller->gainedTicketThisSession;
            // Flag and count are cleared together as they are taken, so the same tickets do not
            // fly again on the next visit.
            controller->isGainedTicketThisSession = false;
            controller->gainedTicketThisSession = 0;
            return gained;
        },
    };
}

}  // namespace Kavri
