#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"

namespace engine {

/// A sprite over its node's rectangle. A sprite that has borders is nine-sliced unless the mode says otherwise.
class Image : public Graphic {
public:
    enum class Mode { Auto, Stretch, KeepAspect, Cover, Tile };
    /// Where the filled part grows from. Radial fills start at the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    explicit Image(Sprite sprite = {}) : sprite(sprite) {}

    /// Sets the node's size to the sprite's own.
    void SetNativeSize();
    void Draw(DrawList& list) const override;

    Sprite sprite;
    Mode mode = Mode::Auto;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Local units to one canvas unit of the sprite, for borders and tiles.
    float detailScale = 1;
    /// Drains the colour, from 0 to 1: the look of something locked.
    float greyscale = 0;

private:
    Rect PictureRect() const;
    void DrawWhole(DrawList& list, const Rect& rect) const;
};

}  // namespace engine
