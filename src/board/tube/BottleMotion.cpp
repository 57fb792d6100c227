// Lifting a tube, flying it to the receiving tube, pouring, and flying it home.
#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeLiquid.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/WaterFlowPipe.h"
#include "board/liquid/WaterSteam.h"
#include "board/liquid/WaterUpController.h"
#include "board/obstacle/BottleKeyHolder.h"
#include "board/obstacle/BottleTag.h"
#include "board/obstacle/Refiller.h"
#include "board/rescue/PropVariant.h"
#include "board/tube/Bottle.h"
#include "core/audio/SoundController.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

// Takes a tube through one pour: OnMoveUp lifts it, MoveBottle flies it to the receiver and starts
// the pour, and MoveBottleBack brings it home and restores its resting state. The pour is timed by
// events in the skeleton's clip, or by a fixed sequence in the tap mode, and both end the stream
// through EndStream. The poured colours must have left the tube beforehand, since the code takes
// ColorCount() as what stays and adds the poured number to get what was there. Callbacks hold a
// reference to the tube and check it, because a tube can go while they wait.
constexpr float kLift = 0.3f;
constexpr float kOutlineFade = 0.1f;
/// Above the receiving tube's mouth, in the tube parent's units, for a pour and for a pour from the tap.
constexpr float kPourHeight = 0.8f;
constexpr float kTapPourHeight = 2;
// Only the key's depth changes for the flight; MoveBottleBack sets it to 0 again.
constexpr float kKeyDepthFlying = -5;
constexpr float kRefillDropDelay = 0.4f;
constexpr float kRefillDropSeconds = 0.5f;

// Draw orders counted from the tube, not from one another; ApplyOrders converts the one that has
// to be relative to the skeleton.
struct Orders {
    int skeleton;
    int tag;
    int back;
    int light;
    int tap;
};
// SetRestOrders puts these back after a flight, so they must equal the orders that
// BottleLayout.cpp builds with, or a tube would be layered differently once it had flown.
constexpr Orders kAtRest{2, 8, 1, 4, 11};

void PlayClip(const AudioClip& clip, float volume = 1, bool jitter = false) {
    if (const auto sound = _BaseBehaviour::soundController()) sound->PlaySound(clip, volume, jitter);
}

void SetOrder(const Ref<Node>& node, int order) {
    if (node) node->orderOffset = order;
}

void ApplyOrders(Bottle& tube, const Orders& orders) {
    if (tube.skeletonAnim) SetOrder(tube.skeletonAnim->GetNode(), orders.skeleton);
    SetOrder(tube.fakeBottleRoot, orders.skeleton);
    SetOrder(tube.tubeback, orders.back);
    SetOrder(tube.sprLightTube, orders.light);
    SetOrder(tube.outLine, orders.light);
    // The tags ride on the skeleton, whose order they add to.
    SetOrder(tube.parentElement, orders.tag - orders.skeleton);
    if (tube.animTagAds) SetOrder(tube.animTagAds->GetNode(), orders.tag);
    if (tube.animTap) SetOrder(tube.animTap->GetNode(), orders.tap);
    // The markers of hidden layers go one above the glass: 4 + 1 = 5 at rest, the order they were
    // built with.
    for (const Ref<Node>& overlay : tube.m_ListBlind) SetOrder(overlay, orders.light + 1);
}

/// How fast the stream's tail falls once the pourer stops: the longer pours end more gently.
std::optional<float> StreamEndFactor(int poured, int before) {
    // Both counts are in layers, and before is what the tube held when the pour began: 2 out of 3
    // gives 3, while 2 out of 4 gives 0.8. For counts other than 1 to 3 there is no value, and the
    // stream keeps the speed it has.
    if (poured == 1) return 1.0f;
    if (poured == 2) {
        if (before == 2) return 0.7f;
        if (before == 3) return 3.0f;
        if (before == 4) return 0.8f;
        return 1.0f;
    }
    if (poured == 3) return before == 3 ? 2.5f : 1.0f;
    return std::nullopt;
}

}  // namespace

void Bottle::SetFlyingOrders(bool isOverOther, int tapOffset) {
    // A tube that sets off while another is flying goes above it: without an offset its skeleton
    // is at 12 and its glass at 14, over 9 and 10 for the first.
    const Orders orders = isOverOther ? Orders{12 + tapOffset, 13, 9, 14 + tapOffset, 15}
                                      : Orders{9 + tapOffset, 10, 9, 10 + tapOffset, 12 + tapOffset};
    ApplyOrders(*this, orders);
}

void Bottle::SetRestOrders() {
    ApplyOrders(*this, kAtRest);
}

void Bottle::ShowOutline(bool isShown) {
    if (!outLine || isShown == outLine->IsActiveSelf()) return;
    // A fade-in may still be running when the outline is to go; stopping it keeps two tweens from
    // driving the same alpha.
    engine::KillTweens(outLine);
    if (isShown) {
        outLine->alpha = 0;
        SetActive(outLine, true);
        Tween(outLine).FadeTo(1, kOutlineFade);
        return;
    }
    // The outline is switched off only after it has faded. The callback holds the node itself, so
    // it does not need the tube.
    const Ref<Node> outline = outLine;
    Tween(outLine).FadeTo(0, kOutlineFade).OnComplete([outline] { SetActive(outline, false); });
}

void Bottle::OnMoveUp(const Action& callback) {
    TweenControl::KillTween(*this);
    ShowOutline(true);
    // Counted when the lift starts, so the settling clip at the top fits the layers the tube had
    // then, even if the count changes on the way.
    const int layers = ColorCount();
    // The still copy cannot play the clips of the lift and the pour, so the skeleton takes its
    // place before the tube moves.
    ActiveFakeBottle(false);
    const Ref<Bottle> self = *this;
    TweenControl::Move(
        *this, startPos() + Vec3(0, kLift, 0), Config().timeMoveUpBottle,
        [self, layers, callback] {
            if (!self) return;
            if (self->skeletonAnim) self->skeletonAnim->SetAnimation(rig::SettleClip(layers), false);
            if (callback) callback();
            self->ActiveBlindChallenge(false);
        },
        Ease::InOutSine);
    PlayClip(Config().soundConfig->GetTubeUp());
    FadeShadow(0.4f, Config().timeMoveUpBottle);
    SetActive(waterUpHolder(), false);
}

void Bottle::TakeOff(bool isMirrored) {
    // A tube that pours to the left is the mirror image of one that pours to the right.
    const Vec3 turn(0, isMirrored ? 180 : 0, 0);
    // The rotation is set and not added, so calling this twice changes nothing more, and
    // TakeOff(false) brings the tube upright again.
    if (body) body->SetRotation(turn);
    // Tags and keys turn back, so that what is written on them still reads.
    if (tagElement) tagElement->GetNode().SetRotation(turn);
    if (keyElement) keyElement->GetNode().SetRotation(turn);
}

void Bottle::MoveBottle(Ref<Bottle> bottleIn, int numLiquid, bool isLeft, Color clrWaterSteam,
                        const Action& waterStreamOut, Action callbackLiquidDone) {
    if (!PlayerData().isPlayedGame) PlayerData().isPlayedGame = true;
    ShowOutline(false);

    const bool isTap = Game().specialGameplay == SpecialGameplay::Tap;
    bool isOtherMoving = false;
    // Looks for any other tube in flight, which decides whether this one has to be drawn above it.
    for (const Ref<Bottle>& other : FindAll<Bottle>()) {
        if (other && other.Get() != this && other->isMoving) isOtherMoving = true;
    }
    // In the tap mode the tube is raised by 100, or by 200 when another one is moving, so the
    // skeletons stand at 109 and 212.
    SetFlyingOrders(isOtherMoving, isTap ? (isOtherMoving ? 200 : 100) : 0);
    if (sprLightTube) sprLightTube->SetScale(isLeft && !isTap ? m_LightScaleLeft : m_LightScaleRight);
    if (keyElement) {
        const Vec3 at = keyElement->GetNode().LocalPosition();
        keyElement->GetNode().SetLocalPosition(Vec3(at.x, at.y, kKeyDepthFlying));
    }

    // Without a receiving tube the flight ends here: nothing moves and neither callback is called.
    if (!bottleIn) return;
    // A configured scale of 0 counts as 1, because the next line divides by it. A skeleton at 90
    // against an old scale of 100 gives s = 0.9, and the distances below shrink with it.
    const float oldScale = Config().oldScaleSkeletonAnimBottle != 0 ? Config().oldScaleSkeletonAnimBottle : 1;
    const float s = (skeletonAnim ? skeletonAnim->GetNode().Scale().x : 1) / oldScale;
    const Ref<Node> parent = GetNode().Parent();
    const float k = parent ? parent->WorldScale().x : 1;
    const float dx = isTap ? 0 : rig::kLipReachX * s;
    const float dy = (isTap ? kTapPourHeight : kPourHeight) * s;
    // The tube stops beside the receiver, one lip's reach to the right when it pours left and to
    // the left when it pours right, so that the lip ends up over the mouth. The tap pours straight
    // down and needs no sideways shift. The factor k turns the parent's units into world units: at
    // s = 1 and k = 2, a height of 0.8 becomes 1.6.
    const Vec3 target = bottleIn->GetNode().Position() + Vec3((isLeft ? dx : -dx) * k, dy * k, 0);
    TweenControl::MoveWithCurver(*this, target, Config().timeMoveBottle(), {}, Config().curverMove);
    FadeShadow(0, Config().timeMoveBottle());

    if (isTap) {
        const Ref<Bottle> self = *this;
        // The tap opens only when the flight time has passed, whereas the tilting pour below
        // starts along with the flight.
        TweenControl::DelayCall(
            *this, Config().timeMoveBottle(),
            [self, numLiquid, waterStreamOut, callbackLiquidDone] {
                if (self) self->LiquidOutV2(numLiquid, waterStreamOut, callbackLiquidDone);
            },
            {}, true);
    } else {
        LiquidOut(isLeft, numLiquid, clrWaterSteam, waterStreamOut, std::move(callbackLiquidDone));
    }
}

void Bottle::LiquidOut(bool isMoveLeft, int numColor, Color stream, const Action& waterStreamOut,
                       Action pourWaterDone) {
    if (skeletonAnim) {
        if (const Ref<Skeleton> skeleton = skeletonAnim->thisSkeletonControl()) {
            skeleton->GetSlot("rot nuoc 1").tint = stream;
            skeleton->GetSlot("rot nuoc 2").tint = stream;
        }
    }
    // The layers that leave keep the colours they have; only those that stay are painted again.
    ResetWaterColor(false, false);
    // Has to come after ResetWaterColor, which switches the markers of hidden layers on again.
    for (const Ref<Node>& overlay : m_ListBlind) SetActive(overlay, false);
    TakeOff(isMoveLeft);

    // With 2 layers left after pouring 2, before is 4 and the clip is the one from 4 to 2. A
    // single layer passes -1 in place of the number that stays.
    const int after = ColorCount();
    const int before = after + numColor;
    const std::string anim = rig::PourClip(before, numColor == 1 ? -1 : after);
    if (skeletonAnim) skeletonAnim->SetAnimation(anim, false);

    const Ref<Bottle> self = *this;
    // Both delays count from the start of the clip, so they are set right after it begins: the
    // stop event ends the stream, and the return event tells the caller that the pour is done.
    TweenControl::DelayCall(*this, TimeToEvent(anim, rig::kStopEvent), [self, numColor, waterStreamOut] {
        if (self) self->EndStream(numColor, waterStreamOut);
    });
    TweenControl::DelayCall(*this, TimeToEvent(anim, rig::kReturnEvent), std::move(pourWaterDone));
}

void Bottle::EndStream(int numColor, const Action& waterStreamOut) {
    if (waterStreamBottleIn) {
        // The poured layers are no longer in the tube, so they are added back to find how many
        // there were.
        const std::optional<float> factor = StreamEndFactor(numColor, ColorCount() + numColor);
        if (factor) waterStreamBottleIn->SetTimeScaleAnim(*factor * Config().timeScaleAnimWaterSteam());
        // The stream lets go of the lip here, so the tube's way back does not drag the falling
        // tail along. The callback below runs even when there is no stream.
        waterStreamBottleIn->isFollow = false;
    }
    if (waterStreamOut) waterStreamOut();
}

void Bottle::LiquidOutV2(int numColor, const Action& waterStreamOut, const Action& pourWaterDone) {
    const int after = ColorCount();
    const int before = after + numColor;
    if (skeletonAnim) skeletonAnim->SetAnimation(fmt::format("ver 2/rot nuoc/{}-{}", before, after), false);
    // Pours of more than three layers run the tap at the speed of three.
    const float speed = numColor <= 1 ? 3.0f : numColor == 2 ? 2.0f : 1.5f;
    if (animTap) {
        // The clips run at the same speed that divides the waits below, so the two keep in step:
        // for two layers, the opening wait of 0.5 seconds becomes 0.25.
        if (const Ref<Skeleton> tap = animTap->thisSkeletonControl()) tap->timeScale = speed;
    }
    // An earlier sequence may still have its "close" or "idle" to come, which would cut into this
    // pour.
    twnTap.Kill();
    const Ref<Bottle> self = *this;
    const auto tap = [self](const char* clip) {
        return [self, clip] {
            if (self && self->animTap) self->animTap->SetAnimation(clip, false);
        };
    };
    twnTap = Sequence(*this)
                 .Call(tap("open"))
                 .Interval(0.5f / speed)
                 .Call(tap("water out"))
                 .Interval(0.267f / speed)
                 .Call([self, numColor, waterStreamOut, pourWaterDone, close = tap("close")] {
                     if (!self) return;
                     // The valve starts to close before the stream is ended and the caller told;
                     // the tap goes idle 0.4 seconds later, divided by the speed.
                     close();
                     self->EndStream(numColor, waterStreamOut);
                     if (pourWaterDone) pourWaterDone();
                 })
                 .Interval(0.4f / speed)
                 .Call(tap("idle"));
}

void Bottle::MoveBottleBack(bool haveResetColor, bool isMoveFast, bool isActiveFakeBottle, const Action& callBack) {
    const float seconds = isMoveFast ? Config().timeMoveUpBottle : Config().timeMoveBackBottle();
    ShowOutline(false);
    const Ref<Bottle> self = *this;
    TweenControl::Move(
        *this, startPos(), seconds,
        [self, haveResetColor, isMoveFast, isActiveFakeBottle, callBack] {
            if (self) self->Land();
            if (!self) return;
            self->ActiveFakeBottle(isActiveFakeBottle);
            // UnlockBlind runs before the repaint, as its argument, so a layer it uncovers is
            // already painted in its own colour, and its result decides whether that layer fades
            // in.
            if (haveResetColor && !self->isBlindChallenge) self->ResetWaterColor(self->UnlockBlind(), false);
            // Must follow the repaint, which starts the idle clip and would replace the settling
            // one.
            if (isMoveFast) self->PlaySettle();
            self->SetRestOrders();
            if (self->keyElement) {
                const Vec3 at = self->keyElement->GetNode().LocalPosition();
                self->keyElement->GetNode().SetLocalPosition(Vec3(at.x, at.y, 0));
            }
            if (self->sprLightTube) self->sprLightTube->SetScale(self->m_LightScaleRight);
            if (Config().scaleBottle > 0) self->GetNode().SetScale(Vec3(Config().scaleBottle));
            self->TakeOff(false);
            // Cleared before the callback and the refill, because RefillFromPool sets it again
            // when a new pour begins.
            self->isMoving = false;
            // What the flight left behind goes before the callback starts anything, such as a key's flight; and a
            // tube that was filled to completion on its way back keeps its completion's pending steps.
            if (!self->isInProgressDone) TweenControl::KillAllTweenTrans(*self);
            if (callBack) callBack();
            // Comes after the tweens were killed, or the refill's own movement would be killed
            // with them.
            self->RefillFromPool();
            self->ActiveBlindChallenge(true);
        },
        Ease::InOutSine);
    FadeShadow(1, seconds);
}

void Bottle::Land() {
    // The pour clip has stood the tube up by now; what is left of it eases into the resting pose.
    for (const Ref<WaterSteam>& stream : lstWaterStream) {
        // The list can hold streams that follow something else; only those still tied to this
        // tube's lip are let go.
        if (stream && stream->posFollow == boneFollowStream) stream->isFollow = false;
    }
}

void Bottle::RefillFromPool() {
    // Only a spawning tube that has run empty takes a colour, and only while its pool has one.
    if (!IsSpawn() || !IsEmpty() || NumInSpawnPool() <= 0) return;
    // The colour is read and added before it leaves the pool, so the count below is what remains.
    // The tube gets one layer at a time: a pool of 2 drops to 1 and the method ends there, while a
    // pool of 1 drops to 0 and goes on to retire the refiller.
    const int next = ColorNextSpawn();
    AddColor(next, 1, true);
    isMoving = true;
    SetupWaterUp(false, 1);
    ActiveWaterStream(next, 1, false, false, false, true, true);
    RemoveColorSpawn();
    if (refiller) refiller->UpdatePool(NumInSpawnPool());
    if (NumInSpawnPool() > 0) return;

    if (refiller) refiller->OnAnimDisable();
    const Ref<Bottle> self = *this;
    TweenControl::MoveWithCurver(
        *this, startPos(), kRefillDropSeconds,
        [self] {
            // The pool's last colour is all that the tube holds at this point, hence the clip for
            // one layer.
            if (self && self->skeletonAnim) self->skeletonAnim->SetAnimation(rig::SettleClip(1), false);
        },
        refillDropAnimCurve, kRefillDropDelay);
}

void Bottle::PlaySettle() {
    if (skeletonAnim) skeletonAnim->SetAnimation(rig::SettleClip(ColorCount()), false);
}

void Bottle::FadeShadow(float alpha, float seconds) {
    if (m_Shadow) Tween(m_Shadow).FadeTo(alpha, seconds).Ease(Ease::InOutSine);
}

float Bottle::TimeToEvent(const std::string& animationName, const std::string& eventName) const {
    const Ref<Skeleton> skeleton = skeletonAnim ? skeletonAnim->thisSkeletonControl() : Ref<Skeleton>();
    const Clip* clip = skeleton ? skeleton->Data().FindClip(animationName) : nullptr;
    if (!clip) {
        // A missing clip is logged and a missing event is not; both give -1, which callers must
        // not take for a time.
        LogWarning("TimeToEvent: animation '{}' not found", animationName);
        return -1;
    }
    const std::optional<float> time = clip->EventTime(eventName);
    if (!time) return -1;
    const float speed = Config().timeScaleAnimBottle();
    // Turns the clip's own time into real seconds: an event at 0.6 with a time scale of 1.5 comes
    // after 0.4. A scale of 0 or less cannot divide, so the plain time is returned.
    return speed > 0 ? *time / speed : *time;
}

float Bottle::TimeToWaterPour(int numLiquid) const {
    // Adds the poured layers to those that stay, as LiquidOut does, so it fits only once the
    // colours have been taken out.
    return TimeToEvent(rig::PourClip(ColorCount() + numLiquid, -1), rig::kPourEvent);
}

Ref<WaterSteam> Bottle::FreeStream() {
    for (const Ref<WaterSteam>& stream : lstWaterStream) {
        // The stream is handed out without being marked, so until something sets isAssigned a
        // second call returns the same one.
        if (stream && !stream->isAssigned) return stream;
    }
    // Every stream is lent out: pours overlap more than the template foresaw, so one more is made.
    Ref<WaterSteam> made;
    // Bind fills in made, so the lines below can use it at once. The new stream gets its tube
    // before Init runs, and joins the list so that later pours can borrow it again.
    Make<WaterSteam>().Bind(made).Spawn(parentStream ? parentStream : Ref<Node>(GetNode()));
    made->currentBottle = *this;
    made->Init();
    lstWaterStream.push_back(made);
    return made;
}

}  // namespace Kavri
