/*
 * Rejects an empty bar, multipliers below 1, which would take back gold already paid, and a sweep
 * time that is not positive, by which the wheel divides.
 */
#include "play/screens/WinBonusConfig.h"

#include "core/state/ConfigChecks.h"

namespace Kavri {

void WinBonusConfig::Validate() const {
    RequireSome(lstBonusValue, "lstBonusValue");
    for (const float value : lstBonusValue) base::Require(value >= 1, "lstBonusValue", "must be 1 or more");
    RequirePositive(secondsPerSweep, "secondsPerSweep");
}

}  // namespace Kavri
