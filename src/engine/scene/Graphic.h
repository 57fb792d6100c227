#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

enum class Blend : uint8_t { Normal, Additive };

/// A component that is drawn, or that the pointer can land on, or both. By itself it is an invisible touch area.
class Graphic : public Component {
public:
    Color color;
    Blend blend = Blend::Normal;
    /// Whether the pointer lands on it, and so on nothing behind it. Opacity plays no part.
    bool blocksPointer = false;

    /// Adds its triangles, in the node's own space: the list already holds the transform, tint, blend and mask.
    virtual void Draw(DrawList& /*list*/) const {}
    /// Whether a point in the node's own space is on it; by default, whether it is in the node's rectangle.
    virtual bool Contains(Vec2 local) const;
};

}  // namespace engine
