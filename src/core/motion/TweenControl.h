#pragma once

#include <map>

#include "engine/motion/Tween.h"

namespace Kavri {

using namespace engine;

using EaseType = Ease;
enum class ShakeType { ShakeTypePosition, ShakeTypeRotate, ShakeTypeScale };

/// The game's everyday animations with their usual eases, remembered per node so that they can be asked after and
/// killed. Times are seconds of game time. A target is a node or any component of it.
class TweenControl : public Component {
public:
    /// Does nothing for an empty target, and is cancelled when the target is destroyed. Of the kills, only those of
    /// this class reach it.
    static Motion DelayCall(AnyNode target, float delay, Action action, Action onComplete = {},
                            bool ignoreTimeScale = false);

    // These three activate the target.
    static Motion ScaleFromZero(AnyNode target, float time = 1, Action onComplete = {},
                                EaseType easeType = Ease::OutBack, float delay = 0);
    static Motion ScaleFromZero(AnyNode target, Vec3 scaleTo, float time = 1, Action onComplete = {},
                                EaseType easeType = Ease::OutBack, float delay = 0);
    static Motion ScaleFromCustom(AnyNode target, Vec3 scaleFrom, Vec3 scaleTo, float time = 1, Action onComplete = {},
                                  EaseType easeType = Ease::OutBack, float delay = 0);

    /// To zero; the target stays active.
    static Motion ScaleFromOne(AnyNode target, float time = 1, Action onComplete = {}, EaseType easeType = Ease::InBack,
                               float delay = 0);
    static Motion ScaleFromOneCustom(AnyNode target, Vec3 scaleTarget, float time = 1, Action onComplete = {},
                                     EaseType easeType = Ease::InBack, float delay = 0);
    static Motion Scale(AnyNode target, Vec3 scaleTo, float time = 1, Action onComplete = {},
                        EaseType easeType = Ease::InBack, float delay = 0);

    static Motion Move(AnyNode target, Vec3 world, float time, Action onComplete = {}, EaseType easeType = Ease::Linear,
                       float delay = 0);
    static Motion MoveLocal(AnyNode target, Vec3 local, float time, Action onComplete = {},
                            EaseType easeType = Ease::Linear, float delay = 0);
    static Motion MoveWithCurver(AnyNode target, Vec3 world, float time, Action onComplete = {}, Curve curve = {},
                                 float delay = 0);
    static Motion MoveRect(AnyNode target, Vec2 anchored, float time, Action onComplete = {},
                           EaseType easeType = Ease::Linear, float delay = 0);
    static Motion MoveRectY2(AnyNode target, float anchoredY, float time = 1, Action onComplete = {},
                             EaseType easeType = Ease::Linear, float delay = 0);
    static Motion LocalRotateFast(AnyNode target, Vec3 degrees, float duration, Action onComplete = {},
                                  EaseType easeType = Ease::Linear, float delay = 0);
    static Motion Jump(AnyNode target, Vec3 world, float jumpPower, int numJump, float time, Action onComplete = {},
                       EaseType easeType = Ease::Linear, float delay = 0);
    static Motion Shake(AnyNode target, float time, Vec3 strength, int vibrato, ShakeType shakeType,
                        float randomness = 180, bool fadeOut = true, Action onComplete = {},
                        EaseType easeType = Ease::Linear, float delay = 0);
    /// Along an arc through CalculateControlPoint, facing the way it goes.
    static Motion MovePathWith2Point(AnyNode target, Vec3 endPoint, float ratio, float height, float time,
                                     Action callBack = {}, PathOptions path = {.faceForward = true},
                                     EaseType easeType = Ease::Linear);
    /// The point `height` to the left of where the line from start to end is divided `ratio` to 1.
    static Vec3 CalculateControlPoint(Vec3 start, Vec3 end, float height, float ratio);

    /// The target's running delayed calls and jumps.
    static std::vector<Motion> GetTween(AnyNode target);

    /// If an animation of this class other than a jump runs on the target: kills every tween on it, however it was
    /// started, but not its delayed calls.
    static void KillTweener(AnyNode target, bool complete = false);
    /// If a delayed call or a jump runs on the target: kills those, and every tween on it.
    static void KillTween(AnyNode target, bool complete = false);
    /// Kills only the target's delayed calls and jumps.
    static void KillDelayCall(AnyNode target, bool complete = false);
    static void KillAllTweenTrans(AnyNode target, bool complete = false);

private:
    /// The running motions of each node.
    class Table {
    public:
        Motion Add(const Node& node, Motion motion);
        std::vector<Motion> Running(const AnyNode& node) const;
        /// Whether there were any.
        bool Kill(const AnyNode& node, Finish finish) const;
        void Prune();

    private:
        std::map<ObjectId, std::vector<Motion>> m_Motions;
    };

    static TweenControl& GetInstance();
    static Motion AddShape(const AnyNode& target, Motion motion, Action onComplete, EaseType easeType, float delay);
    void OnUpdate(float delta) override;

    Table tweenerDic;
    Table tweenDic;
};

}  // namespace Kavri
