/*
 * Shows the event's entry on the home screen and lets newly won shovels fly into it. The
 * controller supplies the state: UpdateUI copies it into the button's parts, and OnUpdate keeps
 * the countdown going. HandleOnEnable decides whether the button is seen and sets the flight
 * waiting for the home popups; NotifyHomeAutoPopupCheckDone tells the flight that their check is
 * over. The flight calls back here for the gained count and for the movement of each shovel.
 */
#include "summer_ocean/ButtonSummerOcean.h"

#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "core/record/PlayerSecret.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanEvents.h"
#include "ui/effects/IconFlight.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// The home screen has no anchors of its own for the shovels; each rises a little apart above the button, in one row.
Vec2 ShovelHover(int k, int count) {
    // Centres the row on the button: five shovels stand at -1.2, -0.6, 0, 0.6 and 1.2, a single
    // one at 0, all 1.2 up.
    return {(static_cast<float>(k) - static_cast<float>(count - 1) * 0.5f) * 0.6f, 1.2f};
}

}  // namespace

Layout ButtonSummerOcean::Build() {
    std::vector<Layout> sprites;
    for (int i = 0; i < kShovelSprites; ++i)
        sprites.push_back(Picture("icons/shovel").Size(90, 90).Inactive().Floating().Bind(shovels));
    return Group(kit::EventIcon("ocean/icon", "").Named("SummerOcean").Bind(btn).Bind(txtTimeRemaining),
                 kit::Tag("Join", kit::Hue::Green, {150, 56}).At(0, -70).Bind(groupJoin), Group().Bind(groupTimer),
                 kit::Badge().Anchor(anchor::kTopRight).At(-24, -22).Bind(noti),
                 kit::Tag("x2", kit::Hue::Red, {96, 52}).Anchor(anchor::kTopLeft).At(30, -26).Bind(tagX2),
                 kit::Caption("+1", 56).Inactive().Bind(txtAdd), Group(std::move(sprites)), FuelUpParts())
        .Size(170, 190);
}

void ButtonSummerOcean::OnCreate() {
    controller = Controllers::Get<SummerOceanController>();
    SetEvent(btn, [this] {
        if (controller) controller->OnClickHomeEntryPoint();
    });
    shovelFlight.HideParts();
    // Stays registered while the button is inactive, because UpdateUI can make it visible again.
    Observer::AddObserver(EventList::SummerOcean::UPDATE_UI, this, [this] { UpdateUI(); });
}

void ButtonSummerOcean::OnEnable() {
    UpdateUI();
}

void ButtonSummerOcean::OnDisable() {
    shovelFlight.OnButtonDisabled();
}

void ButtonSummerOcean::OnDestroy() {
    // The flight and the observer both call back into this button, so both are ended before the
    // base class cleans up.
    shovelFlight.Stop();
    Observer::RemoveObserver(EventList::SummerOcean::UPDATE_UI, this);
    EffectProgressLiveOps::OnDestroy();
}

void ButtonSummerOcean::OnUpdate(float /*delta*/) {
    if (!controller) return;
    // The text changes once a second at most.
    const int64_t second = controller->GetRemainingTime().ticks / base::TimeSpan::kTicksPerSecond;
    if (second == m_ShownSecond) return;
    // Remembered before the text is asked for, so an unchanged second costs no text lookup on
    // later frames.
    m_ShownSecond = second;
    const std::string text = controller->GetEventRemainingTimeText();
    // No text left to show takes the button off the screen; UpdateUI or HandleOnEnable can bring
    // it back.
    if (text.empty()) {
        SetActive(false);
        return;
    }
    txtTimeRemaining->SetText(text);
}

void ButtonSummerOcean::UpdateUI() {
    // Forgets the shown second, so the next OnUpdate writes the countdown again even within the
    // same second.
    m_ShownSecond = -1;
    // It may be asked before its first activation, which is when it is created.
    if (!controller) controller = Controllers::Get<SummerOceanController>();
    if (!controller) return;
    const bool isJoined = controller->IsJoinedEvent();
    groupJoin->SetActive(!isJoined);
    groupTimer->SetActive(isJoined);
    noti->SetActive(controller->HasNotification());
    tagX2->SetActive(controller->IsDoubleShovelActive());
    SetActive(controller->IsHomeIconVisible());
}

// ---- Waiting for the home chain

void ButtonSummerOcean::HandleOnEnable(const std::vector<Ref<ScreenUI>>& chainPopups) {
    if (!controller) controller = Controllers::Get<SummerOceanController>();
    const bool isVisible = controller && controller->IsHomeIconVisible();
    SetActive(isVisible);
    if (!isVisible) {
        // A hidden button is no target to fly to, so a waiting or running flight is ended. The
        // gained count is not touched here.
        shovelFlight.Stop();
        return;
    }
    UpdateUI();
    // Only shovels won in this session start the wait; a plain visit home leaves the flight alone.
    if (controller->isGainedShovelThisSession) shovelFlight.AwaitChain(chainPopups);
}

void ButtonSummerOcean::NotifyHomeAutoPopupCheckDone() {
    shovelFlight.NotifyChainDone();
}

// ---- The shovels' flight

GainedIconFlight::Shape ButtonSummerOcean::ShovelFlight() {
    return {
        .hover = ShovelHover,
        .interval = ShovelAnimDelayInterval,
        .trip = ShovelRiseDuration + ShovelFloatingDuration + ShovelFlyDuration,
        .labelFade = TxtAddFadeDuration,
        .fly = [this](Ref<Node> sprite, Vec2 start, Vec2 floating,
                      float delay) { return AnimateShovel(std::move(sprite), start, floating, delay); },
        .takeGained = [this]() -> std::optional<int> {
            // Hands the gain out once: the flag and the count are cleared as they are read, so a
            // second call finds nothing and the same shovels do not fly twice.
            if (!controller || !controller->isGainedShovelThisSession) return std::nullopt;
            const int gained = controller->gainedShovelThisSession;
            controller->isGainedShovelThisSession = false;
            controller->gainedShovelThisSession = 0;
            return gained;
        },
    };
}

// Moves one shovel. After its delay the trip lasts 0.18 + 0.2 + 0.8 = 1.18 seconds, the sum that
// ShovelFlight gives as `trip`; the two must change together.
Routine ButtonSummerOcean::AnimateShovel(Ref<Node> sprite, Vec2 start, Vec2 floating, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Played after the delay, so shovels with different delays sound one after another.
    SummerOceanAudioPlayer::PlayRewardShovel();
    // The button's place is read once, at take-off, and the arrival effect uses that same point.
    const Vec2 end = Vec2(GetNode().Position());
    Action arrive = [this, end] { PlayIconArrival(GetNode(), end); };
    const IconFlightTimes times{
        .rise = ShovelRiseDuration, .hover = ShovelFloatingDuration, .fly = ShovelFlyDuration, .shrinkOver = 0.3f};
    co_await FlyIntoIcon(sprite, start, floating, GetNode(), std::move(arrive), times);
    PlayerData().Vibrate(HapticType::Selection);
}

}  // namespace Kavri
