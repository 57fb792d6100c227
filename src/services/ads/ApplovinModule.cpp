/*
 * Runs ad requests through the mediation network and answers callers from the network's events. A
 * load passes through LoadBanner or LoadFullScreen, perhaps waits for a bid, and ends in
 * CreateBanner or LoadFromMediation. The listener set in SubscribeHandlers then tells the formats
 * apart by unit id. Each full-screen format has its own AdsStateData with the waiting callbacks,
 * which are taken out before they run. Load and Show answer FAIL until initialisation has
 * finished.
 */
#include "services/ads/ApplovinModule.h"

#include "engine/scene/World.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/AdjustAnalyticModule.h"
#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

LocalAdNetwork& Network() {
    return engine::PerWorld<LocalAdNetwork>();
}

LocalBidder& Bidder() {
    return engine::PerWorld<LocalBidder>();
}

// An id made only of blanks becomes empty here, so the later empty() checks treat it as not set.
void TrimIds(AdsPlatformConfig& ids) {
    for (std::string* id : {&ids.appID, &ids.interstitialID, &ids.bannerID, &ids.rewardID})
        *id = std::string(Trimmed(*id));
}

}  // namespace

void ApplovinModule::Init(AdsConfig adsConfig, AmazonConfig amazonConfig, bool isAcceptConsent, bool isAutoReload,
                          std::function<void(bool)> afterInitCallback, PushEventAction pushEvent) {
    const bool isAndroid = platform::TheDevice().info.IsAndroid();
    m_Config = adsConfig.ForPlatform(isAndroid);
    m_amazonConfig = amazonConfig.ForPlatform(isAndroid);
    TrimIds(m_Config);
    TrimIds(m_amazonConfig);
    // The units are no secret; the service's key is.
    base::LogWarning("Ads ids: inter {}, banner {}, reward {}; bidding app {}, inter {}, banner {}, reward {}",
                     m_Config.interstitialID, m_Config.bannerID, m_Config.rewardID,
                     m_amazonConfig.appID.empty() ? "none" : "set", m_amazonConfig.interstitialID,
                     m_amazonConfig.bannerID, m_amazonConfig.rewardID);
    pushEventAction = std::move(pushEvent);
    // The bidder starts before the network, because the callback that ends the network's start may
    // lead to a first Load, which may ask for a bid.
    if (!m_amazonConfig.appID.empty()) Bidder().Initialize(m_amazonConfig.appID);
    m_IsAutoReload = isAutoReload;
    m_IsAcceptConsent = isAcceptConsent;
    // Without a key the network is not started and m_IsInit stays false, so Load and Show answer
    // FAIL and IsLoaded answers false.
    if (m_Config.appID.empty()) return;
    Network().isVerboseLogging = platform::TheDevice().store.GetInt(APPLOVIN_VERBOSE_LOGGING, 0) != 0;
    Network().Initialize(m_Config.appID, [this, afterInitCallback = std::move(afterInitCallback)] {
        // The flag and the listener must be in place before the callback runs. A Load made from
        // inside the callback would otherwise be refused, or its result would find no listener.
        m_IsInit = true;
        SubscribeHandlers();
        if (afterInitCallback) afterInitCallback(true);
    });
}

// The completions handed to a bid capture this module, so requests still held are released before
// its members go.
ApplovinModule::~ApplovinModule() {
    for (const auto& request : {bannerAdRequest, interstitialVideoAdRequest, rewardedVideoAdRequest}) {
        if (request) request->Release();
    }
}

void ApplovinModule::SubscribeHandlers() {
    LocalAdNetwork::Listener listener;
    listener.loaded = [this](const std::string& unit) {
        AdsStateData& state = unit == m_Config.rewardID ? m_RewardAdsState : m_FullAdsState;
        // For any other unit, such as the banner's, the reference above points at the
        // interstitial's state. This return keeps that state from being marked as loaded.
        if (unit != m_Config.rewardID && unit != m_Config.interstitialID) return;
        state.isLoading = false;
        state.isLoaded = true;
        // The callback is moved out before it is called, so a Load made inside it can store a new
        // one that is not cleared afterwards.
        AdsStateData::SafeInvoke(std::exchange(state.onLoad, nullptr), AdsEventArgs::DONE);
    };
    listener.loadFailed = [this](const std::string& unit) {
        if (unit == m_Config.rewardID) OnLoadFailed(true);
        if (unit == m_Config.interstitialID) OnLoadFailed(false);
    };
    listener.displayFailed = [this](const std::string& unit) {
        const bool isRewarded = unit == m_Config.rewardID;
        AdsStateData& state = isRewarded ? m_RewardAdsState : m_FullAdsState;
        state.isLoading = state.isLoaded = false;
        if (isRewarded) base::LogError("Reward ad failed to display");
        AdsStateData::SafeInvoke(std::exchange(state.onShow, nullptr), AdsEventArgs::FAIL);
        // Only an interstitial is requested again at this point; a rewarded ad that could not be
        // displayed gets no automatic reload here.
        if (!isRewarded && m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
    };
    listener.rewarded = [this](const std::string& unit) {
        if (unit == m_Config.rewardID) {
            // LocalAdNetwork tells of the reward before the closing. Taking onShow here leaves the
            // hidden handler nothing to call, so a watched ad gets DONE_NO_SKIP and no FAIL after
            // it.
            AdsStateData::SafeInvoke(std::exchange(m_RewardAdsState.onShow, nullptr), AdsEventArgs::DONE_NO_SKIP);
        }
    };
    listener.hidden = [this](const std::string& unit) {
        const bool isRewarded = unit == m_Config.rewardID;
        AdsStateData& state = isRewarded ? m_RewardAdsState : m_FullAdsState;
        state.isLoading = state.isLoaded = false;
        // A rewarded ad closed early has not been answered yet: it failed, so that the caller's buttons wake up again.
        AdsStateData::SafeInvoke(std::exchange(state.onShow, nullptr),
                                 isRewarded ? AdsEventArgs::FAIL : AdsEventArgs::DONE);
        if (m_IsAutoReload) Load(isRewarded ? AdsEnum::REWARD : AdsEnum::INTERSTITIAL, nullptr);
    };
    listener.revenuePaid = [this](const std::string& unit, const AdInfo& info) { OnRevenue(unit, info); };
    Network().SetListener(std::move(listener));
}

std::string ApplovinModule::GetInfo(AdsEnum adsType) {
    if (IsBanner(adsType)) return m_Config.bannerID;
    if (adsType == AdsEnum::INTERSTITIAL) return m_Config.interstitialID;
    if (adsType == AdsEnum::REWARD) return m_Config.rewardID;
    return "ApplovinAds";
}

void ApplovinModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    if (!m_IsInit) return AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::FAIL);
    if (IsBanner(adsType)) return LoadBanner(adsType, loadCallback);
    LoadFullScreen(adsType == AdsEnum::REWARD, std::move(loadCallback));
}

void ApplovinModule::LoadBanner(AdsEnum adsType, const AdsCallback& callback) {
    if (m_Config.bannerID.empty()) return AdsStateData::SafeInvoke(callback, AdsEventArgs::FAIL_NO_ID);
    const bool isTop = adsType == AdsEnum::BANNER_TOP;
    if (!IsBidding(m_amazonConfig.bannerID)) return CreateBanner(isTop, callback);
    if (bannerAdRequest) bannerAdRequest->Release();
    bannerAdRequest = LocalBidder::BannerRequest(m_amazonConfig.bannerID);
    // The position and the callback are captured by value, since the bid may answer after this
    // method has returned.
    AskForBid(*bannerAdRequest, m_Config.bannerID, [this, isTop, callback] { CreateBanner(isTop, callback); });
}

void ApplovinModule::CreateBanner(bool isTop, const AdsCallback& callback) {
    if (m_Config.bannerID.empty()) return AdsStateData::SafeInvoke(callback, AdsEventArgs::FAIL_NO_ID);
    Network().CreateBanner(m_Config.bannerID, isTop);
    // DONE means here that the banner has been created with the network, not that an ad has been
    // shown in it.
    AdsStateData::SafeInvoke(callback, AdsEventArgs::DONE);
}

void ApplovinModule::AskForBid(LocalBidder::Request& request, const std::string& unit, std::function<void()> then) {
    request.Start(
        [unit, then](const std::string& response) {
            // The answer is attached to the unit before the continuation runs, because the
            // continuation starts the load or creates the banner that should carry it. The error
            // branch keeps the same order.
            Network().SetLocalExtraParameter(unit, kBidResponse, response);
            then();
        },
        [unit, then](const std::string& error) {
            base::LogInfo("Ads: no bid for {}: {}", unit, error);
            Network().SetLocalExtraParameter(unit, kBidError, error);
            then();
        });
}

void ApplovinModule::LoadFullScreen(bool isRewarded, AdsCallback callback) {
    const std::string& unit = isRewarded ? m_Config.rewardID : m_Config.interstitialID;
    if (unit.empty()) return AdsStateData::SafeInvoke(callback, AdsEventArgs::FAIL_NO_ID);
    bool& isFirstLoad = isRewarded ? isFirstLoadReward : isFirstLoadInter;
    const std::string& slot = isRewarded ? m_amazonConfig.rewardID : m_amazonConfig.interstitialID;
    // The flag falls when the bid starts, not when it is answered. A second Load of the same
    // format during the bid therefore goes straight to the mediation service.
    if (!isFirstLoad || !IsBidding(slot)) return LoadFromMediation(isRewarded, std::move(callback));
    isFirstLoad = false;
    std::shared_ptr<LocalBidder::Request>& request = isRewarded ? rewardedVideoAdRequest : interstitialVideoAdRequest;
    request = LocalBidder::VideoRequest(slot);
    AskForBid(*request, unit,
              [this, isRewarded, callback = std::move(callback)] { LoadFromMediation(isRewarded, callback); });
}

void ApplovinModule::LoadFromMediation(bool isRewarded, AdsCallback callback) {
    const std::string& unit = isRewarded ? m_Config.rewardID : m_Config.interstitialID;
    if (unit.empty()) return AdsStateData::SafeInvoke(callback, AdsEventArgs::FAIL_NO_ID);
    AdsStateData& state = isRewarded ? m_RewardAdsState : m_FullAdsState;
    state.onLoad = std::move(callback);
    // While a load is under way the new callback takes the place of the waiting one, and the
    // network is not asked a second time.
    if (state.isLoading) return;
    if (IsReady(unit)) {
        if (!isRewarded) AdsStateData::SafeInvoke(std::exchange(state.onLoad, nullptr), AdsEventArgs::DONE);
        return;
    }
    state.isLoading = true;
    state.isLoaded = state.isWaitToShow = false;
    Network().Load(unit);
}

void ApplovinModule::OnLoadFailed(bool isRewarded) {
    AdsStateData& state = isRewarded ? m_RewardAdsState : m_FullAdsState;
    // isLoading has to be cleared before the Load below, or LoadFromMediation would return early
    // and the retry would never reach the network.
    state.isLoading = state.isLoaded = false;
    AdsStateData::SafeInvoke(std::exchange(state.onLoad, nullptr), AdsEventArgs::FAIL);
    int& reloads = isRewarded ? m_LoadRewardCount : m_LoadFullAdCount;
    // Each format counts its own reloads, and a successful load does not reset the count;
    // ResetLoadCount does. With a limit of 3, the first three failures each start a reload and the
    // fourth is only reported.
    if (reloads >= kMaxReloadsAfterFailure) return;
    ++reloads;
    base::LogInfo("{}{}",
                  isRewarded ? "Reload reward after failed to load:" : "Reload full ad after failed to load:", reloads);
    // The caller has already been told of the failure, so the retry carries no callback.
    Load(isRewarded ? AdsEnum::REWARD : AdsEnum::INTERSTITIAL, nullptr);
}

// An ad the network holds still does not count as ready while the device is offline. Show,
// IsLoaded and the shortcut in LoadFromMediation all follow this rule.
bool ApplovinModule::IsReady(const std::string& unit) const {
    return Network().IsReady(unit) && platform::TheDevice().IsNetworkReachable();
}

void ApplovinModule::Show(AdsEnum adsType, AdsCallback showCallback) {
    if (!m_IsInit) return AdsStateData::SafeInvoke(showCallback, AdsEventArgs::FAIL);
    if (IsBanner(adsType)) {
        Network().ShowBanner(m_Config.bannerID);
        return AdsStateData::SafeInvoke(showCallback, AdsEventArgs::DONE);
    }
    const bool isRewarded = adsType == AdsEnum::REWARD;
    const std::string& unit = isRewarded ? m_Config.rewardID : m_Config.interstitialID;
    AdsStateData& state = isRewarded ? m_RewardAdsState : m_FullAdsState;
    if (!isRewarded) state.isWaitToShow = true;
    // A show that cannot start is answered directly, and the callback is not stored, so no later
    // event can answer it again.
    if (!IsReady(unit)) {
        return AdsStateData::SafeInvoke(showCallback, isRewarded ? AdsEventArgs::FAIL_NOT_LOADED : AdsEventArgs::FAIL);
    }
    // The callback is stored before the network is called, because the displayFailed, rewarded and
    // hidden handlers look for it in the state.
    state.onShow = std::move(showCallback);
    Network().Show(unit, isRewarded);
}

bool ApplovinModule::IsLoaded(AdsEnum adsType) {
    if (!m_IsInit) return false;
    // Banners have no load state in this module, so they count as loaded once it is initialised.
    if (IsBanner(adsType)) return true;
    return IsReady(adsType == AdsEnum::REWARD ? m_Config.rewardID : m_Config.interstitialID);
}

void ApplovinModule::Hide(AdsEnum adsType) {
    if (m_IsInit && IsBanner(adsType)) Network().HideBanner(m_Config.bannerID);
}

float ApplovinModule::GetBannerHeight() {
    // The network's height is in points of 1/160 inch: 50 points on a 320 dpi screen are 100
    // pixels.
    return LocalAdNetwork::AdaptiveBannerHeight() * platform::TheDevice().info.dotsPerInch / 160;
}

void ApplovinModule::OnRevenue(const std::string& unit, const AdInfo& info) {
    base::LogWarning("Ad revenue: unit {}, {} USD, country {}, network {}, unit {}, placement {}", unit, info.revenue,
                     platform::TheDevice().info.region, info.networkName, info.adUnitIdentifier, info.placement);
    const std::string name = unit == m_Config.bannerID         ? "rev_banner_ad"
                             : unit == m_Config.interstitialID ? "rev_full_ad"
                             : unit == m_Config.rewardID       ? "rev_reward_ad"
                                                               : "rev";
    // The unit does not tell where a banner sits, so a top banner is also reported as
    // BANNER_BOTTOM. An unknown unit falls into the same case, under the name "rev".
    const AdsEnum format = unit == m_Config.interstitialID ? AdsEnum::INTERSTITIAL
                           : unit == m_Config.rewardID     ? AdsEnum::REWARD
                                                           : AdsEnum::BANNER_BOTTOM;
    if (onAdRevenueAction) onAdRevenueAction(format, static_cast<float>(info.revenue));
    // One payment becomes three events with the same value. A rewarded ad paying 0.018 sends
    // rev_reward_ad, rev_all_ad and ad_impression, each with 0.018, so adding them together would
    // count it three times.
    if (pushEventAction) {
        const float value = static_cast<float>(info.revenue);
        base::Json first = base::Json::Object();
        first.Set("revenue", info.revenue);
        first.Set("ad_unit_id", unit);
        first.Set("network_name", info.networkName);
        pushEventAction(name, value, first);
        base::Json all = base::Json::Object();
        all.Set("ad_type", name);
        all.Set("network_name", info.networkName);
        pushEventAction("rev_all_ad", value, all);
        base::Json impression = base::Json::Object();
        impression.Set("ad_platform", "AppLovin");
        impression.Set("ad_source", info.networkName);
        impression.Set("ad_unit_name", info.adUnitIdentifier);
        impression.Set("ad_format", info.adFormat);
        impression.Set("value", info.revenue);
        impression.Set("currency", "USD");
        pushEventAction("ad_impression", value, impression);
    }
    // The attribution service is told even when no pushEventAction was given.
    AdjustAnalyticModule::TrackAdRevenue(info.revenue, info.networkName, info.adUnitIdentifier, info.placement);
}

}  // namespace Kavri
