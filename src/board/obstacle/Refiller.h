#pragma once

#include "core/Kavri.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// The pump under a spawn tube, which shows how many colours are still to come. Its origin is just above its nozzle.
class Refiller : public Component {
public:
    Layout Build();

    void UpdatePool(int numSpawn);
    /// Folds away and hides.
    void OnAnimDisable(Action callback = {});

    Ref<Text> txtNumSpawn;
    Ref<SkeletonAnimationWorldOT> animation;
};

}  // namespace Kavri
