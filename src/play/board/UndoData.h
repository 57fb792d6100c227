#pragma once

#include <memory>
#include <vector>

#include "board/level/BottleData.h"
#include "engine/scene/Ref.h"

namespace Kavri {

class Bottle;

/// One step that undo can take back: a pour from one tube into another, or the shuffle of one tube.
struct UndoData {
    engine::Ref<Bottle> bottlePour;
    engine::Ref<Bottle> bottleAdd;
    int numColor = 0;
    bool isShuffle = false;
    /// The shuffled tube's layers as they were, bottom first.
    std::vector<std::shared_ptr<ColorData>> previousColors;
};

}  // namespace Kavri
