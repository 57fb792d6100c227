/*
 * Builds the "block" figure at its own drawing offset and binds its animation.
 */
#include "board/obstacle/BottleBlock.h"

#include "board/obstacle/BoardUnits.h"

namespace Kavri {

Layout BottleBlock::Build() {
    return WorldFigure("block").OrderOffset(obstacle_order::kBlock).With<SkeletonAnimationWorldOT>().Bind(blockAnim);
}

}  // namespace Kavri
