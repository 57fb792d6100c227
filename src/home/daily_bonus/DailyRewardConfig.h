#pragma once

#include <string_view>

#include "base/Record.h"

namespace Kavri {

/// The levels at which the daily bonus is first shown and can first be claimed.
struct DailyRewardConfig {
    static constexpr std::string_view kFile = "DailyRewardConfig";

    int levelOpen = 19;
    int levelUnlock = 40;
    FIELDS(levelOpen, levelUnlock)
};

/// Loads the bonus with the other configuration records.
void RegisterDailyRewardConfig();

}  // namespace Kavri
