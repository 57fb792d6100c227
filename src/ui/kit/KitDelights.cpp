// The kit's light, glitter and chest.
#include "engine/particles/Particles.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Plate.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri::kit {

namespace {

// The size at which the chest figure has a scale of 1; Chest derives its scale and its box from
// these.
constexpr float kChestWidth = 400;
constexpr float kChestHeight = 350;
// A pivot in shares of the hand's picture, so that turning and scaling leave the fingertip where
// it is.
constexpr Vec2 kFingertip{0.39f, 0.97f};

/// The n-th of a run of numbers from 0 to 1 that spreads evenly and looks like chance, without drawing on the game's.
float Scatter(int index, float step) {
    // The same index and step give the same number on each run. With a step of 0.618 the first
    // three are 0.31, 0.928 and 0.546.
    return std::fmod(0.31f + static_cast<float>(index) * step, 1.0f);
}

// The index gives the star its own period, from 1.6 up to 3 seconds, and its own starting phase,
// so that neighbours twinkle out of step. The scale of 0 keeps it from showing at full size before
// its first pose.
Layout Star(Vec2 place, float size, Color color, int index) {
    return Slab("kit/sparkle")
        .Size(size, size)
        .At(place)
        .Tint(color)
        .Scale(0)
        .With<Twinkle>(1.6f + 1.4f * Scatter(index, 0.414f), Scatter(index, 0.618f));
}

// The side is -1 for the left corner and 1 for the right. It also tilts the aim towards the
// middle: 71 degrees from the left, 109 from the right, where 90 is straight up. The three bursts
// send out 100 pieces within half a second.
Layout ConfettiCannon(float side) {
    return Emitter({.playOnEnable = false,
                    .bursts = {{0, 50}, {0.25f, 30}, {0.5f, 20}},
                    .lifetime = {2.4f, 3.6f},
                    .speed = {1500, 4300},
                    .direction = 90 + side * 19,
                    .spread = 34,
                    .gravity = {0, -950},
                    .drag = 2.1f,
                    .sway = 26,
                    .angle = {0, 360},
                    .spin = {-240, 240},
                    .tumble = {240, 720},
                    .size = {20, 34},
                    .colors = {Color::Hex(0xFF4F6E), Color::Hex(0x2E9BFF), kGold, Color::Hex(0x5BE052),
                               Color::Hex(0xB072FF), Color::Hex(0xFF8419), Color::Hex(0xFF7AC8), Color::Hex(0x2FD8F0)},
                    .alphaOverLife = {{0.8f, 1}, {1, 0}},
                    .sprites = {"kit/paper"}})
        .At(side * 560, -620);
}

/// Presses down and lifts again, sending a ring out from the fingertip.
class Tapping : public Idle {
public:
    Tapping(Ref<Node> hand, Ref<Node> ring) : Idle(1.1f, 0), m_Hand(hand), m_Ring(ring) {}

private:
    void Pose(float phase) override {
        // Is 1 at the start of the period, 0 halfway when the finger is down, and 1 again at the
        // end. The hand's scale runs from 1.04 lifted to 0.9 pressed, and its offset shrinks to
        // zero, which puts the fingertip on the node's own place at the press.
        const float lift = 0.5f + 0.5f * std::cos(2 * kPi * phase);
        m_Hand->SetScale(0.9f + 0.14f * lift);
        m_Hand->SetAnchoredPosition(Vec2(14, -26) * lift);
        // Starts the ring at the moment of the press. At phase 0.75 the spread is 0.5, which gives
        // a scale of 0.75 and an alpha of 0.5; at the end the ring is at full size and gone from
        // sight.
        const float spread = InverseLerp(0.5f, 1, phase);
        m_Ring->SetScale(Evaluate(Ease::OutQuad, spread));
        m_Ring->alpha = 1 - spread;
    }

    Ref<Node> m_Hand;
    Ref<Node> m_Ring;
};

}  // namespace

// All measures are shares of the size: at 420 the disc is 336 across and the picture 210. The rays
// reach past the box that the layout reports, at about 571.
Layout Spotlight(Sprite picture, float size) {
    const Color glitter = Color::Hex(0xFFB800);
    return Group(Rays(size * 1.36f), Slab("kit/medallion").Size(Vec2(size * 0.8f)),
                 Group(Icon(picture, size * 0.5f).With<Bob>(size * 0.014f)).At(0, size * 0.01f),
                 Star(Vec2(-0.5f, 0.28f) * size, size * 0.15f, glitter, 0),
                 Star(Vec2(0.52f, 0.16f) * size, size * 0.11f, glitter, 1),
                 Star(Vec2(0.42f, -0.34f) * size, size * 0.13f, glitter, 2))
        .Size(size, size);
}

Layout Rays(float size, Color color) {
    return Slab("kit/rays").Size(size, size).Tint(color).With<Spin>();
}

Layout Glow(float size, Color color) {
    return Slab("kit/glow").Size(size, size).Tint(color);
}

Layout Sparkles(Vec2 area, int count, Color color) {
    return Group(Times(count, [&](int i) {
        // Taking away 0.5 centres the stars on the node. In an area of 400 by 400 the first lies
        // at (-76, -76) and the second near (-174, 152); different steps for x and y keep them off
        // a single line.
        const Vec2 place = (Vec2(Scatter(i, 0.7549f), Scatter(i, 0.5698f)) - 0.5f) * area;
        return Star(place, 22 + 34 * Scatter(i, 0.318f), color, i);
    }));
}

Layout SparkleBurst(Color color) {
    // The colour is listed twice against one white, so that it outweighs the white among the
    // stars.
    return Emitter({.playOnEnable = false,
                    .bursts = {{0, 22}},
                    .lifetime = {0.45f, 0.9f},
                    .speed = {350, 1000},
                    .drag = 3.5f,
                    .spin = {-180, 180},
                    .size = {30, 72},
                    .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0}},
                    .colors = {color, color, kWhite},
                    .sprites = {"kit/sparkle"}});
}

Layout Confetti() {
    // The outer emitter has no bursts of its own; it gives the caller a single Particles over both
    // cannons.
    return Emitter({.playOnEnable = false}).Children(ConfettiCannon(-1), ConfettiCannon(1));
}

Layout TutorialHand() {
    Ref<Node> hand;
    Ref<Node> ring;
    Layout layout =
        Group(Slab("kit/ring").Scale(0).Bind(ring), Picture("kit/hand").Pivot(kFingertip).Rotate(22).Bind(hand));
    // Comes after the group is built, because the binds above fill hand and ring and Tapping keeps
    // its own copies of them.
    return layout.Children(Layout().With<Tapping>(hand, ring));
}

Layout Chest(std::string skin, float width) {
    // A width of 200 gives a scale of 0.5 and a box of 200 by 175.
    const float scale = width / kChestWidth;
    Layout figure = Figure("chest", "close").Configure<Skeleton>([&](Skeleton& chest) { chest.SetSkin(skin); });
    return Group(figure.Scale(scale)).Size(width, kChestHeight * scale).With<SkeletonAnimOT>();
}

Motion PopIn(AnyNode node, float delay) {
    // Set at once rather than when the tween starts, so the node stays out of sight during the
    // delay.
    node->SetScale(0);
    return Tween(node).ScaleTo(1, 0.3f).Ease(Ease::OutBack).Delay(delay);
}

Motion Bump(AnyNode node) {
    // Ends at a scale of 1 whatever the node had before, so it suits nodes that rest at 1.
    return Sequence(node).Append(Tween(node).ScaleTo(1.15f, 0.08f)).Append(Tween(node).ScaleTo(1, 0.16f));
}

}  // namespace Kavri::kit
