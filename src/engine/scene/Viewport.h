#pragma once

#include "base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

inline constexpr float kCanvasPerWorld = 192;
inline constexpr float kWorldPerCanvas = 1 / kCanvasPerWorld;
inline constexpr Vec2 kReferenceCanvas{1080, 1920};

/// What the window shows. The reference canvas always fits: a taller window sees more above and below it, a wider one
/// more at the sides, up to 9:21 and 3:4, beyond which there are bars. The world's origin is at the centre.
class Viewport {
public:
    /// Safe-area insets are in pixels.
    explicit Viewport(Vec2 windowPixels = {540, 960}, float safeTop = 0, float safeBottom = 0);

    Vec2 WindowPixels() const { return m_WindowPixels; }
    /// The part of the window between the bars.
    Rect PicturePixels() const { return Rect::Around(m_WindowPixels * 0.5f, m_CanvasSize * m_PixelsPerCanvas); }
    float PixelsPerCanvas() const { return m_PixelsPerCanvas; }
    Vec2 CanvasSize() const { return m_CanvasSize; }
    Rect WorldRect() const { return Rect::Around(Vec2(0), m_CanvasSize * kWorldPerCanvas); }
    /// Width over height.
    float Aspect() const { return m_CanvasSize.x / m_CanvasSize.y; }
    /// In canvas units.
    float SafeTop() const { return m_SafeTop / m_PixelsPerCanvas; }
    float SafeBottom() const { return m_SafeBottom / m_PixelsPerCanvas; }

    // Pixels are counted from the window's top left.
    Vec2 PixelToWorld(Vec2 pixel) const;
    Vec2 WorldToPixel(Vec2 world) const;

private:
    Vec2 m_WindowPixels;
    Vec2 m_CanvasSize;
    float m_PixelsPerCanvas;
    float m_SafeTop;
    float m_SafeBottom;
};

}  // namespace engine
