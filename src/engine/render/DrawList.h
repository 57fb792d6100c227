#pragma once

#include <span>

#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"

namespace engine {

struct MeshVertex {
    Vec2 position{0};
    /// Across the sprite, from (0, 0) at its lower left to (1, 1).
    Vec2 uv{0.5f};
    Color color;
};

/// A frame's triangles, batched. Building it needs no GL. Graphics draw in their node's own space.
class DrawList {
public:
    /// The sprite stretched over a rectangle, which `transform` then places.
    void AddSprite(Sprite sprite, const Rect& rect, Color color = kWhite, const Affine& transform = {});
    /// The same, keeping the sprite's borders at `borderScale` times their size.
    void AddSliced(Sprite sprite, const Rect& rect, Color color = kWhite, float borderScale = 1,
                   const Affine& transform = {});
    /// Triangles with a colour at each corner. Their edges are as hard as given.
    void AddMesh(Sprite sprite, std::span<const MeshVertex> vertices, std::span<const uint16_t> indices);
    /// A convex polygon in one colour, with smooth edges.
    void AddPolygon(std::span<const Vec2> corners, Color color);

    /// For the rest of the graphic being drawn.
    void SetBlend(Blend blend);
    /// The size of a screen pixel in the space being drawn in, for a mesh that smooths its own edges.
    float PixelSize() const;
};

}  // namespace engine
