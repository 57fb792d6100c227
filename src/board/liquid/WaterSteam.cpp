/*
 * Runs one pour's stream from start to end and draws its jet as a mesh that is rebuilt on every
 * draw. Init fetches the skeleton and puts the stream to sleep; ActiveAndStartPour wakes it, and
 * AnimEnd plays the closing clip before it clears the loan flags. In between, OnLateUpdate tracks
 * the pourer's lip and leaves its place in m_Source, and DrawJet spans the gap from there to the
 * receiver's surface. The skeleton's channels set how much of that span is visible, so without a
 * skeleton or a currentBottle nothing is drawn.
 */
#include "board/liquid/WaterSteam.h"

#include <cmath>

#include "board/liquid/TubeRig.h"
#include "board/tube/Bottle.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/render/DrawList.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

/// Above the anchor, so the jet starts inside the lip's glass.
constexpr float kAboveAnchor = 0.05f;
constexpr float kTopWidth = 0.1f;
constexpr float kBottomWidth = 0.07f;
constexpr int kSamples = 24;
constexpr int kDroplets = 5;
constexpr Color kGloss = Color::Hex(0xFFFFFF, 0.38f);
constexpr Color kJetShade{0.94f, 0.94f, 0.94f, 1};

Vec2 Bezier(Vec2 a, Vec2 control, Vec2 b, float t) {
    return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * control + t * t * b;
}

/// The triangles between rows of `columns` vertices, `rows` of them after the first.
std::vector<uint16_t> Strip(int columns, int rows) {
    // Each pair of neighbouring rows gives columns - 1 quads of two triangles. Strip(4, 24) makes
    // 3 * 24 = 72 quads, or 432 indices, over 25 rows of 4 vertices.
    std::vector<uint16_t> indices;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const auto a = static_cast<uint16_t>(row * columns + column);
            const auto b = static_cast<uint16_t>(a + columns);
            indices.insert(indices.end(), {a, b, static_cast<uint16_t>(b + 1), a, static_cast<uint16_t>(b + 1),
                                           static_cast<uint16_t>(a + 1)});
        }
    }
    return indices;
}

// The radius has a part for each axis, so the same polygon serves for round drops and for the flat
// ellipse of the splash.
void Circle(DrawList& list, Vec2 centre, Vec2 radius, Color color) {
    constexpr int kSides = 10;
    Vec2 corners[kSides];
    for (int i = 0; i < kSides; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSides;
        corners[i] = centre + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    list.AddPolygon(corners, color);
}

}  // namespace

class WaterSteam::Jet : public Graphic {
public:
    explicit Jet(const WaterSteam& owner) : m_Owner(owner) {}
    void Draw(DrawList& list) const override {
        if (m_Owner) m_Owner->DrawJet(list);
    }

private:
    Ref<const WaterSteam> m_Owner;
};

Layout WaterSteam::Build() {
    return Group(
        Layout("Jet").With<Jet>(*this),
        Layout("Skeleton").With<Skeleton>(rig::StreamSkeleton(), 1.0f).With<SkeletonAnimationWorldOT>().Bind(anim));
}

// The skeleton must be fetched before SetTimeScaleAnim, which passes the scale on to it. The
// node's scale is cached once only, because ActiveAndStartPour overwrites it and a later reading
// would take the stretched value as the initial one.
void WaterSteam::Init() {
    m_Skeleton = anim ? anim->thisSkeletonControl() : Ref<Skeleton>();
    SetTimeScaleAnim(Config().timeScaleAnimWaterSteam());
    SetActive(false);
    if (!isScaleCached && anim) {
        initialAnimScale = anim->GetNode().Scale();
        isScaleCached = true;
    }
}

void WaterSteam::SetTimeScaleAnim(float scale) {
    timeScale = scale;
    if (m_Skeleton) m_Skeleton->timeScale = scale;
}

// A giant tube uses the largest count seen so far, kept in the game data, so its stream doesn't
// get shorter from one pour to the next. With 6 layers an ordinary tube gives 2.1 + 0.4 * 2 = 2.9,
// and a giant one 2.1 + 0.5 * 2 = 3.1. Counts below 1 also take the default branch: 0 gives 0.5 in
// an ordinary tube.
float WaterSteam::scaleY(int layers, bool isGiantBottle) {
    if (isGiantBottle) {
        int& longest = IDataExt::Game().numWaterToMaxForGiantBottle;
        longest = std::max(longest, layers);
        layers = longest;
    }
    const float g = isGiantBottle ? 0.1f : 0;
    switch (layers) {
        case 1: return 0.95f + g;
        case 2: return 1.3f + g;
        case 3: return 1.65f + g;
        case 4: return 2.1f + g;
        default: return 2.1f + (0.4f + g) * static_cast<float>(layers - 4);
    }
}

void WaterSteam::ActiveAndStartPour(bool left, int colorId, int ColorCount, int numColor, int m_MaxColor,
                                    int lastNumClr, bool isGiantBottle, bool isMultiFloor, int numWaterToFullTube,
                                    int firstFloorMaxCapacity) {
    SetTimeScaleAnim(Config().timeScaleAnimWaterSteam());
    isLeft = left;
    m_Age = 0;
    SetActive(true);
    // Places the node and m_Source at once, so that the first draw doesn't use those of the last
    // pour. It has an effect only if the caller has already set posFollow, isAssigned and
    // isFollow.
    OnLateUpdate(0);
    if (anim) anim->SetAnimation("in", false);
    const Ref<WaterSteam> self = *this;
    // The delay is tied to this object so that AnimEnd can cancel it; otherwise a short pour could
    // have its "out" clip replaced by "idle".
    TweenControl::DelayCall(*this, Config().timeAnimWaterStreamIn(), [self] {
        if (self && self->anim) self->anim->SetAnimation("idle", true);
    });
    if (!isScaleCached && anim) {
        initialAnimScale = anim->GetNode().Scale();
        isScaleCached = true;
    }

    // In a single-floor tube this is the number of slots that were empty before the pour. With a
    // maximum of 4 and 3 layers after adding 2, it is 2 + 4 - 3 = 3, which scaleY turns into 1.65
    // when lastNumClr is 0.
    const int k = isMultiFloor && numWaterToFullTube > 0
                      ? numWaterToFullTube - std::clamp(ColorCount - numColor, 0, firstFloorMaxCapacity)
                      : numColor + m_MaxColor - ColorCount;
    // The jet itself always reaches the liquid; the skeleton keeps the length that the rules give it.
    if (anim) {
        // A negative x mirrors the skeleton for a pour from the left.
        const float x = (isGiantBottle ? initialAnimScale.x : 2) * (left ? -1.0f : 1.0f);
        anim->GetNode().SetScale(Vec3(x, scaleY(lastNumClr + k, isGiantBottle), 2));
    }
    const auto& tops = Game().dictTopColor;
    const auto found = tops.find(colorId);
    m_Color = found == tops.end() ? kWhite : found->second;
    if (m_Skeleton) m_Skeleton->color = m_Color;
}

// Both arguments are ignored. The stream stays assigned until the "out" clip ends, so it can't be
// lent again while its last liquid is still falling; without an animation it is freed at once.
void WaterSteam::AnimEnd(int, int) {
    TweenControl::KillAllTweenTrans(*this);
    const Ref<WaterSteam> self = *this;
    const auto free = [self] {
        if (!self) return;
        self->posFollow = {};
        self->isAssigned = false;
        self->isFollow = false;
        self->SetActive(false);
    };
    if (!anim) return free();
    anim->SetAnimation("out", false, free);
}

void WaterSteam::OnLateUpdate(float delta) {
    // The age advances before the early return, so the wobble and the droplets keep moving after
    // the lip has gone.
    m_Age += delta;
    if (!isAssigned || !isFollow || !posFollow) return;
    Node& node = GetNode();
    const Ref<Node> parent = node.Parent();
    const Vec2 anchor = posFollow->Position();
    const Vec2 local = parent ? parent->WorldToLocal(anchor) : anchor;
    // Only the height follows the lip; x stays, which keeps the stream over the receiving tube.
    node.SetLocalPosition(Vec3(node.LocalPosition().x, local.y + kAboveAnchor, 0));
    // Must come after the move, since the conversion depends on where the node now stands.
    m_Source = node.WorldToLocal(anchor);
}

void WaterSteam::DrawJet(DrawList& list) const {
    if (!m_Skeleton || !currentBottle) return;
    // Both channels are positions along the curve, 0 at the lip and 1 at the surface. Only the
    // part between tail and head is drawn.
    const float head = m_Skeleton->Channel("head");
    const float tail = m_Skeleton->Channel("tail");
    if (head <= tail) return;
    const Node& node = GetNode();
    // The receiving liquid's surface, in this node's space.
    const Vec2 surfaceWorld = currentBottle->GetNode().ToWorld() * Vec2(0, currentBottle->SurfaceHeight());
    const Vec2 bottom{0, node.WorldToLocal(surfaceWorld).y};
    const Vec2 top = m_Source;
    if (bottom.y >= top.y) return;
    // The control point lies straight above the landing point, 15% of the way down. With the lip
    // at 2 and the surface at 0 it is at 1.7, so the jet bends early and then falls almost
    // upright.
    const Vec2 control{bottom.x, top.y - (top.y - bottom.y) * 0.15f};
    const float wobble = m_Skeleton->Channel("wobble");
    // Divides the node's world scale out of the jet's widths; a zero scale falls back to 1 to
    // avoid dividing by it.
    const float scale = std::abs(node.WorldScale().x) > 0 ? 1 / std::abs(node.WorldScale().x) : 1;

    // The tint is the liquid's lit colour; the jet's own shading darkens it towards the body's.
    const Color jet = m_Color * kJetShade;
    // One strip along the curve, its edges fading over a pixel, and a softer strip of light down its left.
    const float pixel = list.PixelSize();
    thread_local std::vector<engine::MeshVertex> body;
    thread_local std::vector<engine::MeshVertex> shine;
    body.clear();
    shine.clear();
    for (int i = 0; i <= kSamples; ++i) {
        // The samples are spread over the visible part alone, so a short jet is as smooth as a
        // full one.
        const float t = Lerp(tail, head, static_cast<float>(i) / kSamples);
        const Vec2 point = Bezier(top, control, bottom, t);
        // The direction is taken from points on both sides of t, clamped to the curve so that it
        // also exists at the two ends. If the points coincide, the side falls back to the x axis
        // instead of a division by zero.
        const Vec2 ahead = Bezier(top, control, bottom, std::min(t + 0.01f, 1.0f)) -
                           Bezier(top, control, bottom, std::max(t - 0.01f, 0.0f));
        const float length = glm::length(ahead);
        const Vec2 side = length > 1e-6f ? Vec2(-ahead.y, ahead.x) / length : Vec2(1, 0);
        const float half =
            Lerp(kTopWidth, kBottomWidth, t) * (1 + 0.08f * wobble * std::sin(t * 9 + m_Age * 14)) * scale / 2;
        for (const float across : {-half - pixel / 2, -half + pixel / 2, half - pixel / 2, half + pixel / 2}) {
            const bool isFringe = std::abs(across) > half;
            body.push_back({.position = point + side * across, .color = isFringe ? jet.WithAlpha(0) : jet});
        }
        // Offsets are parts of the jet's full width from its middle: the gloss peaks at 0.22 and
        // fades out at 0.1 and 0.36, inside the edge at 0.5.
        for (const float across : {0.1f, 0.22f, 0.36f}) {
            shine.push_back({.position = point + side * (half * 2 * across),
                             .color = across == 0.22f ? kGloss : kGloss.WithAlpha(0)});
        }
    }
    // The index lists depend only on the sample count, so they are built once; their column counts
    // must match the vertices pushed per row above.
    static const std::vector<uint16_t> bodyStrip = Strip(4, kSamples);
    static const std::vector<uint16_t> shineStrip = Strip(3, kSamples);
    list.AddMesh({}, body, bodyStrip);
    list.AddMesh({}, shine, shineStrip);
    // The falling head is round.
    if (head < 0.999f) Circle(list, Bezier(top, control, bottom, head), Vec2(kBottomWidth * scale / 2), jet);

    // A splash while the jet meets the liquid.
    if (head < 0.98f || tail > 0.9f) return;
    // Full strength until less than a third of the curve is left, then shrinking with the jet: a
    // full head with its tail at 0.8 gives 0.6.
    const float strength = Clamp01((head - tail) * 3);
    Circle(list, bottom, Vec2(0.11f, 0.028f) * strength * scale, jet);
    for (int i = 0; i < kDroplets; ++i) {
        // The droplets share one looping cycle, each a fifth of it apart. Over a cycle a droplet
        // moves outward, rises and falls along a half sine, and shrinks to 40% of its radius.
        const float phase = std::fmod(m_Age * 2.6f + static_cast<float>(i) / kDroplets, 1.0f);
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (0.35f + 0.13f * static_cast<float>(i));
        const Vec2 at = bottom + Vec2(side * 0.2f * phase, 0.16f * std::sin(phase * 3.14159f) * (1 - 0.1f * i));
        Circle(list, at, Vec2(0.022f * (1 - phase * 0.6f)) * strength * scale, jet);
    }
}

}  // namespace Kavri
