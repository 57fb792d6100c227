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

private:
    void Sparkle(int index);

    Ref<Image> sr;
    Ref<Text> txt;
    Ref<Particles> psGlow;
    Ref<Particles> psSpark;
};

}  // namespace Kavri
