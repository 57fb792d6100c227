#pragma once

#include "ui/skeleton/SkeletonWrapper.h"

namespace Kavri {

/// Drives a skeleton on the board. It forgets its callbacks when it is hidden.
class SkeletonAnimationWorldOT : public SkeletonWrapper {
protected:
    void OnDisable() override { ClearCallBacks(); }
};

}  // namespace Kavri
