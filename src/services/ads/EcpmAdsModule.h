#pragma once

#include <map>
#include <memory>
#include <vector>

#include "services/ads/IAdsService.h"

namespace Kavri {

/// Chooses among several ad services by their expected revenue, per format once switched on; otherwise every call goes
/// to the default service.
class EcpmAdsModule : public IAdsService {
public:
    EcpmAdsModule(std::shared_ptr<IAdsService> defaultService, std::vector<std::shared_ptr<IAdsService>> services)
        : m_Default(std::move(defaultService)), m_Services(std::move(services)) {}

    void SetUseEcpm(AdsEnum adsType, bool isUse) { m_UseEcpm[adsType] = isUse; }
    bool IsUseEcpm(AdsEnum adsType) const { return m_UseEcpm.contains(adsType) && m_UseEcpm.at(adsType); }

    std::string GetInfo(AdsEnum adsType) override { return m_Default->GetInfo(adsType); }
    bool IsAcceptGDPR() override { return m_Default->IsAcceptGDPR(); }
    /// With the switch on, loads the listed services one after another, until one before the current is ready.
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    /// With the switch on, the loaded service that pays best.
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum adsType, engine::Action clickCallback) override;
    bool IsLoaded(AdsEnum adsType) override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum adsType) override { return m_Default->GetEcpm(adsType); }
    float GetBannerHeight() override { return m_Default->GetBannerHeight(); }

private:
    std::shared_ptr<IAdsService> m_Default;
    std::vector<std::shared_ptr<IAdsService>> m_Services;
    std::map<AdsEnum, bool> m_UseEcpm;
};

}  // namespace Kavri
