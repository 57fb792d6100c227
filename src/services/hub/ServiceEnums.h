// The numbers are stored and must not change.
#pragma once

namespace Kavri {

enum class AdsEnum { BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD };
enum class RevAdType { BANNER, INTER, REWARD, INTER_N_REWARD };

enum class TimeCheckType {
    /// Never asks the server.
    AllOffline,
    /// Asks, and a failure is one.
    AllOnline,
    /// Asks, and falls back on the device's clock.
    Mix,
};

}  // namespace Kavri
