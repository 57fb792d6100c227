#pragma once

#include "core/Kavri.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// A locked crate around a row of tubes. Its origin is level with their mouths.
class LockBox : public _BaseBehaviour {
public:
    Layout Build();

    void SetupLockAndBox(int numBox, int idKey);
    /// Opens, falls apart and destroys itself.
    void OnUnLockBox();

    /// The crate for each number of tubes, from one.
    static const std::vector<std::shared_ptr<const SkeletonData>>& lstSkeletonDataAssetBoxFront();
    static const std::vector<std::shared_ptr<const SkeletonData>>& lstSkeletonDataAssetBoxBack();

    int numBox = 0;
    Ref<SkeletonAnimationWorldOT> animFront;
    Ref<SkeletonAnimationWorldOT> animBack;
    Ref<SkeletonAnimationWorldOT> animLock;
};

}  // namespace Kavri
