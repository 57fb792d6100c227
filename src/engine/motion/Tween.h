// Tweens, sequences and delayed calls.
//
//     Tween(heart).ScaleTo(1.2f, 0.25f).Ease(Ease::OutBack).OnComplete([this] { Hide(); });
//     Sequence(this).Append(Tween(coin).MoveTo(bar, 0.4f)).Join(Tween(coin).FadeTo(0, 0.4f)).Call([this] { Pulse(); });
//     After(this, 0.5f, [this] { Hide(); });
//
// Each is owned by a node and ends, silently, when that is destroyed; it keeps running while the node is inactive. It
// first moves in the frame after it was made, and reads its starting value when its delay or its turn in a sequence
// has come. One that is given an empty owner does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

namespace engine {

class TweenState;

enum class Loop { Restart, Yoyo };
enum class Turn { Shortest, AsGiven };
/// Whether a killed tween first jumps to its end and runs its callbacks.
enum class Finish { No, Yes };

inline constexpr int kForever = -1;

/// A weak handle to a tween or sequence: once that has ended, every call does nothing. A routine can co_await it.
class Motion {
public:
    Motion() = default;
    explicit Motion(Ref<TweenState> state) : m_State(state) {}

    /// OutQuad unless said otherwise; Linear for sequences, punches and shakes.
    Motion Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
    Motion Ease(Curve curve) const;
    Motion Delay(float seconds) const;
    Motion Loops(int count, Loop loop = Loop::Restart) const;
    /// Runs on real time, whatever the time scale.
    Motion RealTime(bool isRealTime = true) const;
    /// A name to kill it by.
    Motion Id(std::string id) const;
    /// Hands it to another owner. It still ends if the node that it moves is destroyed.
    Motion OwnedBy(AnyNode owner) const;

    // Each replaces the earlier callback of its kind, and may be empty.
    Motion OnStart(Action action) const;
    Motion OnUpdate(Action action) const;
    Motion OnLoop(Action action) const;
    Motion OnComplete(Action action) const;
    /// After completing or being killed, unless the owner is gone.
    Motion OnEnd(Action action) const;
    /// For a path: called with the index of each point as it is reached, the start being 0.
    Motion OnWaypoint(std::function<void(int)> action) const;

    // For a sequence, which takes the part over. Set a part up before handing it in.
    Motion Append(Motion part) const;
    /// Starts together with the part appended last.
    Motion Join(Motion part) const;
    Motion Insert(float time, Motion part) const;
    Motion Interval(float seconds) const;
    Motion Call(Action action) const;
    Motion CallAt(float time, Action action) const;

    /// Neither completed nor killed. It is already false inside the completion callback.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Of all its loops, without the delay.
    float Duration() const;
    float Elapsed() const;
    void Pause() const;
    /// Runs forwards from where it is.
    void Play() const;
    /// Runs back to its start, and pauses there.
    void Reverse() const;
    void Kill(Finish finish = Finish::No) const;

private:
    Ref<TweenState> m_State;
};

struct Shake {
    Vec3 strength{1};
    /// Swings to the second.
    int vibrato = 10;
    /// How far, in degrees, a swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

struct Punch {
    Vec3 amount{0};
    int vibrato = 10;
    /// How far it swings to the other side, from 0 to 1.
    float elasticity = 1;
};

struct PathOptions {
    /// Catmull-Rom through the points, or straight lines between them.
    bool curved = true;
    bool local = false;
    /// Turns the node's x axis along the path.
    bool faceForward = false;
};

/// Starts tweens on a node, or on the node of a component. The single-axis moves leave the other axis to other tweens.
class Tween {
public:
    Tween(const Tween&) = delete;
    template <class Target>
    explicit Tween(Target&& target) : m_Node(AnyNode(target)) {}

    Motion MoveTo(Vec3 world, float seconds) const;
    Motion MoveXTo(float worldX, float seconds) const;
    Motion MoveYTo(float worldY, float seconds) const;
    Motion MoveLocalTo(Vec3 local, float seconds) const;
    Motion MoveLocalXTo(float x, float seconds) const;
    Motion MoveLocalYTo(float y, float seconds) const;
    Motion MoveAnchoredTo(Vec2 position, float seconds) const;
    Motion MoveAnchoredXTo(float x, float seconds) const;
    Motion MoveAnchoredYTo(float y, float seconds) const;
    Motion JumpTo(Vec3 world, float height, int jumps, float seconds) const;
    Motion JumpLocalTo(Vec3 local, float height, int jumps, float seconds) const;
    /// From where the node is, through the points, at an even speed.
    Motion FollowPath(std::vector<Vec3> points, float seconds, PathOptions options = {}) const;

    Motion ScaleTo(Vec3 scale, float seconds) const;
    Motion ScaleTo(float scale, float seconds) const { return ScaleTo(Vec3(scale), seconds); }
    Motion ScaleXTo(float x, float seconds) const;
    Motion ScaleYTo(float y, float seconds) const;
    Motion SizeDeltaTo(Vec2 delta, float seconds) const;
    Motion RotateTo(Vec3 degrees, float seconds, Turn turn = Turn::Shortest) const;
    Motion RotateTo(float aboutZ, float seconds, Turn turn = Turn::Shortest) const {
        return RotateTo(Vec3(0, 0, aboutZ), seconds, turn);
    }

    /// The alpha of the whole subtree.
    Motion FadeTo(float alpha, float seconds) const;
    // These three are for the node's first graphic.
    Motion ColorTo(Color color, float seconds) const;
    Motion ColorAlphaTo(float alpha, float seconds) const;
    Motion FillTo(float amount, float seconds) const;

    // These end where they began. Positions are local.
    Motion PunchPosition(Punch punch, float seconds) const;
    Motion PunchScale(Punch punch, float seconds) const;
    Motion PunchRotation(Punch punch, float seconds) const;
    Motion ShakePosition(Shake shake, float seconds) const;
    Motion ShakeScale(Shake shake, float seconds) const;
    Motion ShakeRotation(Shake shake, float seconds) const;

    Motion Value(float from, float to, float seconds, std::function<void(float)> apply) const;

private:
    Ref<Node> m_Node;
};

Motion Sequence(AnyNode owner);
/// A delay of 0 or less fires on the next frame.
Motion After(AnyNode owner, float seconds, Action action);

// These return how many they found. The parts of a sequence belong to the sequence, and are not found by themselves.
int KillTweens(AnyNode owner, Finish finish = Finish::No);
int KillTweensById(std::string_view id, Finish finish = Finish::No);
int CountTweens(AnyNode owner);
int CountTweensById(std::string_view id);
int CountAllTweens();

}  // namespace engine
