#pragma once

#include "board/obstacle/IBottleFeatureTransform.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// Vines that hold a tube to the ground until it is full of one colour.
class BottleBlock : public IBottleFeatureTransform {
public:
    Layout Build();

    Ref<SkeletonAnimationWorldOT> blockAnim;
};

}  // namespace Kavri
