#include "home/endless_portal/EndlessPortalFeature.h"

#include "core/record/RecordParts.h"
#include "home/endless_portal/EndlessPortalRecord.h"

namespace Kavri {

bool EndlessPortalFeature::IsNeedToGoHome() {
    return PlayerPart<EndlessPortalRecord>().autoShowPopupEndlessPortal;
}

}  // namespace Kavri
