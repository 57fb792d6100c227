#pragma once

#include "base/Record.h"

namespace Kavri {

/// The mountain race's settings.
struct MountainRaceConfig {
    int levelUnlock = 15;
    FIELDS(levelUnlock)
};

}  // namespace Kavri
