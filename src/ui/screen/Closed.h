#pragma once

#include "engine/motion/AwaitSignal.h"
#include "ui/screen/ScreenUI.h"

namespace Kavri {

/// Waits in a routine until a screen or popup has closed, its hide done, transition and all:
///
///     PopupStarChest::Show(stars);
///     co_await Closed(Screen<PopupStarChest>());
///
/// One that is neither showing nor hiding when the wait is made has closed already. co_await answers false if the
/// screen is destroyed first, or was never there.
class Closed : public engine::AwaitSignal {
public:
    explicit Closed(const Ref<ScreenUI>& screen);
};

}  // namespace Kavri
