#pragma once

#include "board/obstacle/IBottleFeatureTransform.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// The label on a tube that takes only one colour.
class BottleTag : public IBottleFeatureTransform {
public:
    Layout Build();

    Ref<SkeletonAnimationWorldOT> tagAnimation;
};

}  // namespace Kavri
