#pragma once

#include "base/Record.h"

namespace Kavri {

/// The online leaderboard's settings.
struct LeaderboardConfigV2 {
    static constexpr std::string_view kFile = "LeaderboardConfig";

    int levelUnlock = 0;
    FIELDS(levelUnlock)
};

}  // namespace Kavri
