#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/Log.h"
#include "base/Record.h"

namespace Kavri {

/// What the next ads do: show the placeholder and wait for the player, end by themselves with their reward, end
/// without it, or fail.
enum class AdsMode { Show, Reward, Skip, Fail };
ENUM_NAMES(AdsMode, Show, Reward, Skip, Fail)

/// An impression's revenue, in US dollars, and where it came from.
struct AdInfo {
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string adFormat;
};

/// Stands in for the ad mediation service. It needs no network but the device's word that there is one, answers on a
/// later frame, and shows the ui's placeholders (AdScreens) in place of a full-screen ad and of a banner. Its events
/// come in the order revenue, reward, hidden.
class LocalAdNetwork {
public:
    struct Listener {
        std::function<void(const std::string&unit)> loaded, loadFailed, displayFailed, hidden, rewarded;
        std::function<void(const std::string& unit, const AdInfo& info)> revenuePaid;
    };

    void Initialize(std::string sdkKey, std::function<void()> onInitialized);
    bool IsInitialized() const { return m_IsInitialized; }
    void SetListener(Listener listener) { m_Listener = std::move(listener); }

    void Load(const std::string& unit);
    bool IsReady(const std::string& unit) const { return m_Ready.contains(unit); }
    void Show(const std::string& unit, bool isRewarded);

    /// A named value that goes with the unit's next requests, such as a bid that it must beat; the last one set under a
    /// name stands.
    void SetLocalExtraParameter(const std::string& unit, const std::string& name, std::string value) {
        m_ExtraParameters[unit][name] = std::move(value);
    }
    /// Empty when none was set.
    std::string LocalExtraParameter(const std::string& unit, const std::string& name) const;

    void CreateBanner(const std::string& unit, bool isTop);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    /// In density-independent units: the height of the placeholder banner as it is drawn on this screen.
    static float AdaptiveBannerHeight();

    AdsMode mode = AdsMode::Show;
    /// Logs every event that the network reports.
    bool isVerboseLogging = false;
    std::string sdkKey;
    bool isBannerShown = false;
    int shownCount = 0;

private:
    template <class Handler, class... Args>
    void Tell(std::string_view event, const Handler& handler, const std::string& unit, const Args&... args) const {
        if (isVerboseLogging) base::LogInfo("Ads: {} {}", event, unit);
        if (handler) handler(unit, args...);
    }
    void Finish(const std::string& unit, bool isRewarded, bool isWatched);

    bool m_IsInitialized = false;
    std::set<std::string, std::less<>> m_Ready;
    std::set<std::string, std::less<>> m_Loading;
    std::string m_BannerUnit;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> m_ExtraParameters;
    Listener m_Listener;
};

}  // namespace Kavri
