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
constexpr float kTopWidth = 0.085f;
constexpr float kBottomWidth = 0.06f;
constexpr int kSamples = 24;
constexpr int kDroplets = 5;
constexpr Color kGloss = Color::Hex(0xFFFFFF, 0.38f);

Vec2 Bezier(Vec2 a, Vec2 control, Vec2 b, float t) {
    return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * control + t * t * b;
}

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

float WaterSteam::scaleY(int k, bool isGiantBottle) {
    if (isGiantBottle) {
        int& longest = IDataExt::Game().numWaterToMaxForGiantBottle;
        longest = std::max(longest, k);
        k = longest;
    }
    const float g = isGiantBottle ? 0.1f : 0;
    switch (k) {
        case 1: return 0.95f + g;
        case 2: return 1.3f + g;
        case 3: return 1.65f + g;
        case 4: return 2.1f + g;
        default: return 2.1f + (0.4f + g) * static_cast<float>(k - 4);
    }
}

void WaterSteam::ActiveAndStartPour(bool left, int colorId, int ColorCount, int numColor, int m_MaxColor,
                                    int lastNumClr, bool isGiantBottle, bool isMultiFloor, int numWaterToFullTube,
                                    int firstFloorMaxCapacity) {
    SetTimeScaleAnim(Config().timeScaleAnimWaterSteam());
    isLeft = left;
    m_Age = 0;
    SetActive(true);
    OnLateUpdate(0);
    if (anim) anim->SetAnimation("in", false);
    const Ref<WaterSteam> self = *this;
    TweenControl::DelayCall(*this, Config().timeAnimWaterStreamIn(), [self] {
        if (self && self->anim) self->anim->SetAnimation("idle", true);
    });
    if (!isScaleCached && anim) {
        initialAnimScale = anim->GetNode().Scale();
        isScaleCached = true;
    }

    const int k = isMultiFloor && numWaterToFullTube > 0
                      ? numWaterToFullTube - std::clamp(ColorCount - numColor, 0, firstFloorMaxCapacity)
                      : numColor + m_MaxColor - ColorCount;
    // The jet itself always reaches the liquid; the skeleton keeps the length that the rules give it.
    if (anim) {
        const float x = (isGiantBottle ? initialAnimScale.x : 2) * (left ? -1.0f : 1.0f);
        anim->GetNode().SetScale(Vec3(x, scaleY(lastNumClr + k, isGiantBottle), 2));
    }
    const auto& tops = Game().dictTopColor;
    const auto found = tops.find(colorId);
    m_Color = found == tops.end() ? kWhite : found->second;
    if (m_Skeleton) m_Skeleton->color = m_Color;
}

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
    m_Age += delta;
    if (!isAssigned || !isFollow || !posFollow) return;
    Node& node = GetNode();
    const Ref<Node> parent = node.Parent();
    const Vec2 anchor = posFollow->Position();
    const Vec2 local = parent ? parent->WorldToLocal(anchor) : anchor;
    node.SetLocalPosition(Vec3(node.LocalPosition().x, local.y + kAboveAnchor, 0));
    m_Source = node.WorldToLocal(anchor);
}

void WaterSteam::DrawJet(DrawList& list) const {
    if (!m_Skeleton || !currentBottle) return;
    const float head = m_Skeleton->Channel("head");
    const float tail = m_Skeleton->Channel("tail");
    if (head <= tail) return;
    const Node& node = GetNode();
    // The receiving liquid's surface, in this node's space.
    const Vec2 surfaceWorld = currentBottle->GetNode().ToWorld() * Vec2(0, currentBottle->SurfaceHeight());
    const Vec2 bottom{0, node.WorldToLocal(surfaceWorld).y};
    const Vec2 top = m_Source;
    if (bottom.y >= top.y) return;
    const Vec2 control{bottom.x, top.y - (top.y - bottom.y) * 0.15f};
    const float wobble = m_Skeleton->Channel("wobble");
    const float scale = std::abs(node.WorldScale().x) > 0 ? 1 / std::abs(node.WorldScale().x) : 1;

    Vec2 previous = Bezier(top, control, bottom, tail);
    for (int i = 1; i <= kSamples; ++i) {
        const float t = Lerp(tail, head, static_cast<float>(i) / kSamples);
        const Vec2 point = Bezier(top, control, bottom, t);
        const Vec2 along = point - previous;
        const float length = glm::length(along);
        if (length > 1e-5f) {
            const Vec2 side = Vec2(-along.y, along.x) / length;
            const float width =
                Lerp(kTopWidth, kBottomWidth, t) * (1 + 0.08f * wobble * std::sin(t * 9 + m_Age * 14)) * scale;
            const Vec2 grow = along / length * (width * 0.25f);
            const Vec2 quad[] = {previous - side * (width / 2) - grow, point - side * (width / 2) + grow,
                                 point + side * (width / 2) + grow, previous + side * (width / 2) - grow};
            list.AddPolygon(quad, m_Color);
            const Vec2 shine[] = {previous + side * width * 0.12f, point + side * width * 0.12f,
                                  point + side * width * 0.3f, previous + side * width * 0.3f};
            list.AddPolygon(shine, kGloss);
        }
        previous = point;
    }

    // A splash while the jet meets the liquid.
    if (head < 0.98f || tail > 0.9f) return;
    const float strength = Clamp01((head - tail) * 3);
    Circle(list, bottom, Vec2(0.11f, 0.028f) * strength * scale, m_Color);
    for (int i = 0; i < kDroplets; ++i) {
        const float phase = std::fmod(m_Age * 2.6f + static_cast<float>(i) / kDroplets, 1.0f);
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (0.35f + 0.13f * static_cast<float>(i));
        const Vec2 at = bottom + Vec2(side * 0.2f * phase, 0.16f * std::sin(phase * 3.14159f) * (1 - 0.1f * i));
        Circle(list, at, Vec2(0.022f * (1 - phase * 0.6f)) * strength * scale, m_Color);
    }
}

}  // namespace Kavri
