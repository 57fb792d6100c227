#pragma once

#include "services/ads/AdsConfig.h"
#include "services/consent/IConsentService.h"

namespace Kavri {

/// Asks the ad service whether its consent dialog applies here; where it does not, consent counts as given.
class ApplovinConsentModule : public IConsentService {
public:
    void Init(AdsConfig adsConfig) { m_ApplovinConfig = std::move(adsConfig); }
    void CheckConsent(std::function<void(bool)> callback) override;

    AdsConfig m_ApplovinConfig;

private:
    std::function<void(bool)> m_OnConsentState;
};

}  // namespace Kavri
