// Conversions into a canvas's own units. The UI and the world share one camera, so going the other way needs none: a
// UI node's Position() is already a point of the world.
#pragma once

#include "engine/scene/World.h"

namespace Kavri::CanvasPositioningExtensions {

/// The world point under a UI node, for an effect of the world to start from. With one camera for both, that is the
/// node's own world position.
inline base::Vec3 CanvasToWorldPosition(const engine::Node& objUi) {
    return objUi.Position();
}
inline base::Vec3 CanvasToWorldPosition(base::Vec3 positionObj) {
    return positionObj;
}

/// A viewport position runs from (0, 0) at the picture's bottom left to (1, 1).
inline base::Vec2 ViewportToCanvasPosition(const engine::Node& canvas, base::Vec2 viewportPosition) {
    return (viewportPosition - 0.5f) * canvas.Size();
}

inline base::Vec2 WorldToCanvasPosition(const engine::Node& canvas, base::Vec2 worldPosition) {
    const base::Vec2 worldSize = engine::TheWorld().GetViewport().CanvasSize() * engine::kWorldPerCanvas;
    return ViewportToCanvasPosition(canvas, worldPosition / worldSize + 0.5f);
}

/// From window pixels, as the pointer gives them.
inline base::Vec2 ScreenToCanvasPosition(const engine::Node& canvas, base::Vec2 screenPosition) {
    return WorldToCanvasPosition(canvas, engine::TheWorld().GetViewport().PixelToWorld(screenPosition));
}

}  // namespace Kavri::CanvasPositioningExtensions
