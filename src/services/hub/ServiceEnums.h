// The numbers are stored and must not change.
#pragma once

#include "base/Record.h"

namespace Kavri {

enum class AdsEnum { BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD };
enum class RevAdType { BANNER, INTER, REWARD, INTER_N_REWARD };
ENUM_NAMES(AdsEnum, BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD)
ENUM_NAMES(RevAdType, BANNER, INTER, REWARD, INTER_N_REWARD)

enum class TimeCheckType {
    /// Never asks the server.
    AllOffline,
    /// Asks, and a failure is one.
    AllOnline,
    /// Asks, and falls back on the device's clock.
    Mix,
};

}  // namespace Kavri
