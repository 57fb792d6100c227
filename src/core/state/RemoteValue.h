#pragma once

#include <string>
#include <vector>

#include "core/record/InterstitialTiming.h"

namespace Kavri {

/// The remote switches of this run that the experiments and the ad pacing read. In Pool; not saved.
struct RemoteValue {
    /// Off turns the gated writes of the experiments into their control values.
    bool isApplyThisAbTest = true;
    SFARemoteV6 sfaV6;
    /// Variants to apply on top of the current experiment, as "AB_yyyymmdd_vN".
    std::vector<std::string> lstAbVersionApply;
    bool isHaveNewColorAfter9 = false;
    FIELDS(isApplyThisAbTest, sfaV6, lstAbVersionApply, isHaveNewColorAfter9)
};

}  // namespace Kavri
