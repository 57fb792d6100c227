#pragma once

#include <functional>
#include <map>

#include "services/ads/AdsConfig.h"
#include "services/ads/AdsStateData.h"
#include "services/ads/IAdsService.h"
#include "services/ads/LocalBidder.h"

namespace Kavri {

/// The ad service after consent: banners, interstitials and rewarded ads through the mediation service, with revenue
/// reported to the services record, to analytics and to the attribution service. Where the bidding service has an
/// application id and a slot for the format, a bid goes first: before every banner, and before the run's first
/// interstitial and first rewarded ad. Its answer, or its error, goes with the unit to the mediation service; a failed
/// bid never holds the load back.
class ApplovinModule : public IAdsService {
public:
    using PushEventAction = std::function<void(std::string_view eventName, float value, const base::Json& param)>;

    static constexpr int kMaxReloadsAfterFailure = 3;
    /// The device store's switch of the mediation service's verbose log, which the testers' panel flips.
    static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    /// The names under which a bid's answer goes with the unit.
    static constexpr const char* kBidResponse = "amazon_ad_response";
    static constexpr const char* kBidError = "amazon_ad_error";

    ApplovinModule() = default;
    ApplovinModule(const ApplovinModule&) = delete;
    ApplovinModule& operator=(const ApplovinModule&) = delete;
    /// Drops the answers of bids still out.
    ~ApplovinModule() override;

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
    void CreateBanner(bool isTop, const AdsCallback& callback);
    void LoadFullScreen(bool isRewarded, AdsCallback callback);
    void LoadFromMediation(bool isRewarded, AdsCallback callback);
    bool IsBidding(const std::string& slot) const { return !m_amazonConfig.appID.empty() && !slot.empty(); }
    /// Starts the request; its answer goes with the unit, and then `then` runs.
    void AskForBid(LocalBidder::Request& request, const std::string& unit, std::function<void()> then);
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
    std::shared_ptr<LocalBidder::Request> bannerAdRequest;
    std::shared_ptr<LocalBidder::Request> interstitialVideoAdRequest;
    std::shared_ptr<LocalBidder::Request> rewardedVideoAdRequest;
    bool isFirstLoadInter = true;
    bool isFirstLoadReward = true;
};

}  // namespace Kavri
