// The glass of a tube around its liquid, drawn from its shape: the back, the walls with their light, and the cork.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/Kavri.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"

namespace Kavri {

struct TubeShape;

namespace glass {

/// Polygons and meshes in one colour each, made once in a tube's own space and drawn wherever the tube stands.
class Shapes {
public:
    void Clear();
    void AddPolygon(std::span<const Vec2> corners, Color color);
    void AddMesh(std::span<const engine::MeshVertex> vertices, std::span<const uint16_t> indices);
    /// Through `place`, which leads from the shapes' space to the graphic's; as they are without one.
    void Draw(DrawList& list, const Affine* place = nullptr) const;

private:
    struct Part {
        bool isMesh = false;
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Color color;
    };

    std::vector<Part> m_Parts;
    std::vector<Vec2> m_Corners;
    std::vector<engine::MeshVertex> m_Vertices;
    std::vector<uint16_t> m_Indices;
};

/// The tap under a tube's foot, its handle turned `open` of the way from shut.
void DrawTap(DrawList& list, float open);

}  // namespace glass

/// One layer of a tube's glass, following the tilt of the skeleton beside it when there is one.
class TubeGlass : public Graphic {
public:
    enum class Part { Back, Front, Cork, Outline };

    TubeGlass(const TubeShape& shape, Part part) : m_Shape(shape), m_Part(part) {}

    void Draw(DrawList& list) const override;

    /// The body whose bone "tube" it follows.
    Ref<Skeleton> skeleton;
    /// The cork's look, for the front.
    bool isCap = false;
    Color capColor;
    /// Keeps the cork in when no clip keys it.
    bool isCorked = false;

private:
    struct CorkLook {
        float alpha = 0;
        bool isCap = false;
        Color capColor;

        bool operator==(const CorkLook&) const = default;
    };

    /// The part's glass in the tube's own space.
    const glass::Shapes& GlassShapes(bool isMirrored) const;
    void DrawCork(DrawList& list, const Affine& place, float seated) const;

    const TubeShape& m_Shape;
    Part m_Part;
    /// A standing tube's glass is the same from frame to frame.
    mutable DrawList::Recording m_Recording;
    /// With the light from the left, and for the front from the right too; shared by the tubes of its kind.
    mutable std::array<const glass::Shapes*, 2> m_Glass{};
    mutable glass::Shapes m_Cork;
    mutable std::optional<CorkLook> m_CorkKey;
};

/// From a skeleton's bone "tube" into the space of `node`, which need not be the skeleton's own.
Affine TubePlace(const Node& node, const Skeleton* skeleton);

}  // namespace Kavri
