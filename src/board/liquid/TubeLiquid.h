// The liquid of a tube's body, drawn in the skeleton's slot "liquid" so that it leans with the glass.
#pragma once

#include <string>
#include <vector>

#include "board/liquid/LiquidMesh.h"
#include "core/Kavri.h"
#include "engine/skeleton/Skeleton.h"

namespace Kavri {

struct TubeShape;

/// Each layer takes its colours from its slots and its amount from its fill channel, both of which clips and the
/// game set; so a layer that has left the tube's model still pours in its own colour. The surfaces stay level in the
/// world however the tube leans, and liquid above the lower side of the mouth runs away.
class TubeLiquid : public Component {
public:
    TubeLiquid(const TubeShape& shape, int capacity);

    /// What the body holds now, in layers.
    float Layers() const;
    /// Where the stream from this tube leaves it, in world space.
    Vec2 LipInWorld() const;
    /// Whether liquid is running over the lip.
    bool IsSpilling() const;

    /// Upwards in the world, in the space that `toWorld` leads from, of length 1.
    static Vec2 UpIn(const Affine& toWorld);

    /// Long and giant tubes show their liquid through their column instead.
    bool drawsLayers = true;
    /// While this shows, a column rises over the top layer, which then has no surface of its own.
    Ref<Node> cover;

private:
    void OnCreate() override;
    void DrawLiquid(DrawList& list, const Affine& place, Color tint);
    LiquidState StateNow(const Affine& toWorld) const;

    /// Of one layer's channel and slots, made once rather than every frame.
    struct LayerNames {
        std::string fill;
        std::string body;
        std::string surface;
        std::string highlight;
    };

    const TubeShape& m_Shape;
    float m_LayerArea;
    std::vector<LayerNames> m_Layers;
    Ref<Skeleton> m_Skeleton;
    LiquidMesh m_Mesh;
};

}  // namespace Kavri
