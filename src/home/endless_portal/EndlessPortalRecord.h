// The endless portal's share of the player's record: the event, and the nodes claimed along it.
#pragma once

#include <optional>
#include <string>

#include "base/Record.h"

namespace Kavri {

struct EndlessPortalRecord {
    int64_t tickStartEndlessPortal = 0;
    std::optional<std::string> endlessPortalEventId;
    int currentEndlessPortalNodeIndex = 0;
    int freeNodeClaimed = 0;
    int sraNodeClaimed = 0;
    bool autoShowPopupEndlessPortal = false;
    bool startedEndlessPortalFirstTime = false;
    FIELDS(tickStartEndlessPortal, endlessPortalEventId, currentEndlessPortalNodeIndex, freeNodeClaimed, sraNodeClaimed,
           autoShowPopupEndlessPortal, startedEndlessPortalFirstTime)
};

/// Stores the part in the player's record, after the mountain race.
void RegisterEndlessPortalRecord();

}  // namespace Kavri
