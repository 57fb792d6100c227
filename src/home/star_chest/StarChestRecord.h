// The star chest's share of the player's record: the stars gathered towards the next chest, and which chest it is.
#pragma once

#include "base/Record.h"

namespace Kavri {

struct StarChestRecord {
    int star = 0;
    int chestIndex = 0;
    FIELDS(star, chestIndex)
};

/// Stores the part in the player's record, after the profile's name.
void RegisterStarChestRecord();

}  // namespace Kavri
