#include "egg_craze/ButtonEggCrazeEvent.h"

#include <algorithm>

#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "core/record/PlayerSecret.h"
#include "core/util/RandomHelper.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeEvents.h"
#include "egg_craze/EggCrazePopups.h"
#include "egg_craze/PopupEggCraze.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kTicketTrip = ButtonEggCrazeEvent::TicketRiseDuration + ButtonEggCrazeEvent::TicketFloatingDuration +
                              ButtonEggCrazeEvent::TicketFlyDuration;
constexpr float kArrivalAt = 0.6f;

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
                 kit::TutorialHand().At(60, -40).Inactive().Bind(handTut),
                 kit::Caption("+1", 56).At(0, 110).Inactive().Bind(txtAdd), Group(std::move(sprites)))
        .Size(170, 190);
}

void ButtonEggCrazeEvent::OnCreate() {
    controller = Controllers::Get<EggCrazeController>();
    SetEvent(btn, [this] { OnClickButton(); });
    HideGainParts();
    Observer::AddObserver(EventList::EggCraze::UPDATE_UI, this, [this] { RefreshState(); });
    RefreshState();
}

void ButtonEggCrazeEvent::OnEnable() {
    RefreshState();
}

void ButtonEggCrazeEvent::OnDisable() {
    StopAllRoutines();
    StopTracking();
    HideGainParts();
    if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) coins->DisableEffect();
}

void ButtonEggCrazeEvent::OnDestroy() {
    StopTracking();
    Observer::RemoveObserver(EventList::EggCraze::UPDATE_UI, this);
}

void ButtonEggCrazeEvent::HideGainParts() {
    txtAddFadeRoutine.Stop();
    txtAdd->GetNode().SetActive(false);
    for (const Ref<Node>& sprite : tickets) {
        if (sprite) sprite->SetActive(false);
    }
}

void ButtonEggCrazeEvent::OnUpdate(float delta) {
    ButtonEventInHome::OnUpdate(delta);
    RefreshDoubleTicketTag(false);
}

void ButtonEggCrazeEvent::CalculateTimeSpan() {
    timeSpan = controller ? controller->GetEventRemainingTime() : base::TimeSpan{};
}

std::string ButtonEggCrazeEvent::GetDisplayText() {
    if (controller && controller->IsFinishedEarly()) return "Finished";
    return ButtonEventInHome::GetDisplayText();
}

void ButtonEggCrazeEvent::RefreshState() {
    if (!controller) controller = Controllers::Get<EggCrazeController>();
    const bool visible = controller && controller->IsHomeIconVisible();
    Init(controller && controller->eggCrazeSaveData().hasJoinedEvent);
    if (controller) {
        redDotObj->SetActive(controller->HasNotification());
        handTut->SetActive(visible && controller->IsCanShowTutInHome());
    }
    RefreshDoubleTicketTag(true);
    if (isStart && txtCountDown) txtCountDown->SetText(GetDisplayText());
    if (!isStart && txtCountDown) txtCountDown->SetText({});
    SetActive(visible);
}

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
    RefreshState();
}

void ButtonEggCrazeEvent::ShowTutorial() {
    handTut->SetActive(true);
    if (const Ref<PopupEggCrazeHomeTutorial> tutorial = Screen<PopupEggCrazeHomeTutorial>()) tutorial->Show();
}

// ---- Waiting for the home chain

void ButtonEggCrazeEvent::HandleOnEnable(const std::vector<Ref<ScreenUI>>& autoHomePopups) {
    if (!controller) controller = Controllers::Get<EggCrazeController>();
    const bool visible = controller && controller->IsHomeIconVisible();
    SetActive(visible);
    if (!visible) {
        StopTracking();
        return;
    }
    RefreshState();
    StartTracking(autoHomePopups);
}

void ButtonEggCrazeEvent::StartTracking(const std::vector<Ref<ScreenUI>>& list) {
    if (!controller || !controller->isGainedTicketThisSession) return;
    StopTracking();
    isTrackingAutoHomePopups = true;
    isAutoHomePopupCheckDone = false;
    for (const Ref<ScreenUI>& popup : list) Track(popup);
}

void ButtonEggCrazeEvent::Track(Ref<ScreenUI> popup) {
    if (!popup) return;
    if (std::ranges::any_of(trackedAutoHomePopups, [&](const Watched& watched) { return watched.popup == popup; }))
        return;
    Watched watched{popup};
    watched.showDone = popup->onShowDone.Subscribe(this, [this, popup] {
        if (!isTrackingAutoHomePopups) return;
        if (std::ranges::find(pendingAutoHomePopups, popup) == pendingAutoHomePopups.end())
            pendingAutoHomePopups.push_back(popup);
    });
    watched.hideDone = popup->onHideDone.Subscribe(this, [this, popup] {
        if (!isTrackingAutoHomePopups) return;
        std::erase(pendingAutoHomePopups, popup);
        TryPlayGainTicketAnim();
    });
    trackedAutoHomePopups.push_back(watched);
}

void ButtonEggCrazeEvent::ExpectHomeAutoPopup(Ref<ScreenUI> popup) {
    if (!isTrackingAutoHomePopups || !popup) return;
    Track(popup);
    if (std::ranges::find(pendingAutoHomePopups, popup) == pendingAutoHomePopups.end())
        pendingAutoHomePopups.push_back(popup);
}

void ButtonEggCrazeEvent::SyncHomeAutoPopupState(Ref<ScreenUI> popup) {
    if (!isTrackingAutoHomePopups || !popup) return;
    Track(popup);
    std::erase(pendingAutoHomePopups, popup);
    if (popup->IsShow()) pendingAutoHomePopups.push_back(popup);
    TryPlayGainTicketAnim();
}

void ButtonEggCrazeEvent::NotifyHomeAutoPopupCheckDone() {
    if (!isTrackingAutoHomePopups) {
        PlayGainTicketAnim();
        return;
    }
    isAutoHomePopupCheckDone = true;
    TryPlayGainTicketAnim();
}

void ButtonEggCrazeEvent::TryPlayGainTicketAnim() {
    if (!isTrackingAutoHomePopups || !isAutoHomePopupCheckDone) return;
    std::erase_if(pendingAutoHomePopups, [](const Ref<ScreenUI>& popup) { return !popup || popup->IsHide(); });
    if (!pendingAutoHomePopups.empty()) return;
    StopTracking();
    PlayGainTicketAnim();
}

void ButtonEggCrazeEvent::StopTracking() {
    for (const Watched& watched : trackedAutoHomePopups) {
        if (!watched.popup) continue;
        watched.popup->onShowDone.Cancel(watched.showDone);
        watched.popup->onHideDone.Cancel(watched.hideDone);
    }
    trackedAutoHomePopups.clear();
    pendingAutoHomePopups.clear();
    isTrackingAutoHomePopups = false;
    isAutoHomePopupCheckDone = false;
}

// ---- The tickets' flight

void ButtonEggCrazeEvent::PlayGainTicketAnim() {
    if (!controller || !controller->isGainedTicketThisSession) {
        txtAdd->GetNode().SetActive(false);
        return;
    }
    const int gained = controller->gainedTicketThisSession;
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    if (gained <= 0 || !home || !GetNode().IsActiveInTree()) {
        txtAdd->GetNode().SetActive(false);
    } else {
        std::erase_if(tickets, [](const Ref<Node>& sprite) { return !sprite; });
        while (!tickets.empty() && static_cast<int>(tickets.size()) < gained) {
            Node& copy = Repeat(*tickets.front(), tickets.front()->Parent());
            copy.SetActive(false);
            tickets.push_back(copy);
        }
        const int count = std::min(gained, static_cast<int>(tickets.size()));
        txtAddFadeRoutine.Stop();
        txtAdd->SetText(fmt::format("+{}", gained));
        txtAdd->GetNode().SetActive(true);
        txtAdd->GetNode().alpha = 1;
        const float fadeDelay = count <= 0 ? 0.93f
                                           : std::max(0.0f, static_cast<float>(count - 1) * TicketAnimDelayInterval +
                                                                kTicketTrip - TxtAddFadeDuration);
        txtAddFadeRoutine = StartRoutine(CoFadeTxtAdd(fadeDelay, TxtAddFadeDuration));
        std::vector<size_t> order(tickets.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        for (size_t k = 0; k < order.size(); ++k) std::swap(order[k], order[k + RandomHelper::Index(order.size() - k)]);
        const Vec2 start = Vec2(home->btnPlayTransform().Position());
        for (int k = 0; k < count; ++k) {
            // The home screen has no anchors of its own for the tickets: each hovers a little apart above the button.
            const Vec2 floating =
                start + Vec2((static_cast<float>(k % 5) - 2) * 0.55f, 1.1f + static_cast<float>(k / 5) * 0.4f);
            StartRoutine(AnimateTicket(tickets[order[static_cast<size_t>(k)]], start, floating,
                                       static_cast<float>(k) * TicketAnimDelayInterval));
        }
    }
    controller->isGainedTicketThisSession = false;
    controller->gainedTicketThisSession = 0;
}

Routine ButtonEggCrazeEvent::AnimateTicket(Ref<Node> sprite, Vec2 start, Vec2 floating, float delay) {
    if (delay > 0) co_await Seconds(delay);
    const Vec2 end = Vec2(GetNode().Position());
    sprite->SetPosition(start);
    sprite->SetScale(1);
    sprite->SetActive(true);
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / TicketRiseDuration, 0.0f, 1.0f);
        sprite->SetPosition(start + (floating - start) * (1 - (1 - t) * (1 - t) * (1 - t)));
        if (t >= 1) break;
        co_await NextFrame();
    }
    sprite->SetPosition(floating);
    co_await Seconds(TicketFloatingDuration);
    const Vec2 control = (floating + end) * 0.5f + Vec2(1, 1.5f);
    bool hasArrived = false;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / TicketFlyDuration, 0.0f, 1.0f);
        const float e = 1 - (1 - t) * (1 - t) * (1 - t) * (1 - t);
        sprite->SetPosition((1 - e) * (1 - e) * floating + 2 * (1 - e) * e * control + e * e * end);
        sprite->SetScale(1 - t);
        if (!hasArrived && elapsed >= kArrivalAt) {
            hasArrived = true;
            if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) coins->PlayRewardItemFx(end, 0.5f);
            KillTweens(GetNode());
            GetNode().SetScale(1);
            Tween(GetNode())
                .PunchScale({.amount = Vec3(0.12f, 0.12f, 0.12f), .vibrato = 4, .elasticity = 0.35f}, 0.25f)
                .Ease(Ease::OutSine);
        }
        if (t >= 1) break;
        co_await NextFrame();
    }
    sprite->SetPosition(end);
    sprite->SetScale(0);
    sprite->SetActive(false);
}

Routine ButtonEggCrazeEvent::CoFadeTxtAdd(float delay, float duration) {
    if (delay > 0) co_await Seconds(delay);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        txtAdd->GetNode().alpha = 1 - std::clamp(elapsed / duration, 0.0f, 1.0f);
        co_await NextFrame();
    }
    txtAdd->GetNode().alpha = 0;
    txtAdd->GetNode().SetActive(false);
    txtAddFadeRoutine = {};
}

}  // namespace Kavri
