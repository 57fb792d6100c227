/*
 * Registers the star chest's two saved counters with the player's record, anchored at
 * hasSetProfileName.
 */
#include "home/star_chest/StarChestRecord.h"

#include "core/record/RecordParts.h"

namespace Kavri {

void RegisterStarChestRecord() {
    RecordParts::Register<StarChestRecord>("hasSetProfileName");
}

}  // namespace Kavri
