#pragma once

#include "engine/motion/AwaitSignal.h"
#include "engine/ui/Button.h"

namespace engine {

/// Waits in a routine for the button to be tapped, as it answers taps: while it runs and is interactable. Whatever
/// replaces the button's click listeners meanwhile leaves the wait alone. co_await answers false if the button is
/// destroyed first, or was never there.
class Tapped : public AwaitSignal {
public:
    explicit Tapped(const Ref<Button>& button) {
        if (button) Listen(*button, button->beforeClick, [] { return true; });
    }
};

}  // namespace engine
