// A still copy of a tube's liquid that stands in for its skeleton while it rests.
#pragma once

#include <vector>

#include "board/liquid/LiquidMesh.h"
#include "core/Kavri.h"

namespace Kavri {

struct TubeShape;

/// One layer of the copy. The body shows by itself when nothing lies above it, and stacked when something does;
/// the surface and its highlight show on the top layer only.
struct FakeWater {
    bool isActive = false;
    bool isSurfaceActive = false;
    bool isHaveWaterAbove = false;
    LiquidColors colors;

    void ActiveWater(bool active) { isActive = active; }
    void ActiveSurface(bool active) { isSurfaceActive = active; }
    void SetHaveWaterAbove(bool isHaveAbove) { isHaveWaterAbove = isHaveAbove; }
    void SetColor(Color body, Color surface, Color highlight) { colors = {body, surface, highlight}; }
};

/// Drawn through the same mesh as the body, so the two cannot be told apart.
class FakeBottle : public Graphic {
public:
    FakeBottle(const TubeShape& shape, int capacity);
    Layout Build();

    void Init();
    void CompleteTube(bool isComplete);
    /// The same cork as the body's: the newer look is a cap in the tube's colour.
    void SetCorkLook(bool isCap, Color capColor);
    void ActiveFakeBottle(bool isActive);
    void SetWaterLevel(int level);
    /// `index` counts from 1; it also shows that layer.
    void SetWaterColor(int index, Color body, Color surface, Color highlight);

    void Draw(DrawList& list) const override;

    /// Lowest first.
    std::vector<FakeWater> waters;
    /// The cork of a completed tube.
    Ref<Node> closeTransform;

private:
    const TubeShape& m_Shape;
    float m_LayerArea;
    mutable LiquidMesh m_Mesh;
};

}  // namespace Kavri
