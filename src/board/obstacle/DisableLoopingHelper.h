#pragma once

#include "core/Kavri.h"
#include "engine/particles/Particles.h"

namespace Kavri {

/// Lets the looping effects below its node run out.
class DisableLoopingHelper : public Component {
public:
    void Disable() const {
        for (const auto& effect : GetNode().GetAllInChildren<Particles>()) effect->spec.loop = false;
    }
};

}  // namespace Kavri
