#pragma once

#include "core/Kavri.h"
#include "engine/particles/Particles.h"

namespace Kavri {

/// A word of praise that floats up from a completed tube, in canvas units.
class ComboText : public _BaseBehaviour {
public:
    Layout Build();

    /// `pos` is in world space. The label hides itself when the sequence that this returns is over.
    Motion Init(int combo, Vec3 pos);
    /// The same, handing the sequence back through `twn`.
    void Init(int combo, Vec3 pos, Motion& twn);

    /// By combo less 2: the glow's colour and size, and the sparks' spread.
    std::vector<Color> colors = {Color::Hex(0x7BE85A), Color::Hex(0x4FC3FF), Color::Hex(0xFF6FB5),
                                 Color::Hex(0xFFD84A)};
    std::vector<float> sizeGlows = {360, 400, 440, 480};
    std::vector<float> sizeSparks = {300, 340, 400, 440};

private:
    void Sparkle(int index);

    Ref<Image> sr;
    Ref<Text> txt;
    Ref<Particles> psGlow;
    Ref<Particles> psSpark;
};

}  // namespace Kavri
