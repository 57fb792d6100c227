/*
 * Routes ad calls between a default service and a list of others. A switch per format decides:
 * when off, the default alone loads and shows; when on, Load fills the list and Show compares the
 * loaded services by GetEcpm. Click callbacks and hiding reach every service whatever the switch
 * says.
 */
#include "services/ads/EcpmAdsModule.h"

#include "base/Log.h"

namespace Kavri {

void EcpmAdsModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    if (!IsUseEcpm(adsType)) return m_Default->Load(adsType, std::move(loadCallback));
    // Only the default service answers the caller; the listed ones load without a callback.
    m_Default->Load(adsType, loadCallback);
    double best = m_Default->IsLoaded(adsType) ? m_Default->GetEcpm(adsType) : 0;
    for (const auto& service : m_Services) {
        if (service->GetInfo(adsType).empty()) continue;
        if (service->IsLoaded(adsType)) {
            best = std::max(best, service->GetEcpm(adsType));
            continue;
        }
        // With 2.0 ready, an unloaded service at 3.0 is loaded, while one at 1.5 ends the walk,
        // including those listed after it.
        if (best >= service->GetEcpm(adsType) && best > 0) break;
        service->Load(adsType, nullptr);
    }
}

void EcpmAdsModule::Show(AdsEnum adsType, AdsCallback showCallback) {
    if (!IsUseEcpm(adsType)) return m_Default->Show(adsType, std::move(showCallback));
    IAdsService* chosen = m_Default->IsLoaded(adsType) ? m_Default.get() : nullptr;
    for (const auto& service : m_Services) {
        if (!service->IsLoaded(adsType)) continue;
        // On a tie the earlier choice stays, beginning with the default service.
        if (!chosen || service->GetEcpm(adsType) > chosen->GetEcpm(adsType)) chosen = service.get();
    }
    if (!chosen) chosen = m_Default.get();
    base::LogInfo("Ecpm chosen: {}", chosen->GetEcpm(adsType));
    chosen->Show(adsType, std::move(showCallback));
}

void EcpmAdsModule::SetOnClick(AdsEnum adsType, engine::Action clickCallback) {
    for (const auto& service : m_Services) service->SetOnClick(adsType, clickCallback);
    m_Default->SetOnClick(adsType, std::move(clickCallback));
}

bool EcpmAdsModule::IsLoaded(AdsEnum adsType) {
    if (!IsUseEcpm(adsType)) return m_Default->IsLoaded(adsType);
    return m_Default->IsLoaded(adsType) ||
           std::ranges::any_of(m_Services, [adsType](const auto& service) { return service->IsLoaded(adsType); });
}

void EcpmAdsModule::Hide(AdsEnum adsType) {
    for (const auto& service : m_Services) service->Hide(adsType);
    m_Default->Hide(adsType);
}

}  // namespace Kavri
