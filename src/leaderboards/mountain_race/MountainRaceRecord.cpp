/*
 * Makes the race's saved fields a part of the player's record.
 */
#include "leaderboards/mountain_race/MountainRaceRecord.h"

#include "core/record/RecordParts.h"

namespace Kavri {

void RegisterMountainRaceRecord() {
    RecordParts::Register<MountainRaceRecord>("chestIndex");
}

}  // namespace Kavri
