#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// Clips what lies below its node to the node's rectangle, however that is turned. Masks nest.
class Mask : public Component {
public:
    explicit Mask(Sprite shape = {}) : shape(shape) {}

    /// If set, its opacity is the shape, stretched over the rectangle. Hit tests still go by the rectangle.
    Sprite shape;
};

}  // namespace engine
