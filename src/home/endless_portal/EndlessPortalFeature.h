#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The endless portal. TODO(endless portal): its controller, home icon and popup, its step of the home chain and its
/// unlock on a win (GameController::TryUnlockEndlessPortal).
class EndlessPortalFeature : public Feature {
public:
    /// Home, once the portal asks to show itself.
    bool IsNeedToGoHome() override;
};

}  // namespace Kavri
