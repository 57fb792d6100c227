/*
 * Answers from the stored consent when there is one, and otherwise starts the ad network and
 * decides by region.
 */
#include "services/consent/ApplovinConsentModule.h"

#include "base/Log.h"
#include "engine/scene/World.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/consent/LocalConsentForms.h"
#include "services/store/ParseNumber.h"

namespace Kavri {

void ApplovinConsentModule::CheckConsent(std::function<void(bool)> callback) {
    if (IsHaveConsent()) return callback(true);
    AdsPlatformConfig& ids = m_ApplovinConfig.ForPlatform(platform::TheDevice().info.IsAndroid());
    // Trimmed in the kept settings, so an id made only of spaces counts as missing.
    ids.appID = std::string(Trimmed(ids.appID));
    if (ids.appID.empty()) {
        base::LogError("Applovin ID null, cannot init SDK for Consent");
        return callback(false);
    }
    // Stored before Initialize, because the handler below takes it from the member.
    m_OnConsentState = std::move(callback);
    engine::PerWorld<LocalAdNetwork>().Initialize(ids.appID, [this] {
        // A region such as "DE" answers false and stores nothing, so the player is still asked;
        // one outside the list stores consent before answering true.
        const bool doesNotApply = !LocalConsentForms::IsRegionGDPR();
        if (doesNotApply) SetAcceptConsent();
        engine::RunOnce(m_OnConsentState, doesNotApply);
    });
}

}  // namespace Kavri
