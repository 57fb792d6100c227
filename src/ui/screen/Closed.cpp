/*
 * Ends the wait at once if the screen is already hidden and inactive, otherwise on onHideDone.
 */
#include "ui/screen/Closed.h"

namespace Kavri {

Closed::Closed(const Ref<ScreenUI>& screen) {
    if (!screen) return;
    if (screen->IsHide() && !screen->GetNode().IsActiveSelf()) {
        HeardAlready();
    } else {
        Listen(*screen, screen->onHideDone, [] { return true; });
    }
}

}  // namespace Kavri
