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
    // The tray stays as it is while a lock box stands on it.
    void SetAlpha(float) {}
    void Fade() {}

    int numBox = 0;

private:
    Ref<Image> srTray;
    Ref<Particles> vfxSample;
    /// One burst for each step of the melt.
    std::vector<Ref<Particles>> vfxes;
};

}  // namespace Kavri
