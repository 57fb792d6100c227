/*
 * Builds the "tag" figure with its "blank" argument, at its own drawing offset, and binds its
 * animation.
 */
#include "board/obstacle/BottleTag.h"

#include "board/obstacle/BoardUnits.h"

namespace Kavri {

Layout BottleTag::Build() {
    return WorldFigure("tag", "blank")
        .OrderOffset(obstacle_order::kTag)
        .With<SkeletonAnimationWorldOT>()
        .Bind(tagAnimation);
}

}  // namespace Kavri
