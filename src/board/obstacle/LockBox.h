#pragma once

#include "core/Kavri.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// A locked crate around a row of tubes. Its origin is level with their mouths.
class LockBox : public _BaseBehaviour {
public:
    Layout Build();

    /// The crate's width for each tube that it holds, and its margin, in canvas units.
    static constexpr float kSpanPerTube = 186;
    static constexpr float kMargin = 56;
    /// Its scale on the board.
    static constexpr float kScaleOnBoard = 0.9f;
    /// How far a crate on the board reaches past the middle of its outermost tube, in the board's units.
    static constexpr float kReachPastTube = (kSpanPerTube + kMargin) / 2 * kScaleOnBoard * kWorldPerCanvas;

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
