/*
 * Adds the portal's saved fields to the player's record.
 */
#include "home/endless_portal/EndlessPortalRecord.h"

#include "core/record/RecordParts.h"

namespace Kavri {

void RegisterEndlessPortalRecord() {
    RecordParts::Register<EndlessPortalRecord>("mountainRaceAllStagesComplete");
}

}  // namespace Kavri
