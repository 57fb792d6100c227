/*
 * Turns pointer events on a button's node into visual answers. PressListener subscribes to the
 * node's PointerTarget and forwards down, up and leave to virtual handlers, which each effect
 * overrides to scale, swap or shift its target. Each effect remembers a resting scale or position
 * and returns to that, not to whatever the last tween had reached.
 */
#include "ui/buttons/ButtonEffects.h"

namespace Kavri {

namespace {

constexpr float kShrinkSeconds = 0.08f;
constexpr float kSpringSeconds = 0.16f;
constexpr float kSpringOvershoot = 1.6f;
constexpr float kTweenScale = 0.9f;
constexpr float kTweenSeconds = 0.2f;

}  // namespace

void PressListener::OnCreate() {
    PointerTarget& target = GetNode().GetOrAdd<PointerTarget>();
    const auto listen = [this](Subject<const PointerEvent&>& subject, void (PressListener::*handler)()) {
        subject.Subscribe(this, [this, handler](const PointerEvent&) {
            // The subscription stays in place while the component is off, so each event is checked
            // here.
            if (IsRunning()) (this->*handler)();
        });
    };
    listen(target.onDown, &PressListener::OnPress);
    listen(target.onUp, &PressListener::OnRelease);
    listen(target.onLeave, &PressListener::OnLeave);
}

bool PressListener::IsPressable() const {
    const Ref<Button> button = GetNode().Get<Button>();
    return button && button->IsInteractable();
}

void ButtonClickEffect::OnStart() {
    if (!scaleObject) scaleObject = GetNode();
    if (!btnDisplayImage) btnDisplayImage = GetNode().Get<Image>();
    // The resting scale is read once, at the start; a scale given to the node later is not picked
    // up and is replaced at the next press.
    baseScale = scaleObject->Scale();
}

void ButtonClickEffect::OnPress() {
    // The picture swap comes before the scaling check, so it works with scaling turned off.
    ShowSprite(pressSprite);
    if (!isScaleButtonOnClick || !Answers()) return;
    m_IsShrunk = true;
    ScaleTo(baseScale * Vec3(buttonScaleOnPressDownX, buttonScaleOnPressDownY, 1), kShrinkSeconds);
}

void ButtonClickEffect::OnRelease() {
    ShowSprite(releaseSprite);
    // The flag, not Answers, decides the way back, so a button disabled while held still returns
    // to its full scale.
    if (std::exchange(m_IsShrunk, false)) ScaleTo(baseScale, kSpringSeconds).Ease(Ease::OutBack, kSpringOvershoot);
}

void ButtonClickEffect::ShowSprite(Sprite sprite) const {
    if (!isChangeButtonSpriteOnClick || !Answers() || !pressSprite || !releaseSprite || !btnDisplayImage) return;
    btnDisplayImage->sprite = sprite;
    if (setNative) btnDisplayImage->SetNativeSize();
}

Motion ButtonClickEffect::ScaleTo(Vec3 scale, float seconds) const {
    // Any earlier scaling is ended first, or a quick release would leave two tweens pulling on one
    // node.
    KillTweens(scaleObject);
    return Tween(scaleObject).ScaleTo(scale, seconds);
}

void ButtonPressDownEffect::OnPress() {
    const Ref<Button> button = GetNode().Get<Button>();
    if (!btn || _pressed || (button && !button->IsInteractable())) return;
    // A face that is still on its way up is not at rest, and quick taps would walk it down.
    if (!m_Move.IsActive()) _restPos = btn->AnchoredPosition();
    _pressed = true;
    // With the default distance of 12, a face resting at y = 0 sinks to y = -12.
    MoveTo(_restPos - Vec2(0, pressDistance), duration);
}

void ButtonPressDownEffect::OnRelease() {
    // Leaving also lands here, so the exchange lets only the first of leave and release move the
    // face back.
    if (btn && std::exchange(_pressed, false)) MoveTo(_restPos, duration);
}

void ButtonPressDownEffect::OnDisable() {
    // Zero seconds puts the face back at once, so it is not left sunk when the component is turned
    // off mid-press.
    if (btn && std::exchange(_pressed, false)) MoveTo(_restPos, 0);
}

void ButtonPressDownEffect::MoveTo(Vec2 position, float seconds) {
    KillTweens(btn);
    if (seconds > 0) {
        m_Move = Tween(btn).MoveAnchoredTo(position, seconds);
    } else {
        btn->SetAnchoredPosition(position);
    }
}

void ButtonTween::OnCreate() {
    // The base call makes the pointer subscriptions; without it no press would arrive.
    PressListener::OnCreate();
    _CacheScale = GetNode().Scale();
}

void ButtonTween::OnPress() {
    ScaleTo(_CacheScale * kTweenScale);
}

void ButtonTween::ScaleTo(Vec3 scale) {
    m_Scaling.Kill();
    m_Scaling = Tween(this).ScaleTo(scale, kTweenSeconds);
}

}  // namespace Kavri
