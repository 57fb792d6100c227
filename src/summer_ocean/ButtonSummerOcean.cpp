#include "summer_ocean/ButtonSummerOcean.h"

#include <algorithm>

#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "core/record/PlayerSecret.h"
#include "core/util/RandomHelper.h"
#include "home/main/ScreenMain.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanEvents.h"
#include "ui/effects/GroupFx.h"
#include "ui/effects/IconFlight.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// Rise, hold and flight of one shovel.
constexpr float kShovelTrip = ButtonSummerOcean::ShovelRiseDuration + ButtonSummerOcean::ShovelFloatingDuration +
                              ButtonSummerOcean::ShovelFlyDuration;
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
    HideGainParts();
    Observer::AddObserver(EventList::SummerOcean::UPDATE_UI, this, [this] { UpdateUI(); });
}

void ButtonSummerOcean::OnEnable() {
    UpdateUI();
}

void ButtonSummerOcean::OnDisable() {
    StopAllRoutines();
    autoHomePopups.Stop();
    HideGainParts();
    // A shovel caught mid-flight must not leave the home screen blocked.
    if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) coins->DisableEffect();
}

void ButtonSummerOcean::OnDestroy() {
    autoHomePopups.Stop();
    Observer::RemoveObserver(EventList::SummerOcean::UPDATE_UI, this);
    EffectProgressLiveOps::OnDestroy();
}

void ButtonSummerOcean::HideGainParts() {
    txtAddFadeRoutine.Stop();
    txtAdd->GetNode().SetActive(false);
    txtAdd->GetNode().alpha = 0;
    for (const Ref<Node>& sprite : shovels) {
        if (sprite) sprite->SetActive(false);
    }
}

void ButtonSummerOcean::OnUpdate(float /*delta*/) {
    if (!controller) return;
    // The text changes once a second at most.
    const int64_t second = controller->GetRemainingTime().ticks / base::TimeSpan::kTicksPerSecond;
    if (second == m_ShownSecond) return;
    m_ShownSecond = second;
    const std::string text = controller->GetEventRemainingTimeText();
    if (text.empty()) {
        SetActive(false);
        return;
    }
    txtTimeRemaining->SetText(text);
}

void ButtonSummerOcean::UpdateUI() {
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
        autoHomePopups.Stop();
        return;
    }
    UpdateUI();
    if (controller->isGainedShovelThisSession) autoHomePopups.Start(chainPopups, [this] { PlayGainShovelAnim(); });
}

void ButtonSummerOcean::ExpectHomeAutoPopup(Ref<ScreenUI> popup) {
    autoHomePopups.Expect(popup);
}

void ButtonSummerOcean::SyncHomeAutoPopupState(Ref<ScreenUI> popup) {
    autoHomePopups.Sync(popup);
}

void ButtonSummerOcean::NotifyHomeAutoPopupCheckDone() {
    if (!autoHomePopups.NotifyCheckDone()) PlayGainShovelAnim();
}

// ---- The shovels' flight

void ButtonSummerOcean::PlayGainShovelAnim() {
    if (!controller || !controller->isGainedShovelThisSession) {
        txtAdd->GetNode().SetActive(false);
        return;
    }
    const int gained = controller->gainedShovelThisSession;
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    if (gained <= 0 || !home || !GetNode().IsActiveInTree()) {
        txtAdd->GetNode().SetActive(false);
    } else {
        std::erase_if(shovels, [](const Ref<Node>& sprite) { return !sprite; });
        while (!shovels.empty() && static_cast<int>(shovels.size()) < gained) {
            Node& copy = Repeat(*shovels.front(), shovels.front()->Parent());
            copy.SetActive(false);
            shovels.push_back(copy);
        }
        const int count = std::min(gained, static_cast<int>(shovels.size()));
        txtAddFadeRoutine.Stop();
        const Vec2 start = Vec2(home->btnPlayTransform().Position());
        txtAdd->SetText(fmt::format("+{}", gained));
        PlaceGainLabel(txtAdd->GetNode(), GetNode(), start);
        txtAdd->GetNode().SetActive(true);
        txtAdd->GetNode().alpha = 1;
        const float fadeDelay = count <= 0 ? 0.93f
                                           : std::max(0.0f, static_cast<float>(count - 1) * ShovelAnimDelayInterval +
                                                                kShovelTrip - TxtAddFadeDuration);
        txtAddFadeRoutine = StartRoutine(CoFadeTxtAdd(fadeDelay, TxtAddFadeDuration));
        std::vector<size_t> order(shovels.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        for (size_t k = 0; k < order.size(); ++k) std::swap(order[k], order[k + RandomHelper::Index(order.size() - k)]);
        for (int k = 0; k < count; ++k) {
            // The home screen has no anchors of its own for the shovels; each rises a little apart above the button.
            const Vec2 floating =
                start + Vec2((static_cast<float>(k) - static_cast<float>(count - 1) * 0.5f) * 0.6f, 1.2f);
            StartRoutine(AnimateShovel(shovels[order[static_cast<size_t>(k)]], start, floating,
                                       static_cast<float>(k) * ShovelAnimDelayInterval));
        }
    }
    controller->isGainedShovelThisSession = false;
    controller->gainedShovelThisSession = 0;
}

Routine ButtonSummerOcean::AnimateShovel(Ref<Node> sprite, Vec2 start, Vec2 floating, float delay) {
    if (delay > 0) co_await Seconds(delay);
    SummerOceanAudioPlayer::PlayRewardShovel();
    const Vec2 end = Vec2(GetNode().Position());
    Action arrive = [this, end] { PlayIconArrival(GetNode(), end); };
    const IconFlightTimes times{
        .rise = ShovelRiseDuration, .hover = ShovelFloatingDuration, .fly = ShovelFlyDuration, .shrinkOver = 0.3f};
    co_await FlyIntoIcon(sprite, start, floating, GetNode(), std::move(arrive), times);
    PlayerData().Vibrate(HapticType::Selection);
}

Routine ButtonSummerOcean::CoFadeTxtAdd(float delay, float duration) {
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
