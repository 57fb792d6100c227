/*
 * Builds a tutorial's hint pictures once, all hidden, and from then on only switches them on and
 * off. Build binds the three nodes that the other methods use, so it has to run before them. Tick
 * and cross share one place, so showing one hides the other.
 */
#include "core/state/Guide.h"

namespace Kavri {

using namespace engine;

namespace {

constexpr Vec2 kMarkPlace{0, 0.45f};
constexpr Vec2 kHandPlace{0.08f, -1.15f};
/// Where the fingertip is in the picture; the hand pulses about it.
constexpr Vec2 kFingertip{0.4f, 0.95f};
constexpr float kHandTilt = 24;
constexpr float kPulseScale = 0.8f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;

void PopIn(Node& mark) {
    // A mark that is already up is left alone, so repeated calls do not restart its pop.
    if (mark.IsActiveSelf()) return;
    mark.SetActive(true);
    mark.SetScale(0);
    // A mark hidden within its 0.2 seconds of popping may still have a tween, which would compete
    // with the new one for the scale.
    KillTweens(mark);
    Tween(mark).ScaleTo(1, kPopSeconds).Ease(Ease::OutBack);
}

}  // namespace

Layout Guide::Build() {
    return Group(WorldPicture("guide/tick").Named("Tick").At(kMarkPlace).Inactive().Bind(tutorialObject.tickMark),
                 WorldPicture("guide/cross").Named("Cross").At(kMarkPlace).Inactive().Bind(tutorialObject.crossMark),
                 WorldPicture("guide/hand")
                     .Named("Hand")
                     .Pivot(kFingertip)
                     .At(kHandPlace)
                     .Rotate(kHandTilt)
                     .Inactive()
                     .Bind(tutorialObject.handPointer))
        .Order(Layer::WorldEffects);
}

void Guide::ShowTubeMark(bool canAddWater) {
    PopIn(canAddWater ? *tutorialObject.tickMark : *tutorialObject.crossMark);
    (canAddWater ? tutorialObject.crossMark : tutorialObject.tickMark)->SetActive(false);
}

void Guide::RemoveMark() {
    tutorialObject.tickMark->SetActive(false);
    tutorialObject.crossMark->SetActive(false);
}

void Guide::DoFingerPointer(bool active) {
    tutorialObject.handPointer->SetActive(active);
    // One endless pulse serves all calls; starting another would put two tweens on the same scale.
    if (_tween.IsActive()) return;
    _tween = Tween(tutorialObject.handPointer)
                 .ScaleTo(kPulseScale, kPulseSeconds)
                 .Ease(Ease::InOutSine)
                 .Loops(kForever, Loop::Yoyo);
}

void Guide::SetPos(float x, float y) {
    GetNode().SetAnchoredPosition({x, y});
}

}  // namespace Kavri
