/*
 * Asks the player for a rating, with five stars that pop in one after another whenever the popup
 * is enabled. Both buttons report their click and end in Hide, which runs the callback from
 * AddCallBack, so the caller goes on whichever is pressed.
 */
#include "ui/popups/PopupRating.h"

#include "core/record/PlayerSecret.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr int kStars = 5;
constexpr float kSecondsPerStar = 0.09f;

}  // namespace

Layout PopupRating::Build() {
    const auto star = [this](int index) {
        // Runs from -2 to 2 and bends the row into an arch. The middle star is 176 in size at
        // height 30, while the last one is 128, 300 to the side, at height -38 and turned by -20.
        const auto fromMiddle = static_cast<float>(index - kStars / 2);
        return kit::Icon("icons/star", 176 - 24 * std::abs(fromMiddle))
            .At(fromMiddle * (164 - 7 * std::abs(fromMiddle)), 30 - 17 * fromMiddle * fromMiddle)
            .Rotate(-10 * fromMiddle)
            .Bind(m_Stars);
    };
    return kit::Dialog(
        "Rate Us",
        Column({.spacing = 36},
               Group(kit::Rays(480), Times(kStars, star), kit::Sparkles({680, 280})).Size(kit::kContentWidth, 290),
               kit::BodyText("Enjoying Fizzora?\nA rating helps us make it even better!"),
               kit::IconTextButton("icons/heart", "Love it!", kit::Hue::Green, kit::kWideButtonSize)
                   .Named("LoveIt")
                   .Bind(btnLoveIt),
               kit::TextButton("Later", kit::Hue::Violet, {300, 116}).Bind(btnLater)));
}

void PopupRating::OnStart() {
    SetEvent(btnLoveIt, [this] { OnLoveItClick(); });
    SetEvent(btnLater, [this] { OnClickLater(); });
}

void PopupRating::OnEnable() {
    float delay = 0;
    // The delay grows before it is used, so the stars start at 0.09 to 0.45 seconds.
    for (const Ref<Node>& star : m_Stars) kit::PopIn(star, delay += kSecondsPerStar);
}

PopupRating& PopupRating::AddCallBack(Action callbackDone) {
    hideDone = std::move(callbackDone);
    return *this;
}

void PopupRating::Hide() {
    BasePopup::Hide();
    RunOnce(hideDone);
}

void PopupRating::OnLoveItClick() {
    Services()->PushEvent(TrackingEvent::ClickButton("love_it"));
    // This records the press, not whether a rating was given.
    PlayerData().isClickedRate = true;
    Services()->RateUs();
    Hide();
}

void PopupRating::OnClickLater() {
    Services()->PushEvent(TrackingEvent::ClickButton("later"));
    Hide();
}

}  // namespace Kavri
