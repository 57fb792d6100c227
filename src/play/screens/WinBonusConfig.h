#pragma once

#include <vector>

#include "base/Record.h"

namespace Kavri {

/// The multiplier bar of the win screen, assets/config/WinBonus.json: its labels from left to right, and how long the
/// pointer takes to cross it.
struct WinBonusConfig {
    std::vector<float> lstBonusValue;
    float secondsPerSweep = 2;
    FIELDS(lstBonusValue, secondsPerSweep)
    void Validate() const;
};

}  // namespace Kavri
