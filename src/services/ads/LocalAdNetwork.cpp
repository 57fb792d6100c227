/*
 * Plays the part of an ad network on the device and posts its outcomes to the main thread. Load
 * makes a full-screen unit ready, Show uses it up, and Finish reports the revenue, the reward and
 * the closing. The mode decides whether ads fail, count as skipped or go to AdScreens. Banners
 * follow a path of their own, with one remembered unit.
 */
#include "services/ads/LocalAdNetwork.h"

#include "core/feature/Offered.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "services/ads/AdScreens.h"

namespace Kavri {
namespace {

// What the stand-in pays per impression, in US dollars.
constexpr double kInterstitialRevenue = 0.012;
constexpr double kRewardedRevenue = 0.018;
constexpr double kBannerRevenue = 0.0008;

void Later(std::function<void()> action) {
    platform::TheDevice().mainThread.Post(std::move(action));
}

}  // namespace

void LocalAdNetwork::Initialize(std::string key, std::function<void()> onInitialized) {
    sdkKey = std::move(key);
    Later([this, onInitialized = std::move(onInitialized)] {
        m_IsInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void LocalAdNetwork::Load(const std::string& unit) {
    // Repeated requests for a unit that is still loading share one answer.
    if (m_Loading.contains(unit)) return;
    m_Loading.insert(unit);
    // Success is settled when the load is asked for, so a change of mode or network before the
    // posted answer does not alter it.
    const bool fails = mode == AdsMode::Fail || !platform::TheDevice().IsNetworkReachable();
    Later([this, unit, fails] {
        m_Loading.erase(unit);
        if (fails) return Tell("loadFailed", m_Listener.loadFailed, unit);
        m_Ready.insert(unit);
        Tell("loaded", m_Listener.loaded, unit);
    });
}

void LocalAdNetwork::Show(const std::string& unit, bool isRewarded) {
    if (mode == AdsMode::Fail || !m_Ready.contains(unit)) {
        return Later([this, unit] { Tell("displayFailed", m_Listener.displayFailed, unit); });
    }
    // The ad is spent as soon as its show begins; another Show without a new Load ends in
    // displayFailed.
    m_Ready.erase(unit);
    ++shownCount;
    const auto finishLater = [this, unit, isRewarded](bool isWatched) {
        Later([this, unit, isRewarded, isWatched] { Finish(unit, isRewarded, isWatched); });
    };
    AdScreens* screens = mode == AdsMode::Show ? Offered<AdScreens>() : nullptr;
    if (screens && screens->Present(isRewarded, finishLater)) return;
    // Without a screen that takes the ad, it ends by itself and counts as watched in every mode
    // that gets here except Skip.
    const bool isWatched = mode != AdsMode::Skip;
    Later([this, unit, isRewarded, isWatched] { Finish(unit, isRewarded, isWatched); });
}

void LocalAdNetwork::Finish(const std::string& unit, bool isRewarded, bool isWatched) {
    const AdInfo info{.revenue = isRewarded ? kRewardedRevenue : kInterstitialRevenue,
                      .networkName = "Local",
                      .adUnitIdentifier = unit,
                      .placement = "",
                      .adFormat = isRewarded ? "REWARDED" : "INTER"};
    Tell("revenuePaid", m_Listener.revenuePaid, unit, info);
    // The reward must come before hidden, since ApplovinModule answers a rewarded ad that closes
    // unanswered as failed.
    if (isRewarded && isWatched) Tell("rewarded", m_Listener.rewarded, unit);
    Tell("hidden", m_Listener.hidden, unit);
}

std::string LocalAdNetwork::LocalExtraParameter(const std::string& unit, const std::string& name) const {
    const auto parameters = m_ExtraParameters.find(unit);
    if (parameters == m_ExtraParameters.end()) return {};
    const auto value = parameters->second.find(name);
    return value == parameters->second.end() ? std::string() : value->second;
}

float LocalAdNetwork::AdaptiveBannerHeight() {
    // Reported as a phone's network reports its banner, so that the room kept for it is the room that it takes.
    constexpr float kPointsPerInch = 160;
    // At 2 pixels per canvas unit and 320 dpi, a height of 100 units is 200 pixels, reported as
    // 100 points. ApplovinModule turns that back into 200 pixels.
    const float pixels = kAdBannerHeight * engine::TheWorld().GetViewport().PixelsPerCanvas();
    return pixels * kPointsPerInch / platform::TheDevice().info.dotsPerInch;
}

void LocalAdNetwork::CreateBanner(const std::string& unit, bool) {
    m_BannerUnit = unit;
}

void LocalAdNetwork::ShowBanner(const std::string& unit) {
    // Revenue is told only when the banner goes from hidden to shown, so repeated calls pay once
    // until HideBanner.
    if (unit != m_BannerUnit || isBannerShown) return;
    isBannerShown = true;
    if (AdScreens* screens = Offered<AdScreens>()) screens->ShowBanner(true);
    Later([this, unit] {
        const AdInfo info{
            .revenue = kBannerRevenue, .networkName = "Local", .adUnitIdentifier = unit, .adFormat = "BANNER"};
        Tell("revenuePaid", m_Listener.revenuePaid, unit, info);
    });
}

void LocalAdNetwork::HideBanner(const std::string& unit) {
    if (unit != m_BannerUnit) return;
    isBannerShown = false;
    if (AdScreens* screens = Offered<AdScreens>()) screens->ShowBanner(false);
}

}  // namespace Kavri
