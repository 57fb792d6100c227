#include "engine/scene/Viewport.h"

namespace engine {

Viewport::Viewport(Vec2 windowPixels, float safeTop, float safeBottom)
    : m_WindowPixels(glm::max(windowPixels, Vec2(1))), m_SafeTop(safeTop), m_SafeBottom(safeBottom) {
    // As wide as 3:4 at the reference height, and as tall as 9:21 at the reference width.
    constexpr Vec2 kLargestCanvas{1440, 2520};
    const Vec2 fit = m_WindowPixels / kReferenceCanvas;
    m_PixelsPerCanvas = std::min(fit.x, fit.y);
    m_CanvasSize = glm::clamp(m_WindowPixels / m_PixelsPerCanvas, kReferenceCanvas, kLargestCanvas);
}

Vec2 Viewport::PixelToWorld(Vec2 pixel) const {
    return (pixel - m_WindowPixels * 0.5f) * Vec2(1, -1) / (m_PixelsPerCanvas * kCanvasPerWorld);
}

Vec2 Viewport::WorldToPixel(Vec2 world) const {
    return world * Vec2(1, -1) * (m_PixelsPerCanvas * kCanvasPerWorld) + m_WindowPixels * 0.5f;
}

}  // namespace engine
