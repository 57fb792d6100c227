/*
 * Draws a tube's liquid from what its skeleton holds at that moment: the fill channels give the
 * amounts and the slot tints the colours. OnCreate finds the skeleton and hangs DrawLiquid on its
 * liquid slot, so drawing is set off by the skeleton. StateNow gathers the state afresh both for
 * drawing and for the spill test, while Layers reads the amount that the mesh keeps.
 */
#include "board/liquid/TubeLiquid.h"

#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/TubeShape.h"

namespace Kavri {

TubeLiquid::TubeLiquid(const TubeShape& shape, int capacity)
    : m_Shape(shape), m_LayerArea(shape.chambers.front().LayerArea(capacity)) {
    for (int w = 1; w <= capacity; ++w) {
        m_Layers.push_back({rig::FillChannel(w), rig::BodySlot(w), rig::SurfaceSlot(w), rig::HighlightSlot(w)});
    }
}

Vec2 TubeLiquid::UpIn(const Affine& toWorld) {
    const Vec2 up = toWorld.Inverse().Direction({0, 1});
    const float length = glm::length(up);
    // A place scaled almost to nothing has no usable direction, so plain up stands in and nothing
    // is divided by zero.
    return length > 1e-6f ? up / length : Vec2(0, 1);
}

void TubeLiquid::OnCreate() {
    m_Skeleton = GetNode().GetInChildren<Skeleton>(Search::IncludeInactive);
    if (!m_Skeleton) return;
    m_Skeleton->GetSlot(rig::kLiquid).draw = [this](DrawList& list, const Affine& place, Color tint) {
        DrawLiquid(list, place, tint);
    };
}

// Needs m_Skeleton, which both callers check first.
LiquidState TubeLiquid::StateNow(const Affine& toWorld) const {
    LiquidState state;
    state.up = UpIn(toWorld);
    state.spills = true;
    // A negative determinant means a mirrored place, so the light changes sides.
    state.lightSide = toWorld.Determinant() < 0 ? 1.0f : -1.0f;
    state.slosh = m_Skeleton->Channel(rig::kSlosh);
    state.hasSurface = !cover || !cover->IsActiveSelf();
    for (const LayerNames& layer : m_Layers) {
        const float fill = m_Skeleton->Channel(layer.fill);
        if (fill <= 0) continue;
        state.Add(fill * m_LayerArea, {m_Skeleton->GetSlot(layer.body).tint, m_Skeleton->GetSlot(layer.surface).tint,
                                       m_Skeleton->GetSlot(layer.highlight).tint});
    }
    return state;
}

void TubeLiquid::DrawLiquid(DrawList& list, const Affine& place, Color tint) {
    if (!drawsLayers || !m_Skeleton) return;
    const Affine toWorld = m_Skeleton->GetNode().ToWorld() * place;
    m_Mesh.Draw(list, m_Shape.chambers.front().vessel, StateNow(toWorld), place, tint.a);
}

float TubeLiquid::Layers() const {
    return m_LayerArea > 0 ? m_Mesh.Amount() / m_LayerArea : 0;
}

Vec2 TubeLiquid::LipInWorld() const {
    if (!m_Skeleton) return GetNode().Position();
    return m_Skeleton->WorldPositionOf(rig::kLip);
}

bool TubeLiquid::IsSpilling() const {
    if (!m_Skeleton) return false;
    const Affine toWorld = m_Skeleton->GetNode().ToWorld() * m_Skeleton->PlaceOf(rig::kTube);
    const LiquidState state = StateNow(toWorld);
    // The slack keeps rounding from counting as a spill when the liquid just reaches the lip.
    return state.Amount() > m_Shape.chambers.front().vessel.Holds(state.up) + 1e-4f;
}

}  // namespace Kavri
