#include "play/daily/DailyChallengeLevelConfig.h"

#include "core/state/ConfigChecks.h"

namespace Kavri {

void DailyChallengeLevelConfigV4::Validate() const {
    RequireSome(models, "models");
    for (const DailyChallengeLevelConfigModel& model : models) {
        base::Require(!model.seed.empty() && model.time > 0, "models", "must each have a seed and a time above 0");
    }
    // A loop lasts 31 days or more, and each new day played in it takes the loop's next model.
    constexpr int kLoopDays = 31;
    for (const Range& range : loopValues) {
        base::Require(0 <= range.x && range.x <= range.y && range.y < std::ssize(models), "loopValues",
                      "must be ranges of models");
        base::Require(range.y - range.x + 1 >= kLoopDays, "loopValues", "must each hold a model for 31 days");
    }
    base::Require(loopRequirements.size() == loopValues.size(), "loopRequirements", "must have an entry for each loop");
}

}  // namespace Kavri
