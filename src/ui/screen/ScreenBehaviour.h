#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// Replaces a button's click listeners by one that runs the action and then plays the click. No button, no effect.
void OnTap(Ref<Button> button, Owner owner, Action action);

/// A component that wires buttons.
class ScreenBehaviour : public _BaseBehaviour {
public:
    virtual void SetEvent(Ref<Button> button, Action action) { OnTap(button, this, std::move(action)); }

protected:
    /// The selection haptic that goes with most buttons.
    static void Tick();
};

}  // namespace Kavri
