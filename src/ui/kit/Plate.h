// What the kit's backgrounds are drawn with.
#pragma once

#include "engine/Engine.h"
#include "ui/kit/Theme.h"

namespace Kavri::kit {

/// A background. It is no Image, so that binding a part's Image finds the picture that lies on it.
class Plate : public Graphic {
public:
    enum class Ends { Fixed, ScaledWithHeight };

    explicit Plate(Sprite sprite, Ends ends = Ends::Fixed) : sprite(sprite), m_Ends(ends) {}

    void Draw(DrawList& list) const override;

    Sprite sprite;

private:
    Ends m_Ends;
};

/// Keeps a part's plates and lettering in one hue.
class Hued : public Component {
public:
    explicit Hued(Hue hue) : m_Hue(hue) {}

    void SetHue(Hue hue);
    void SetGreyed(bool isGreyed);

private:
    void Repaint(Hue before);
    Hue Shown() const { return m_IsGreyed ? Hue::Grey : m_Hue; }

    Hue m_Hue;
    bool m_IsGreyed = false;
};

/// A plate at its sprite's own size.
Layout Slab(Sprite sprite);
/// A plate whose rounded ends keep their shape at any height.
Layout Strip(Sprite sprite);
/// "kit/bar_green" for "kit/bar".
Sprite SpriteOf(std::string_view family, Hue hue);

}  // namespace Kavri::kit
