#pragma once

#include "ui/skeleton/SkeletonWrapper.h"

namespace Kavri {

/// Drives a skeleton in the UI. It keeps its callbacks while it is hidden.
class SkeletonAnimOT : public SkeletonWrapper {
public:
    void ResetAnim() {
        if (const auto skeleton = thisSkeletonControl()) skeleton->Stop();
    }
};

}  // namespace Kavri
