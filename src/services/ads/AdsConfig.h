// The authored ids of the ad networks, per platform.
#pragma once

#include <string>

#include "base/Record.h"

namespace Kavri {

struct AdsPlatformConfig {
    /// For the mediation service its key; for the bidding service its application id.
    std::string appID;
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;
    FIELDS(appID, interstitialID, bannerID, rewardID)

    /// The key and the three units are all set, and no two alike.
    void RequireComplete() const;
};

struct AdsConfig {
    AdsPlatformConfig android;
    AdsPlatformConfig ios;
    FIELDS(android, ios)

    AdsPlatformConfig& ForPlatform(bool isAndroid) { return isAndroid ? android : ios; }
};

struct AmazonConfig : AdsConfig {};

}  // namespace Kavri
