#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

struct DailyChallengeLevelConfigModel {
    /// The level file's name, without ".txt".
    std::string seed;
    /// The limit, in seconds.
    int time = 0;
    /// "ts" for Tap, "g" for MultiGiant.
    std::string args;
    FIELDS(seed, time, args)
};

/// The levels of one version of the daily challenge.
struct DailyChallengeLevelConfig {
    std::vector<DailyChallengeLevelConfigModel> models;
    FIELDS(models)
};

/// From version 4 the levels are grouped in loops; earlier versions leave these lists empty.
struct DailyChallengeLevelConfigV4 : DailyChallengeLevelConfig {
    /// The models from x to y, both included.
    struct Range {
        int x = 0;
        int y = 0;
        FIELDS(x, y)
    };

    std::vector<Range> loopValues;
    /// The percentage of played days that the player must exceed in wins to enter each loop.
    std::vector<int> loopRequirements;
    FIELDS_EXTENDING(DailyChallengeLevelConfig, loopValues, loopRequirements)
    void Validate() const;
};

}  // namespace Kavri
