#pragma once

#include "board/obstacle/BottleLayerHandler.h"
#include "board/obstacle/IBottleFeatureTransform.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Animator.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// A cloth over a tube, with a badge that says how many orders of which colour take it off.
class BottleCover : public IBottleFeatureTransform {
public:
    Layout Build();

    /// Ticks the badge off.
    void OnDone();
    /// Pulls the cloth away.
    void Unveil();

    /// The cloth, then the badge.
    std::vector<Ref<SkeletonAnimationWorldOT>> lstAnimCover;
    Ref<Animator> animTubeCover;
    Ref<Image> tubeCover;
    Ref<Image> waterTubeCover;
    Ref<Node> iconDoneCover;
    Ref<Particles> fx_glow;
    Ref<Text> txtCover;
    Ref<BottleLayerHandler> layerHandler;

private:
    Layout BuildBadge();
};

}  // namespace Kavri
