#pragma once

#include <map>
#include <vector>

#include "engine/motion/Routine.h"
#include "services/analytics/IAnalyticEvent.h"
#include "services/analytics/LocalAttribution.h"

namespace Kavri {

class ServicesController;

/// The attribution service: it says where the player came from, reloads remote values once that is known, hands
/// deferred links to the live events, and is the last analytics sink, for the events that have a token.
class AdjustAnalyticModule : public IAnalyticEvent {
public:
    static constexpr double kSecondsUntilAttributionCheck = 60;
    static constexpr double kSecondsUntilRemoteRefresh = 30;

    explicit AdjustAnalyticModule(ServicesController& runner) : m_Runner(runner) {}

    void InitAdjust(const std::string& androidID, const std::string& iosID);
    void GetAndSetAttributionData();
    void OnAttributionChanged(const AdjustAttribution& attribution);
    void OnDeferredDeeplinkReceived(const std::string& deeplinkURL);
    void EnableThirdPartySharing();
    /// Asks for the attribution, and reports it when it comes.
    void ReportCurrent();

    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetListEventRev(std::vector<std::string> list) { m_ListEventRev = std::move(list); }
    void PushEventFullAd() {}
    void PushEventRewardAd() {}
    /// One ad's revenue, in US dollars.
    static void TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                               const std::string& placement);

    std::string AppID;
    std::optional<std::map<std::string, std::string, std::less<>>> DictEvent;
    bool isAvailable = false;
    std::function<void(const AdjustAttribution&)> _onAttributionReceived;

private:
    /// Pushes the attribution and sets the network properties, as does the quit.
    static void Report(const AdjustAttribution& attribution);
    void ScheduleRemoteRefresh();
    engine::Routine CheckAttributionLater();
    engine::Routine RefreshLater();

    ServicesController& m_Runner;
    std::vector<std::string> m_ListEventRev;
    AdjustAttribution _currentAttribution;
    bool _attributionReceived = false;
};

}  // namespace Kavri
