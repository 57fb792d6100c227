#pragma once

#include "base/Record.h"

namespace Kavri {

/// The levels at which the daily bonus is first shown and can first be claimed.
struct DailyRewardConfig {
    int levelOpen = 19;
    int levelUnlock = 40;
    FIELDS(levelOpen, levelUnlock)
};

}  // namespace Kavri
