// The kinds of tween: each is a property of a node and a way to move it.
#include "engine/motion/Tween.h"

#include "engine/motion/Path.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Plain function pointers to read and write one value of a node. The constants below last for the
// whole program, which is why the tweens can hold them by reference.
template <class T>
struct Property {
    T (*get)(const Node&);
    void (*set)(Node&, T);
};

constexpr Property<Vec3> kPosition{[](const Node& n) { return n.Position(); },
                                   [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr Property<Vec3> kLocalPosition{[](const Node& n) { return n.LocalPosition(); },
                                        [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
constexpr Property<Vec2> kAnchoredPosition{[](const Node& n) { return n.AnchoredPosition(); },
                                           [](Node& n, Vec2 v) { n.SetAnchoredPosition(v); }};
constexpr Property<Vec3> kScale{[](const Node& n) { return n.Scale(); }, [](Node& n, Vec3 v) { n.SetScale(v); }};
constexpr Property<Vec3> kRotation{[](const Node& n) { return n.Rotation(); },
                                   [](Node& n, Vec3 v) { n.SetRotation(v); }};
constexpr Property<Vec2> kSizeDelta{[](const Node& n) { return n.SizeDelta(); },
                                    [](Node& n, Vec2 v) { n.SetSizeDelta(v); }};
constexpr Property<float> kAlpha{[](const Node& n) { return n.alpha; }, [](Node& n, float v) { n.alpha = v; }};
// The node must have a Graphic, here and for the colour's alpha below, since the result of Get is
// used unchecked.
constexpr Property<Color> kColor{[](const Node& n) { return n.Get<Graphic>()->color; },
                                 [](Node& n, Color v) { n.Get<Graphic>()->color = v; }};
constexpr Property<float> kColorAlpha{[](const Node& n) { return n.Get<Graphic>()->color.a; },
                                      [](Node& n, float v) { n.Get<Graphic>()->color.a = v; }};
// The node must have an Image for the same reason.
constexpr Property<float> kFill{[](const Node& n) { return n.Get<Image>()->fillAmount; },
                                [](Node& n, float v) { n.Get<Image>()->fillAmount = v; }};

constexpr int kX = 0;
constexpr int kY = 1;

/// Shakes have their own stream of chance, so that adding one does not change what the game deals.
struct ShakeChance : RandomSource {
    ShakeChance() : RandomSource(1) {}
};

/// Lands exactly on the end value.
template <class T>
T Between(const T& from, const T& to, float t) {
    // Evaluate returns exactly 1 for finished progress, so the exact comparison is met there.
    // Interpolation alone could miss `to` by a rounding error.
    return t == 1 ? to : Lerp(from, to, t);
}

/// `shape(node, start, t)` gives the property's value at the eased progress t.
template <class T, class Shape>
Motion Animate(Ref<Node> target, const Property<T>& property, float seconds, Shape shape) {
    // Makes the tween and gives it two steps: `begin` reads the starting value and returns the
    // function that applies each later progress.
    TweenState& state = PerWorld<Tweens>().Add(target, seconds);
    // A tween shows nothing once its target is gone, so the plain pointer is safe.
    state.begin = [node = target.Get(), &property, shape]() -> TweenState::Apply {
        // The start is read when `begin` is called, not when the tween is made, so whatever moved
        // the node in between is taken into account. The shape is copied, so it must own what it
        // needs, or refer to something that lasts.
        return [node, &property, shape, start = property.get(*node)](float t) {
            property.set(*node, shape(*node, start, t));
        };
    };
    return Motion(state);
}

template <class T>
Motion To(Ref<Node> target, const Property<T>& property, T end, float seconds) {
    // The shape ignores the node, so each step overwrites the whole value, including changes made
    // to it by others since the last step.
    return Animate(target, property, seconds, [end](const Node&, T start, float t) { return Between(start, end, t); });
}

template <class T>
Motion AxisTo(Ref<Node> target, const Property<T>& property, int axis, float end, float seconds) {
    return Animate(target, property, seconds, [&property, axis, end](const Node& node, T start, float t) {
        // Reads the current value at each step and replaces one axis only. Two tweens on different
        // axes of the same property can thus run together, as MoveXTo and MoveYTo on one node.
        T value = property.get(node);
        value[axis] = Between(start[axis], end, t);
        return value;
    });
}

Motion Jump(Ref<Node> target, const Property<Vec3>& property, Vec3 end, float height, int jumps, float seconds) {
    return Animate(target, property, seconds,
                   [=](const Node&, Vec3 start, float t) {
                       // The share of the current jump that is done, with a count below 1 taken as
                       // one jump. With 2 jumps, t = 0.25 gives 0.5, the middle of the first. At t
                       // = 1 the fraction is 0, so the node lands without lift.
                       const float arc = glm::fract(Clamp01(t) * static_cast<float>(std::max(jumps, 1)));
                       // 4 * arc * (1 - arc) is 0 at both ends of a jump and 1 in its middle, so
                       // `height` is the greatest lift above the straight line from start to end.
                       return Between(start, end, t) + Vec3(0, 4 * height * arc * (1 - arc), 0);
                   })
        .Ease(Ease::Linear);
}

/// Swings through offsets from the starting value, and back to it. `offset(i, left)` gives swing i, with the share
/// of the swings that is left.
template <class Offset>
Motion Swing(Ref<Node> target, const Property<Vec3>& property, int vibrato, float seconds, Offset offset) {
    // Vibrato counts swings per second, with at least two in all, one out and one back. A vibrato
    // of 10 over 0.5 seconds gives 5 swings and 6 offsets.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> offsets(static_cast<size_t>(swings) + 1, Vec3(0));
    // Stops one short, so the first and last offsets stay zero and the value ends where it began.
    // With 5 swings, four offsets are filled, with 1, 0.8, 0.6 and 0.4 left.
    for (int i = 0; i + 1 < swings; ++i) {
        offsets[static_cast<size_t>(i) + 1] = offset(i, 1 - static_cast<float>(i) / static_cast<float>(swings));
    }
    return Animate(target, property, seconds,
                   [offsets](const Node&, Vec3 start, float t) {
                       const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
                       // At t = 1 the place equals the last index, which has no successor. The
                       // limit keeps it in the final swing with a fraction of 1: for 6 offsets,
                       // place 5 gives index 4.
                       const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
                       // Each swing starts fast and slows towards its offset, while the tween as a
                       // whole is linear so that all swings take equal time.
                       return start + Between(offsets[index], offsets[index + 1],
                                              Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
                   })
        .Ease(Ease::Linear);
}

Motion PunchOf(Ref<Node> target, const Property<Vec3>& property, const Punch& punch, float seconds) {
    // Odd swings go the other way, scaled by the elasticity. An amount of 10 with elasticity 0.5
    // over 5 swings gives 10, -4, 6, -2 and back to 0. Capturing by reference works because Swing
    // calls this before it returns and keeps only the offsets.
    return Swing(target, property, punch.vibrato, seconds,
                 [&](int swing, float left) { return punch.amount * left * (swing % 2 == 0 ? 1 : -punch.elasticity); });
}

Motion ShakeOf(Ref<Node> target, const Property<Vec3>& property, const Shake& shake, float seconds) {
    // Every random draw for a shake happens here, while the tween is made, so its course is
    // settled before it plays and repeats unchanged if it loops.
    RandomSource& chance = PerWorld<ShakeChance>();
    float heading = chance.Range(0.0f, 360.0f);
    return Swing(target, property, shake.vibrato, seconds, [&](int swing, float left) {
        // Turns about halfway round from the previous heading, so successive swings cross the
        // starting value. A randomness of 90 gives turns between 90 and 270 degrees. The heading
        // carries over from swing to swing, so Swing must ask for them in order.
        heading += 180 + chance.Range(-shake.randomness, shake.randomness);
        const Vec3 direction(std::cos(Radians(heading)), std::sin(Radians(heading)), swing % 2 == 0 ? 1 : -1);
        // Strength scales each axis by itself, so a zero component keeps that axis still. Without
        // fading, all swings but the last keep full strength.
        return direction * shake.strength * (shake.fadeOut ? left : 1);
    });
}

/// Moves a node along a path, and reports the points that it passes.
struct PathFollower {
    // Both references must outlive the follower. It is made only by FollowPath, for the tween
    // whose state it refers to.
    Node& node;
    const TweenState& state;
    Path path;
    PathOptions options;
    // Before the first point, so that the first step reports point 0 as well.
    int reached = -1;

    void operator()(float t) {
        constexpr float kLookAhead = 0.01f;
        (options.local ? kLocalPosition : kPosition).set(node, path.At(t));
        // The direction comes from a little behind to a little ahead. Path clamps progress, so at
        // either end only the inner side counts. A path of no length gives zero, and the rotation
        // is then left alone.
        const Vec3 heading = path.At(t + kLookAhead) - path.At(t - kLookAhead);
        if (options.faceForward && heading != Vec3(0)) node.SetRotation(Degrees(std::atan2(heading.y, heading.x)));

        // A callback may pause the tween, to stop at that point.
        const int target = path.PointReached(t);
        // Checked again after every callback, since one may pause or kill the tween. Points not
        // yet reported stay pending in `reached` and follow at a later step.
        while (reached != target && state.IsLive() && !state.isPaused) {
            // Going forward, the point just arrived at is reported: from 0 to 2 gives 1, 2. Going
            // backward, it is the point being left: from 3 to 1 gives 3, 2. `reached` is updated
            // before the callback runs.
            const int point = reached < target ? ++reached : reached--;
            if (state.onWaypoint) Guarded([&] { state.onWaypoint(point); });
        }
    }
};

}  // namespace

Motion Tween::MoveTo(Vec3 world, float seconds) const {
    return To(m_Node, kPosition, world, seconds);
}

Motion Tween::MoveXTo(float worldX, float seconds) const {
    return AxisTo(m_Node, kPosition, kX, worldX, seconds);
}

Motion Tween::MoveYTo(float worldY, float seconds) const {
    return AxisTo(m_Node, kPosition, kY, worldY, seconds);
}

Motion Tween::MoveLocalTo(Vec3 local, float seconds) const {
    return To(m_Node, kLocalPosition, local, seconds);
}

Motion Tween::MoveLocalXTo(float x, float seconds) const {
    return AxisTo(m_Node, kLocalPosition, kX, x, seconds);
}

Motion Tween::MoveLocalYTo(float y, float seconds) const {
    return AxisTo(m_Node, kLocalPosition, kY, y, seconds);
}

Motion Tween::MoveAnchoredTo(Vec2 position, float seconds) const {
    return To(m_Node, kAnchoredPosition, position, seconds);
}

Motion Tween::MoveAnchoredXTo(float x, float seconds) const {
    return AxisTo(m_Node, kAnchoredPosition, kX, x, seconds);
}

Motion Tween::MoveAnchoredYTo(float y, float seconds) const {
    return AxisTo(m_Node, kAnchoredPosition, kY, y, seconds);
}

Motion Tween::JumpTo(Vec3 world, float height, int jumps, float seconds) const {
    return Jump(m_Node, kPosition, world, height, jumps, seconds);
}

Motion Tween::JumpLocalTo(Vec3 local, float height, int jumps, float seconds) const {
    return Jump(m_Node, kLocalPosition, local, height, jumps, seconds);
}

Motion Tween::FollowPath(std::vector<Vec3> points, float seconds, PathOptions options) const {
    TweenState& state = PerWorld<Tweens>().Add(m_Node, seconds);
    // The state is captured by reference for its waypoint callback and pause flag. Joining a
    // sequence moves ownership of the state, not the state itself, so the reference holds. The
    // lambda is mutable because the start may be put into its own list of points.
    state.begin = [node = m_Node.Get(), &state, points = std::move(points), options]() mutable -> TweenState::Apply {
        const Vec3 start = options.local ? node->LocalPosition() : node->Position();
        // A list that begins where the node stands needs no second start.
        constexpr float kSamePlace = 1e-4f;
        // This also fills an empty list, so Path always gets the one point that it needs.
        if (points.empty() || glm::distance(points.front(), start) > kSamePlace) points.insert(points.begin(), start);
        return PathFollower{*node, state, Path(points, options.curved), options};
    };
    return Motion(state);
}

Motion Tween::ScaleTo(Vec3 scale, float seconds) const {
    return To(m_Node, kScale, scale, seconds);
}

Motion Tween::ScaleXTo(float x, float seconds) const {
    return AxisTo(m_Node, kScale, kX, x, seconds);
}

Motion Tween::ScaleYTo(float y, float seconds) const {
    return AxisTo(m_Node, kScale, kY, y, seconds);
}

Motion Tween::SizeDeltaTo(Vec2 delta, float seconds) const {
    return To(m_Node, kSizeDelta, delta, seconds);
}

Motion Tween::RotateTo(Vec3 degrees, float seconds, Turn turn) const {
    return Animate(m_Node, kRotation, seconds, [=](const Node&, Vec3 start, float t) {
        // Shifts the start by whole turns until it is within half a turn of the goal, axis by
        // axis. From 350 to 10 degrees the quotient is about -0.94, rounded to -1, so the start
        // becomes -10 and the node turns 20 degrees instead of 340. Moving the start and not the
        // goal leaves the final rotation exactly as given.
        if (turn == Turn::Shortest) start += 360.0f * glm::roundEven((degrees - start) / 360.0f);
        return Between(start, degrees, t);
    });
}

Motion Tween::FadeTo(float alpha, float seconds) const {
    // Changes the alpha of the node itself, so unlike ColorAlphaTo it needs no Graphic.
    return To(m_Node, kAlpha, alpha, seconds);
}

Motion Tween::ColorTo(Color color, float seconds) const {
    return To(m_Node, kColor, color, seconds);
}

Motion Tween::ColorAlphaTo(float alpha, float seconds) const {
    return To(m_Node, kColorAlpha, alpha, seconds);
}

Motion Tween::FillTo(float amount, float seconds) const {
    return To(m_Node, kFill, amount, seconds);
}

Motion Tween::PunchPosition(Punch punch, float seconds) const {
    // Works on the local position, so the offsets are relative to the parent and move along with
    // it.
    return PunchOf(m_Node, kLocalPosition, punch, seconds);
}

Motion Tween::PunchScale(Punch punch, float seconds) const {
    // The amount is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    return PunchOf(m_Node, kScale, punch, seconds);
}

Motion Tween::PunchRotation(Punch punch, float seconds) const {
    return PunchOf(m_Node, kRotation, punch, seconds);
}

Motion Tween::ShakePosition(Shake shake, float seconds) const {
    // Depth decides the drawing order, and must not flicker.
    shake.strength.z = 0;
    return ShakeOf(m_Node, kLocalPosition, shake, seconds);
}

Motion Tween::ShakeScale(Shake shake, float seconds) const {
    return ShakeOf(m_Node, kScale, shake, seconds);
}

Motion Tween::ShakeRotation(Shake shake, float seconds) const {
    return ShakeOf(m_Node, kRotation, shake, seconds);
}

// Drives a callback instead of a property: nothing is read from the node, which only owns the
// tween. The callback receives exactly `to` when progress is 1.
Motion Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) const {
    TweenState& state = PerWorld<Tweens>().Add(m_Node, seconds);
    state.begin = [=, apply = std::move(apply)]() -> TweenState::Apply {
        // Copies the callback and both ends, so the returned function does not depend on the
        // lambda that made it.
        return [=](float t) { apply(Between(from, to, t)); };
    };
    return Motion(state);
}

}  // namespace engine
