#pragma once

#include "board/obstacle/BottleLayerHandler.h"
#include "board/obstacle/IBottleFeatureTransform.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// The ice around a frozen tube, and its counter.
class BottleFrozen : public IBottleFeatureTransform {
public:
    /// Staged ice cracks a little further with each order.
    enum class Look { Plain, Staged };

    explicit BottleFrozen(Look look) : m_Look(look) {}
    Layout Build();

    void PlayShake(float duration, float strength, int vibrato);
    Look look() const { return m_Look; }

    Ref<SkeletonAnimationWorldOT> animFrozen;
    Ref<Node> objTxtFrozen;
    Ref<Text> txtFrozen;
    Ref<BottleLayerHandler> layerHandler;

private:
    Layout BuildIce();

    Look m_Look;
    Motion shakeTween;
};

}  // namespace Kavri
