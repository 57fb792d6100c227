// The spin as the player sees it, after the controller has settled and saved it: the energy counted, the bulbs'
// chase, the wheel's turn with its blur and the pointer's ticks, the landing, the reward's flight and the chest bar.
#include <algorithm>
#include <cmath>

#include "collection/lucky_wheel/LuckyWheelAudioPlayer.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "core/record/PlayerSecret.h"
#include "engine/particles/Particles.h"
#include "ui/kit/Widgets.h"
#include "ui/reward/RewardDisplay.h"

namespace Kavri {

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kChestPunch = 0.28f;
constexpr float kChestPunchSeconds = 0.4f;
// Slightly longer than the punch itself, so the chests have settled before the routine goes on.
constexpr float kAfterChestPunch = 0.45f;
constexpr float kVfxSeconds = 1.5f;
// A short pause after the last icon lands, before FlyReward returns.
constexpr float kAfterFlight = 0.1f;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its argument, so -30
// stays -30 and needs the added turn to become 330.
float Mod360(float degrees) {
    const float rest = std::fmod(degrees, 360.0f);
    return rest < 0 ? rest + 360.0f : rest;
}

// Rises from 0 to 1 with flat ends, so the wheel starts and stops gently. The curve is static
// because SpinWheelRoutine keeps a reference to it.
const Curve& EaseInOut() {
    static const Curve curve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    return curve;
}

}  // namespace

// The angle falls by the full turns and then by less than one turn more, until its remainder is
// optionIndex steps. From 0 with 8 slots, option 3 and 5 turns: base is -1800, the extra is
// Mod360(0 - 135) = 225, and the target is -2025, which is 135 past a whole turn, or three steps
// of 45.
float PopupLuckyWheel::SpinTarget(float currentAngle, int slots, int optionIndex, int turns) {
    // At least one full turn is made, even when `turns` is zero or negative.
    const float base = currentAngle - 360.0f * static_cast<float>(std::max(1, turns));
    const float step = 360.0f / static_cast<float>(std::max(1, slots));
    return base - Mod360(Mod360(base) - step * static_cast<float>(optionIndex));
}

// The pause between two ticks follows a speed that climbs, holds and falls over the window. With
// portions 1, 2, 1 and a window of 4 s, the climb ends at 0.25 and the hold at 0.75. At 3.5 s the
// share is 0.875, the speed 0.5, and the pause halfway between slow and fast: 0.12 s for 0.2 and
// 0.04.
float PopupLuckyWheel::ArrowInterval(float elapsed, float window) const {
    float accel = std::max(0.0f, arrowAccelPortion);
    const float hold = std::max(0.0f, arrowHoldPortion);
    float total = accel + hold + std::max(0.0f, arrowDecelPortion);
    // The portions are weights and need not add up to 1. If none is positive, the whole window
    // counts as the climb, which also avoids dividing by zero.
    if (total <= 0) {
        accel = 1;
        total = 1;
    }
    const float accelEnd = accel / total;
    const float holdEnd = (accel + hold) / total;
    const float slow = std::max(0.02f, arrowSlowInterval);
    const float fast = std::max(0.02f, arrowFastInterval);
    // An empty window counts as finished, which gives the slow end of the range.
    const float p = window > 0 ? std::clamp(elapsed / window, 0.0f, 1.0f) : 1.0f;
    float speed = 0;
    if (p < accelEnd) {
        speed = accelEnd > 0 ? p / accelEnd : 1;
    } else if (p < holdEnd) {
        speed = 1;
    } else {
        // Without a falling part holdEnd is 1, and the division would be by zero; the speed at the
        // very end is then simply 0.
        speed = holdEnd >= 1 ? 0 : 1 - (p - holdEnd) / (1 - holdEnd);
    }
    return std::max(0.02f, slow + (fast - slow) * std::clamp(speed, 0.0f, 1.0f));
}

// Ends a spin at whatever stage it has reached. The bulbs, the win light and the pointer run as
// routines of their own, so each is stopped separately. isSpinning is cleared here because a
// stopped routine does not reach the line that would clear it. The wheel keeps the angle it had,
// and SpinTarget can start from any angle.
void PopupLuckyWheel::ResetSpinVisuals() {
    spinRoutine.Stop();
    StopLightBlink();
    StopWinLightBlink();
    StopArrowTicks();
    SetAllLights(false);
    isSpinning = false;
    if (wheel) KillTweens(wheel);
    for (const Ref<Node>& icon : flyIcons) {
        if (!icon) continue;
        KillTweens(icon);
        icon->SetActive(false);
    }
    energyCountTween.Kill();
    if (wheelBlur) {
        KillTweens(wheelBlur);
        wheelBlur->alpha = 0;
        wheelBlur->SetActive(false);
    }
}

// The controller already holds the final energy, so the shown numbers are worked backwards from
// it. With 10 energy, a bet of 3 and a bonus of 5, the final value is 12: the first count runs
// from 10 to 7, and the second from 7 to 12 once the bonus has flown in. `result` is taken by
// value because the routines awaited here borrow it by reference across many frames.
Routine PopupLuckyWheel::CoSpin(LuckyWheelSpinResult result) {
    const int finalEnergy = controller ? controller->Energy() : 0;
    const int bonus = std::max(0, result.bonusSpinGained);
    const int afterDeduction = finalEnergy - bonus;
    CountEnergy(finalEnergy + result.bet - bonus, afterDeduction, energyCountDuration);
    StopWinLightBlink();
    StartLightBlink();
    // The bulbs and the pointer run beside the wheel; only the wheel's own routine is awaited, and
    // its end sets the moment of landing.
    StartArrowTicks();
    co_await StartRoutine(SpinWheelRoutine(result.optionIndex));

    // The chase must end before BlinkAllLights, since both switch the same bulbs.
    StopLightBlink();
    StopArrowTicks();
    // Not awaited: the win light goes on blinking by itself during the steps that follow.
    StartWinLightBlink();
    co_await StartRoutine(BlinkAllLights(landBlinkTimes));

    LuckyWheelAudioPlayer::PlaySpinEnd();
    co_await StartRoutine(FlyReward(result));

    if (result.option.isBonus && bonus > 0) {
        CountEnergy(afterDeduction, finalEnergy, energyCountDuration);
        // CountEnergy returns at once, so the wait for the number to finish is made here.
        co_await Seconds(std::max(0.0f, energyCountDuration));
    }
    co_await StartRoutine(AnimateProgressAndChests(result));

    // Cleared before UpdateUI, so that the refresh finds the spin over.
    isSpinning = false;
    UpdateUI();
    // The last use of the result, which is why its list can be moved out.
    if (!result.completedChests.empty()) ShowChestCompletionsSequentially(std::move(result.completedChests), 0);
}

// Runs the last part of CoSpin alone, with the same isSpinning bracket, for EXP added without a
// spin. The EXP is added before the bar moves, as AnimateProgressAndChests reads the new totals
// from the controller.
Routine PopupLuckyWheel::CoCheatChestFlow(int amount) {
    isSpinning = true;
    UpdateUI();
    LuckyWheelSpinResult result = controller->AddChestExpForCheat(amount);
    co_await StartRoutine(AnimateProgressAndChests(result));
    isSpinning = false;
    UpdateUI();
    if (!result.completedChests.empty()) ShowChestCompletionsSequentially(std::move(result.completedChests), 0);
}

void PopupLuckyWheel::CountEnergy(int from, int to, float duration) {
    if (!txtEnergy) return;
    // A count still running would go on writing its own numbers into the same text.
    energyCountTween.Kill();
    if (duration <= 0 || from == to) {
        txtEnergy->SetText(std::to_string(to));
        return;
    }
    txtEnergy->SetText(std::to_string(from));
    // The callback holds its own reference to the text and checks it on each step, since the text
    // can go away before the tween ends.
    energyCountTween = Tween(txtEnergy)
                           .Value(static_cast<float>(from), static_cast<float>(to), duration,
                                  [text = txtEnergy](float value) {
                                      if (text) text->SetText(std::to_string(static_cast<int>(std::lround(value))));
                                  })
                           .Ease(Ease::OutQuad);
}

Routine PopupLuckyWheel::SpinWheelRoutine(int optionIndex) {
    const int slots = controller ? static_cast<int>(controller->WheelConfig().spinOptions.size()) : 0;
    // With no slots or no wheel there is nothing to turn; CoSpin then goes straight on to the
    // landing.
    if (slots <= 0 || !wheel) co_return;
    const float target = SpinTarget(wheel->Rotation().z, slots, optionIndex, spinTurns);
    // A curve needs two keys to describe a movement, so anything shorter gives way to the default.
    const Curve& curve = spinCurve.keys.size() > 1 ? spinCurve : EaseInOut();
    KillTweens(wheel);
    const float duration = std::max(0.1f, spinDuration);
    // AsGiven keeps the full turns: the target can lie thousands of degrees away, and a turn by
    // the shortest way would drop them.
    Motion sequence = Sequence(this).Append(Tween(wheel).RotateTo(target, duration, Turn::AsGiven).Ease(curve));
    if (wheelBlur) {
        KillTweens(wheelBlur);
        wheelBlur->SetActive(false);
        wheelBlur->alpha = 0;
        // Blur times are shares of the spin, each held between 0 and 1. For a 4 s spin with shares
        // of 0.1 delay, 0.1 fade in, 0.5 hold and 0.5 fade out, the blur appears at 0.4 s, is full
        // at 0.8 s and starts to fade at 2.8 s.
        const auto portion = [duration](float share) { return duration * std::clamp(share, 0.0f, 1.0f); };
        const float delay = portion(blurDelayPortion);
        const float fadeIn = portion(blurFadeInPortion);
        const float fadeOutStart = delay + fadeIn + portion(blurHoldPortion);
        // Cut to the time that is left, so the fade ends with the spin: in that example 1.2 s
        // instead of 2.
        const float fadeOut = std::min(portion(blurFadeOutPortion), std::max(0.0f, duration - fadeOutStart));
        if (fadeIn > 0) {
            // The node is switched on only when its fade begins. Without a fade in it stays off
            // for the whole spin.
            sequence.CallAt(delay, [blur = wheelBlur] {
                if (blur) blur->SetActive(true);
            });
            sequence.Insert(delay, Tween(wheelBlur).FadeTo(1, fadeIn).Ease(Ease::Linear));
        }
        if (fadeOut > 0) sequence.Insert(fadeOutStart, Tween(wheelBlur).FadeTo(0, fadeOut).Ease(Ease::Linear));
    }
    co_await sequence;
    // Whatever the tween did, the wheel rests on its slot, and a spin never ends in the frame that it began.
    wheel->SetRotation(target);
    co_await NextFrame();
    // Also covers a blur whose hold reaches the end of the spin, leaving no time to fade out.
    if (wheelBlur) wheelBlur->SetActive(false);
}

void PopupLuckyWheel::StartArrowTicks() {
    StopArrowTicks();
    if (arrow) arrowRoutine = StartRoutine(CoArrowTicks());
}

// A kick may be under way when the routine stops, so its tween is ended and the pointer set
// upright.
void PopupLuckyWheel::StopArrowTicks() {
    arrowRoutine.Stop();
    if (!arrow) return;
    KillTweens(arrow);
    arrow->SetRotation(0);
}

Routine PopupLuckyWheel::CoArrowTicks() {
    // Uses the same 0.1 s floor as SpinWheelRoutine, so both measure the same spin. If
    // arrowStopEarly is as long as the spin, the window is empty and the pointer does not tick.
    const float window = std::max(0.1f, spinDuration) - std::max(0.0f, arrowStopEarly);
    float elapsed = 0;
    while (elapsed < window) {
        KickArrow();
        // Each wait is at least 0.02 s, so the loop always ends.
        const float interval = ArrowInterval(elapsed, window);
        co_await Seconds(interval);
        elapsed += interval;
    }
    // The last kick can outlast the window.
    KillTweens(arrow);
    arrow->SetRotation(0);
}

void PopupLuckyWheel::KickArrow() {
    KillTweens(arrow);
    // Each punch starts from zero, so a kick that interrupts another does not build on its tilt.
    arrow->SetRotation(0);
    Tween(arrow).PunchRotation({.amount = {0, 0, arrowKickAngle}, .vibrato = 1, .elasticity = 0.5f},
                               std::max(0.02f, arrowKickDuration));
}

void PopupLuckyWheel::StartLightBlink() {
    StopLightBlink();
    if (!lights.empty()) lightRoutine = StartRoutine(CoLightBlink());
}

// Leaves the bulbs as they are at that moment. ResetSpinVisuals follows it with
// SetAllLights(false), and CoSpin with BlinkAllLights, which ends dark.
void PopupLuckyWheel::StopLightBlink() {
    lightRoutine.Stop();
}

// Has no end of its own and runs until StopLightBlink.
Routine PopupLuckyWheel::CoLightBlink() {
    const float interval = std::max(0.02f, lightBlinkInterval);
    bool phase = false;
    while (true) {
        // Odd bulbs are lit while phase is false and even ones while it is true, so the light
        // seems to hop to the next bulb.
        for (size_t i = 0; i < lights.size(); ++i) SetActive(lights[i], (i % 2 == 1) != phase);
        co_await Seconds(interval);
        phase = !phase;
    }
}

// Takes two intervals for each blink, at least one blink: 3 times at 0.15 s last 0.9 s. CoSpin
// waits for all of it before the reward flies.
Routine PopupLuckyWheel::BlinkAllLights(int times) {
    if (lights.empty()) co_return;
    const float interval = std::max(0.02f, lightBlinkInterval);
    for (int i = 0; i < std::max(1, times); ++i) {
        SetAllLights(true);
        co_await Seconds(interval);
        SetAllLights(false);
        co_await Seconds(interval);
    }
}

void PopupLuckyWheel::SetAllLights(bool on) {
    for (const Ref<Node>& light : lights) SetActive(light, on);
}

void PopupLuckyWheel::StartWinLightBlink() {
    StopWinLightBlink();
    if (lightWin) winLightRoutine = StartRoutine(CoWinLightBlink());
}

void PopupLuckyWheel::StopWinLightBlink() {
    winLightRoutine.Stop();
    // The routine may have been stopped while the light was on.
    SetActive(lightWin, false);
}

Routine PopupLuckyWheel::CoWinLightBlink() {
    const float interval = std::max(0.02f, winLightBlinkInterval);
    for (int i = 0; i < std::max(1, winLightBlinkTimes); ++i) {
        lightWin->SetActive(true);
        co_await Seconds(interval);
        lightWin->SetActive(false);
        co_await Seconds(interval);
    }
}

// Sends icons to the energy pill for a bonus, or to the tip of the chest bar for EXP, and returns
// after the last one lands. The caller must keep `result` alive until then, as CoSpin does by
// awaiting it.
Routine PopupLuckyWheel::FlyReward(const LuckyWheelSpinResult& result) {
    if (flyIcons.empty()) co_return;
    const bool isBonus = result.option.isBonus;
    Ref<Node> target = isBonus ? energyTarget : Ref<Node>();
    // Checks only the target that this kind of reward needs; without it the flight is skipped.
    if (isBonus ? !energyTarget : !chestFill) co_return;
    const Ref<Node> start = flySpawnPoint ? flySpawnPoint : wheel ? wheel : flyIcons.front();
    const Vec3 from = start->Position();
    const Vec3 to = isBonus ? target->Position() : GetProgressTipWorldPos();
    // One icon for each energy bet, within both limits: a bet of 10 with maxFlyIcons at 8 and five
    // icons sends 5. A bet of zero still sends one.
    const int count =
        result.bet <= 0 ? 1 : std::min({result.bet, std::max(1, maxFlyIcons), static_cast<int>(flyIcons.size())});
    const float seconds = std::max(0.05f, flyDuration);
    const float stagger = std::max(0.0f, flyStagger);
    // Resets the whole set, because an earlier flight may have used more icons than this one.
    for (const Ref<Node>& icon : flyIcons) {
        if (!icon) continue;
        KillTweens(icon);
        icon->SetActive(false);
    }
    // Option icons count from 1. A number outside the list gives an empty sprite, and the icons
    // keep the picture they have.
    const Sprite picture = isBonus ? energyIconSprite
                           : result.option.icon >= 1 && result.option.icon <= static_cast<int>(rewardIconSprites.size())
                               ? rewardIconSprites[static_cast<size_t>(result.option.icon - 1)]
                               : Sprite();
    const float bigScale = isBonus ? 3 : 1;
    for (int i = 0; i < count; ++i) {
        const Ref<Node>& icon = flyIcons[static_cast<size_t>(i)];
        if (!icon) continue;
        ApplyFlySprite(static_cast<size_t>(i), picture);
        icon->SetActive(true);
        icon->SetPosition(from);
        icon->SetScale(0);
        SpawnRewardVfx(from);
        const float delay = stagger * static_cast<float>(i);
        // The icons all pop up at the hub together; only their departures are staggered. A bonus
        // swells to three times its size and shrinks back on the way.
        Tween(icon).ScaleTo(bigScale, std::max(0.01f, flyScaleUpDuration)).Ease(Ease::OutBack);
        Tween(icon)
            .JumpTo(to, flyArcHeight, 1, seconds)
            .Ease(Ease::InQuad)
            .Delay(delay)
            .OnComplete([self = Ref<PopupLuckyWheel>(*this), icon, to] {
                if (self) self->SpawnRewardVfx(to);
                if (icon) icon->SetActive(false);
            });
        // Waits for the first scaling to end, so that two tweens do not set the scale at once.
        Tween(icon).ScaleTo(1, seconds).Ease(Ease::OutBack).Delay(delay + std::max(0.01f, flyScaleUpDuration));
    }
    // The last icon leaves after count - 1 staggers. Five icons at 0.08 s with a flight of 0.6 s
    // make 0.6 + 0.32 + 0.1 = 1.02 s.
    co_await Seconds(seconds + stagger * static_cast<float>(count - 1) + kAfterFlight);
    IDataExt::PlayerData().Vibrate(HapticType::Selection);
}

void PopupLuckyWheel::ApplyFlySprite(size_t icon, const Sprite& picture) {
    // Without a picture the icon keeps its own.
    if (picture && icon < flyIconImages.size() && flyIconImages[icon]) flyIconImages[icon]->sprite = picture;
}

void PopupLuckyWheel::SpawnRewardVfx(Vec3 position) {
    if (!vfxReward) return;
    vfxReward->SetPosition(position);
    // Switching off and on restarts the effect when it is still showing from the icon before.
    vfxReward->SetActive(false);
    vfxReward->SetActive(true);
    if (const Ref<Particles> burst = vfxReward->Get<Particles>()) burst->Play();
    // Without this, the timer of an earlier burst would hide the new one too soon.
    vfxHide.Kill();
    vfxHide = After(vfxReward, kVfxSeconds, [vfx = vfxReward] {
                  if (vfx) vfx->SetActive(false);
              }).RealTime();
}

// Finds the right end of the filled part in world space: a bar from x 100 to 800 that is half full
// gives 450. FlyReward asks before the bar is animated, so the icons head for the old tip.
Vec3 PopupLuckyWheel::GetProgressTipWorldPos() const {
    if (!chestFill) return wheel ? wheel->Position() : GetNode().Position();
    const Node& bar = chestFill->GetNode();
    const Rect rect = bar.WorldRect();
    const float fill = std::clamp(chestFill->fillAmount, 0.0f, 1.0f);
    return Vec3(rect.min.x + (rect.max.x - rect.min.x) * fill, rect.Centre().y, bar.Position().z);
}

// The controller already has the new totals, while the bar and its text still show the old ones
// and are moved up to them here.
Routine PopupLuckyWheel::AnimateProgressAndChests(const LuckyWheelSpinResult& result) {
    if (!controller) co_return;
    const int most = controller->GetMaxChestExp();
    const int newExp = controller->CurrentChestExp();
    const bool isCompleted = controller->IsEventCompleted();
    if (chestFill) {
        // The old EXP is recovered from the fill on screen: 0.3 of 200 is 60. Rounding keeps a
        // fill stored as slightly less from counting as 59.
        const int fromExp = most <= 0 ? newExp : static_cast<int>(std::nearbyint(chestFill->fillAmount * most));
        KillTweens(chestFill);
        // Kept and awaited only after the text's tween has started, so both run side by side with
        // the same length and easing.
        Motion fill = Tween(chestFill).FillTo(controller->GetChestBarFill(), kBarSeconds).Ease(Ease::OutQuad);
        if (txtChestExp && most > 0 && !isCompleted) {
            Tween(txtChestExp)
                .Value(static_cast<float>(fromExp), static_cast<float>(newExp), kBarSeconds,
                       [text = txtChestExp, most](float value) {
                           if (text) text->SetText(fmt::format("{}/{}", static_cast<int>(std::lround(value)), most));
                       })
                .Ease(Ease::OutQuad);
        }
        co_await fill;
    }
    // Written outright, so the text is also right when there was no bar or no tween.
    if (txtChestExp)
        txtChestExp->SetText(isCompleted ? "Finished" : most <= 0 ? "" : fmt::format("{}/{}", newExp, most));
    // Comes after the bar has arrived, so the chests do not change ahead of it.
    RefreshChests();
    if (result.completedChests.empty()) co_return;
    for (const LuckyWheelChestCompletion& completion : result.completedChests) {
        if (completion.chestIndex < 0 || completion.chestIndex >= static_cast<int>(chestDisplays.size())) continue;
        const Ref<RewardDisplay>& display = chestDisplays[static_cast<size_t>(completion.chestIndex)];
        if (!display) continue;
        // A tween still running is finished first and the scale set to 1, so the punch starts from
        // the normal size.
        KillTweens(display, Finish::Yes);
        display->GetNode().SetScale(1);
        Tween(display).PunchScale({.amount = Vec3(kChestPunch), .vibrato = 6, .elasticity = 0.8f}, kChestPunchSeconds);
    }
    // All the chests punch together, so one wait covers them.
    co_await Seconds(kAfterChestPunch);
}

}  // namespace Kavri
