#pragma once

#include "core/Kavri.h"
#include "engine/particles/Particles.h"

namespace Kavri {

/// A tray of ice in which a row of tubes is stuck until one of them is completed. Its origin is level with their
/// mouths.
class IceFreeze : public Component {
public:
    Layout Build();

    void Init(int numBox);
    /// Melts from left to right, and then destroys itself.
    void OnUnLock();

    int numBox = 0;

private:
    void MeltTo(float cutoff, float along);

    Ref<Image> srTray;
    Ref<Particles> vfxSample;
};

}  // namespace Kavri
