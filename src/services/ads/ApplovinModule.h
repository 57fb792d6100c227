#pragma once

#include <functional>
#include <map>

#include "services/ads/AdsConfig.h"
#include "services/ads/AdsStateData.h"
#include "services/ads/IAdsService.h"

namespace Kavri {

/// The ad service after consent: banners, interstitials and rewarded ads through the mediation service, with revenue
/// reported to the services record, to analytics and to the attribution service.
class ApplovinModule : public IAdsService {
public:
    using PushEventAction = std::function<void(std::string_view eventName, float value, const base::Json& param)>;

    static constexpr int kMaxReloadsAfterFailure = 3;

    void Init(AdsConfig adsConfig, AmazonConfig amazonConfig, bool isAcceptConsent, bool isAutoReload,
              std::function<void(bool)> afterInitCallback, PushEventAction pushEvent);

    std::string GetInfo(AdsEnum adsType) override;
    bool IsAcceptGDPR() override { return m_IsAcceptConsent; }
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum, engine::Action) override {}
    bool IsLoaded(AdsEnum adsType) override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override;
    void ResetLoadCount() { m_LoadFullAdCount = m_LoadRewardCount = 0; }

    std::function<void(AdsEnum, float)> onAdRevenueAction;

private:
    void SubscribeHandlers();
    void LoadBanner(AdsEnum adsType, const AdsCallback& callback);
    void LoadFullScreen(bool isRewarded, AdsCallback callback);
    void OnLoadFailed(bool isRewarded);
    void OnRevenue(const std::string& unit, const struct AdInfo& info);
    bool IsReady(const std::string& unit) const;

    AdsPlatformConfig m_Config;
    AdsPlatformConfig m_amazonConfig;
    bool m_IsAutoReload = false;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    int m_LoadFullAdCount = 0;
    int m_LoadRewardCount = 0;
    AdsStateData m_FullAdsState;
    AdsStateData m_RewardAdsState;
    PushEventAction pushEventAction;
    bool isFirstLoadInter = true;
    bool isFirstLoadReward = true;
};

}  // namespace Kavri
