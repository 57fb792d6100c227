/*
 * Requires the four ids of one platform to be filled in and all different, naming the first field
 * that breaks this.
 */
#include "services/ads/AdsConfig.h"

#include <set>

namespace Kavri {

void AdsPlatformConfig::RequireComplete() const {
    const std::pair<std::string_view, const std::string*> ids[] = {
        {"appID", &appID}, {"interstitialID", &interstitialID}, {"bannerID", &bannerID}, {"rewardID", &rewardID}};
    std::set<std::string_view> seen;
    for (const auto& [field, id] : ids) {
        base::Require(!id->empty(), field, "must not be empty");
        // If bannerID repeats interstitialID, the insert fails and bannerID, the later one, is
        // reported.
        base::Require(seen.insert(*id).second, field, "must differ from the other ids");
    }
}

}  // namespace Kavri
