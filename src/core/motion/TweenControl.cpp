/*
 * Starts animations and delayed calls on nodes and files each one under its node's id in one of
 * two tables. Jumps and delayed calls go to tweenDic, and everything that passes through AddShape
 * goes to tweenerDic. The kill methods look in these tables to decide whether to act, and two of
 * them then go on to kill every tween on the target. Both tables belong to a single component per
 * world, which clears out ended motions at each update.
 */
#include "core/motion/TweenControl.h"

#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace Kavri {
namespace {

Finish FinishIf(bool complete) {
    return complete ? Finish::Yes : Finish::No;
}

}  // namespace

Motion TweenControl::Table::Add(const Node& node, Motion motion) {
    m_Motions[node.GetId()].push_back(motion);
    return motion;
}

// Filters on reading, because ended motions stay in the table until the next Prune. An unknown
// node gives an empty list and gets no entry.
std::vector<Motion> TweenControl::Table::Running(const AnyNode& node) const {
    std::vector<Motion> running;
    const auto entry = m_Motions.find(node.GetId());
    if (entry != m_Motions.end()) std::ranges::copy_if(entry->second, std::back_inserter(running), &Motion::IsActive);
    return running;
}

bool TweenControl::Table::Kill(const AnyNode& node, Finish finish) const {
    // The loop runs over this copy, so a motion added to the table while the others are being
    // killed cannot upset it. Killed motions stay listed until Prune drops them.
    const std::vector<Motion> running = Running(node);
    for (const Motion& motion : running) motion.Kill(finish);
    return !running.empty();
}

void TweenControl::Table::Prune() {
    for (auto& [node, motions] : m_Motions) {
        // A delayed call belongs to the helper, so the death of its target does not end it by
        // ownership; it is killed here. The list is emptied before the killing starts, so nothing
        // that a kill sets off can change the list being walked.
        if (!node.IsAlive()) {
            for (const Motion& motion : std::exchange(motions, {})) motion.Kill();
        }
        std::erase_if(motions, [](const Motion& motion) { return !motion.IsActive(); });
    }
    // Emptied entries go in a pass of their own, since erasing from the map inside the loop above
    // would invalidate its iterator.
    std::erase_if(m_Motions, [](const auto& entry) { return entry.second.empty(); });
}

// The first call in each world adds the component to a new node under the root; later calls find
// it through the reference kept for that world.
TweenControl& TweenControl::GetInstance() {
    auto& instance = PerWorld<Ref<TweenControl>>();
    if (!instance) instance = TheWorld().Root().AddChild("Tween Control").Add<TweenControl>();
    return *instance;
}

void TweenControl::OnUpdate(float) {
    tweenerDic.Prune();
    tweenDic.Prune();
}

// The common end of all animations here except jumps: sets ease, callback and delay, then files
// the motion in tweenerDic, where KillTweener looks. An empty target gives an empty Motion and
// leaves the table untouched.
Motion TweenControl::AddShape(const AnyNode& target, Motion motion, Action onComplete, EaseType easeType, float delay) {
    if (!target) return {};
    return GetInstance().tweenerDic.Add(*target, motion.Ease(easeType).OnComplete(std::move(onComplete)).Delay(delay));
}

Motion TweenControl::DelayCall(AnyNode target, float delay, Action action, Action onComplete, bool ignoreTimeScale) {
    if (!target) return {};
    // Both callbacks run in one go when the delay is over, the action first; an empty one is
    // skipped.
    const auto call = [action = std::move(action), onComplete = std::move(onComplete)] {
        if (action) action();
        if (onComplete) onComplete();
    };
    // Owned by the helper and not by the target, so that killing the target's tweens spares it.
    TweenControl& self = GetInstance();
    return self.tweenDic.Add(*target, After(self, delay, Bound(target, call)).RealTime(ignoreTimeScale));
}

Motion TweenControl::ScaleFromZero(AnyNode target, float time, Action onComplete, EaseType easeType, float delay) {
    return ScaleFromZero(target, Vec3(1), time, std::move(onComplete), easeType, delay);
}

Motion TweenControl::ScaleFromZero(AnyNode target, Vec3 scaleTo, float time, Action onComplete, EaseType easeType,
                                   float delay) {
    return ScaleFromCustom(target, Vec3(0), scaleTo, time, std::move(onComplete), easeType, delay);
}

Motion TweenControl::ScaleFromCustom(AnyNode target, Vec3 scaleFrom, Vec3 scaleTo, float time, Action onComplete,
                                     EaseType easeType, float delay) {
    // The starting scale is set at once and not after the delay, so a delayed target waits at
    // scaleFrom. It is set before activation, so the target does not become active at its old
    // size.
    target->SetScale(scaleFrom);
    target->SetActive(true);
    return Scale(target, scaleTo, time, std::move(onComplete), easeType, delay);
}

Motion TweenControl::ScaleFromOne(AnyNode target, float time, Action onComplete, EaseType easeType, float delay) {
    return ScaleFromOneCustom(target, Vec3(0), time, std::move(onComplete), easeType, delay);
}

Motion TweenControl::ScaleFromOneCustom(AnyNode target, Vec3 scaleTarget, float time, Action onComplete,
                                        EaseType easeType, float delay) {
    // Also takes effect before any delay. Unlike ScaleFromCustom, this leaves the target's active
    // state alone.
    target->SetScale(1);
    return Scale(target, scaleTarget, time, std::move(onComplete), easeType, delay);
}

Motion TweenControl::Scale(AnyNode target, Vec3 scaleTo, float time, Action onComplete, EaseType easeType,
                           float delay) {
    return AddShape(target, Tween(target).ScaleTo(scaleTo, time), std::move(onComplete), easeType, delay);
}

Motion TweenControl::Move(AnyNode target, Vec3 world, float time, Action onComplete, EaseType easeType, float delay) {
    return AddShape(target, Tween(target).MoveTo(world, time), std::move(onComplete), easeType, delay);
}

Motion TweenControl::MoveLocal(AnyNode target, Vec3 local, float time, Action onComplete, EaseType easeType,
                               float delay) {
    return AddShape(target, Tween(target).MoveLocalTo(local, time), std::move(onComplete), easeType, delay);
}

Motion TweenControl::MoveWithCurver(AnyNode target, Vec3 world, float time, Action onComplete, Curve curve,
                                    float delay) {
    // Move files the motion with a linear ease, and the curve is then set on the handle it
    // returns.
    return Move(target, world, time, std::move(onComplete), Ease::Linear, delay).Ease(std::move(curve));
}

Motion TweenControl::MoveRect(AnyNode target, Vec2 anchored, float time, Action onComplete, EaseType easeType,
                              float delay) {
    return AddShape(target, Tween(target).MoveAnchoredTo(anchored, time), std::move(onComplete), easeType, delay);
}

Motion TweenControl::MoveRectY2(AnyNode target, float anchoredY, float time, Action onComplete, EaseType easeType,
                                float delay) {
    return AddShape(target, Tween(target).MoveAnchoredYTo(anchoredY, time), std::move(onComplete), easeType, delay);
}

Motion TweenControl::LocalRotateFast(AnyNode target, Vec3 degrees, float duration, Action onComplete, EaseType easeType,
                                     float delay) {
    return AddShape(target, Tween(target).RotateTo(degrees, duration), std::move(onComplete), easeType, delay);
}

Motion TweenControl::Jump(AnyNode target, Vec3 world, float jumpPower, int numJump, float time, Action onComplete,
                          EaseType easeType, float delay) {
    const Motion jump = Tween(target).JumpTo(world, jumpPower, numJump, time);
    // Filed in tweenDic, not through AddShape, so GetTween lists a jump and KillDelayCall ends it.
    // The target is dereferenced without a check and must not be empty.
    return GetInstance().tweenDic.Add(*target, jump.Ease(easeType).OnComplete(std::move(onComplete)).Delay(delay));
}

Motion TweenControl::Shake(AnyNode target, float time, Vec3 strength, int vibrato, ShakeType shakeType,
                           float randomness, bool fadeOut, Action onComplete, EaseType easeType, float delay) {
    // Qualified, because inside this class plain Shake means the method.
    const engine::Shake shake{strength, vibrato, randomness, fadeOut};
    const Tween tween(target);
    // Any type other than rotate and scale shakes the position.
    const Motion motion = shakeType == ShakeType::ShakeTypeRotate  ? tween.ShakeRotation(shake, time)
                          : shakeType == ShakeType::ShakeTypeScale ? tween.ShakeScale(shake, time)
                                                                   : tween.ShakePosition(shake, time);
    return AddShape(target, motion, std::move(onComplete), easeType, delay);
}

Motion TweenControl::MovePathWith2Point(AnyNode target, Vec3 endPoint, float ratio, float height, float time,
                                        Action callBack, PathOptions path, EaseType easeType) {
    // The arc is fixed from where the target stands at this call; a move made later does not
    // change the control point.
    const Vec3 control = CalculateControlPoint(target->Position(), endPoint, height, ratio);
    const Motion motion = Tween(target).FollowPath({control, endPoint}, time, path);
    return AddShape(target, motion, std::move(callBack), easeType, 0);
}

// Works in x and y only, and the result has z 0. From (0, 0) to (4, 0) with ratio 1 and height 2,
// the way is halved at (2, 0), the normal is (0, 1) and the result is (2, 2, 0); ratio 3 would
// divide it at (3, 0). A negative height bends the arc to the right. The ratio must not be -1,
// which makes the divisor zero.
Vec3 TweenControl::CalculateControlPoint(Vec3 start, Vec3 end, float height, float ratio) {
    constexpr float kShortestWay = 0.00001f;
    const Vec2 way(end - start);
    const float length = glm::length(way);
    // Start and end that nearly coincide have no direction to divide by the length, so the normal
    // is zero and the height has no effect.
    const Vec2 normal = length > kShortestWay ? Vec2(-way.y, way.x) / length : Vec2(0);
    return Vec3(Vec2(start) + way * (ratio / (ratio + 1)) + normal * height, 0);
}

std::vector<Motion> TweenControl::GetTween(AnyNode target) {
    return GetInstance().tweenDic.Running(target);
}

void TweenControl::KillTweener(AnyNode target, bool complete) {
    // The table's answer is the condition: with nothing running in tweenerDic, tweens started
    // elsewhere are left alone. Otherwise KillTweens also ends the target's jumps, though they are
    // filed in tweenDic.
    if (GetInstance().tweenerDic.Kill(target, FinishIf(complete))) KillTweens(target, FinishIf(complete));
}

void TweenControl::KillTween(AnyNode target, bool complete) {
    // Motions in tweenerDic that KillTweens ends here stay listed as inactive until the next
    // Prune.
    if (GetInstance().tweenDic.Kill(target, FinishIf(complete))) KillTweens(target, FinishIf(complete));
}

void TweenControl::KillDelayCall(AnyNode target, bool complete) {
    GetInstance().tweenDic.Kill(target, FinishIf(complete));
}

// A target with only a scale running passes KillTween untouched and is cleared by KillTweener. If
// neither table has anything running for it, tweens started elsewhere go on.
void TweenControl::KillAllTweenTrans(AnyNode target, bool complete) {
    KillTween(target, complete);
    KillTweener(target, complete);
    KillDelayCall(target, complete);
}

}  // namespace Kavri
