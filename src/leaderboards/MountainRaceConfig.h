#pragma once

#include <string_view>

#include "base/Record.h"

namespace Kavri {

/// The mountain race's settings.
struct MountainRaceConfig {
    static constexpr std::string_view kFile = "MountainRaceConfig";

    int levelUnlock = 15;
    FIELDS(levelUnlock)
};

/// Loads the race with the other configuration records.
void RegisterMountainRaceConfig();

}  // namespace Kavri
