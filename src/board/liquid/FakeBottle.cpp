/*
 * Keeps a list of layers with their colours and, on each draw, stacks the active ones into a
 * LiquidState for the shared mesh. The setters only change that list or the cork's node; the
 * liquid's shape is worked out in Draw. Only the first chamber of the shape is drawn.
 */
#include "board/liquid/FakeBottle.h"

#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeLiquid.h"
#include "board/liquid/TubeShape.h"

namespace Kavri {

// The shape is held by reference, so it must outlive this object.
FakeBottle::FakeBottle(const TubeShape& shape, int capacity)
    : waters(static_cast<size_t>(capacity)), m_Shape(shape), m_LayerArea(shape.chambers.front().LayerArea(capacity)) {}

Layout FakeBottle::Build() {
    // Over the glass of the mouth, as the body's own cork is.
    return Group(Layout("Close")
                     .OrderOffset(3)
                     .With<TubeGlass>(m_Shape, TubeGlass::Part::Cork)
                     .Configure<TubeGlass>([](TubeGlass& cork) { cork.isCorked = true; })
                     .Bind(closeTransform)
                     .Inactive());
}

void FakeBottle::Init() {
    _BaseBehaviour::SetActive(closeTransform, false);
}

void FakeBottle::CompleteTube(bool isComplete) {
    _BaseBehaviour::SetActive(closeTransform, isComplete);
}

void FakeBottle::SetCorkLook(bool isCap, Color capColor) {
    if (!closeTransform) return;
    // The cork is inactive until the tube is completed, so the search has to include inactive
    // nodes.
    if (const Ref<TubeGlass> cork = closeTransform->GetInChildren<TubeGlass>(Search::IncludeInactive)) {
        cork->isCap = isCap;
        cork->capColor = capColor;
    }
}

void FakeBottle::ActiveFakeBottle(bool isActive) {
    GetNode().SetActive(isActive);
}

void FakeBottle::SetWaterLevel(int level) {
    for (int i = 0; i < std::ssize(waters); ++i) {
        FakeWater& water = waters[static_cast<size_t>(i)];
        // Level 2 shows layers 0 and 1, with the surface on 1 and water above 0. Level 0 hides
        // them all.
        water.ActiveWater(i < level);
        water.ActiveSurface(i == level - 1);
        water.SetHaveWaterAbove(i < level - 1);
    }
}

void FakeBottle::SetWaterColor(int index, Color body, Color surface, Color highlight) {
    // An index outside the layers is ignored. The surface flag is left to SetWaterLevel.
    if (index < 1 || index > std::ssize(waters)) return;
    FakeWater& water = waters[static_cast<size_t>(index - 1)];
    water.ActiveWater(true);
    water.SetColor(body, surface, highlight);
}

void FakeBottle::Draw(DrawList& list) const {
    const Chamber& chamber = m_Shape.chambers.front();
    LiquidState state;
    const Affine toWorld = GetNode().ToWorld();
    state.up = TubeLiquid::UpIn(toWorld);
    state.lightSide = toWorld.Determinant() < 0 ? 1.0f : -1.0f;
    state.spills = true;
    state.hasSurface = false;
    for (const FakeWater& water : waters) {
        // Layers stack from the bottom, so the first inactive one ends the liquid, and the last
        // one added decides whether a surface shows.
        if (!water.isActive) break;
        state.Add(m_LayerArea, water.colors);
        state.hasSurface = water.isSurfaceActive;
    }
    m_Mesh.Draw(list, chamber.vessel, state, {});
}

}  // namespace Kavri
