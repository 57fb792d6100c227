// Which keys a pour uncovers. Keys belong to the record's slots, not to the layers, so they are found by position.
#pragma once

#include <memory>
#include <vector>

#include "board/level/BottleData.h"

namespace Kavri {

/// The record positions whose keys a removal of `numColorRemove` layers uncovers, each at most once, given the layer
/// count after the removal. A layer that left from a run of one colour may have carried its key lower in the run, so
/// an empty position looks down as far as `sameBelow` positions.
std::vector<int> UncoveredKeyPositions(const std::vector<std::shared_ptr<CustomColorData>>& keys, int countAfter,
                                       int capacity, int numColorRemove, int sameBelow);

}  // namespace Kavri
