/*
 * Checks tube records, works out how many layers a tube holds, and freezes tubes.
 */
#include "board/level/BottleData.h"

#include <algorithm>

namespace Kavri {

void BottleSpecial::Validate() const {
    base::Require(Obj || (Id != kCover && Id != kFrozen), "Obj", "a cover or frozen tube needs its counter");
}

void BottleData::Validate() const {
    const auto layers = std::ranges::count_if(C, [](const WaterData& slot) { return slot.BIM != nullptr; });
    base::Require(layers <= Capacity(), "C", "holds more layers than fit in the tube");
}

// An ordinary tube holds four layers even if its record lists fewer slots.
int BottleData::Capacity() const {
    if (isSpawn()) return 1;
    return isLongBottle || isBigBottle ? static_cast<int>(C.size()) : kOrdinaryCapacity;
}

void BottleData::AddFrozen(int numFrozen) {
    if (isFrozen() || isCover()) return;
    if (OBIM.empty()) OBIM.emplace_back();
    BottleSpecial& special = OBIM[0];
    // Frozen tubes must have a counter. One that is already there keeps its other fields.
    if (!special.Obj) special.Obj = ColorUnlock();
    special.Id = BottleSpecial::kFrozen;
    special.Obj->TA = numFrozen;
}

}  // namespace Kavri
