#pragma once

#include "core/Kavri.h"
#include "engine/particles/Particles.h"

namespace Kavri {

/// A wooden tray in which a row of tubes is stuck until one of them is completed. Its origin is level with their
/// mouths.
class IceFreeze : public Component {
public:
    Layout Build();

    void Init(int numBox);
    /// Breaks from left to right, and then destroys itself.
    void OnUnLock();
    // The tray stays as it is while a lock box stands on it.
    void SetAlpha(float) {}
    void Fade() {}

    int numBox = 0;

private:
    Ref<Image> srTray;
    Ref<Particles> vfxSample;
    /// One burst of splinters for each step of the break.
    std::vector<Ref<Particles>> vfxes;
};

}  // namespace Kavri
