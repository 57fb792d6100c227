/*
 * Reports events, ad revenue and the install's attribution. InitAdjust starts the attribution
 * service and asks for the attribution at once and again after a delay, and OnAttributionChanged
 * handles one that is delivered later. These paths meet in Report, which passes the campaign
 * details to the hub, and the later two also reload the remote config. Events and ad revenue take
 * another way: each is written as one line of JSON to the outbox.
 */
#include "services/analytics/AdjustAnalyticModule.h"

#include "base/Log.h"
#include "core/feature/Features.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/analytics/LocalOutbox.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "services/support/SaveLog.h"

namespace Kavri {
namespace {

LocalAttribution& Sdk() {
    return engine::PerWorld<LocalAttribution>();
}

// Missing and empty text are treated alike, so the reports never carry a blank field.
std::string OrUnknown(const std::optional<std::string>& text) {
    return text && !text->empty() ? *text : "unknown";
}

}  // namespace

void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID) {
    AppID = platform::TheDevice().info.IsAndroid() ? androidID : iosID;
    // An id that is empty or only blanks is logged as "null"; any other goes through Masked first.
    base::LogWarning("Adjust AppID: {}", AppID.find_first_not_of(" \t") == std::string::npos ? "null" : Masked(AppID));
    const bool isSandbox = platform::TheDevice().store.GetInt("ADJUST_SAND_BOX", 0) == 1;
    isAvailable = true;
    // Start comes before the calls below, which all put their questions to the same service.
    Sdk().Start(AppID, isSandbox);
    EnableThirdPartySharing();
    Sdk().GetSdkVersion([](const std::string& version) { base::LogWarning("Adjust Version:{}", version); });
    GetAndSetAttributionData();
    m_Runner.StartRoutine(CheckAttributionLater());
}

void AdjustAnalyticModule::EnableThirdPartySharing() {
    Sdk().isThirdPartySharing = true;
    base::LogWarning("Adjust enable third party sharing");
}

void AdjustAnalyticModule::GetAndSetAttributionData() {
    // The id is fetched first and carried into the second answer, so that both are at hand
    // together. Without an attribution nothing is set, not even the id.
    Sdk().GetAdid([](const std::string& adid) {
        Sdk().GetAttribution([adid](const std::optional<AdjustAttribution>& attribution) {
            // A fault here costs only this report: it is logged and goes no further.
            try {
                const auto services = Controllers::Get<ServicesController>();
                if (!attribution || !services) return;
                services->SetUserProperty("AdjustId", adid);
                Report(*attribution);
            } catch (const std::exception& error) {
                base::LogError("Error getting Adjust attribution data: {}", error.what());
            }
        });
    });
}

// A second look, for an attribution that was not there at the start. Unlike the first, it also
// schedules a reload of the remote config. It gives up if the hub is gone after the wait.
engine::Routine AdjustAnalyticModule::CheckAttributionLater() {
    co_await engine::RealSeconds(kSecondsUntilAttributionCheck);
    if (!Controllers::Get<ServicesController>()) co_return;
    Sdk().GetAttribution(Bound(&m_Runner, [this](const std::optional<AdjustAttribution>& attribution) {
        if (!attribution) return;
        Report(*attribution);
        ScheduleRemoteRefresh();
    }));
}

void AdjustAnalyticModule::ReportCurrent() {
    Sdk().GetAttribution([](const std::optional<AdjustAttribution>& attribution) {
        if (attribution) Report(*attribution);
    });
}

// The attribution is kept and passed to the callback even when there is no hub; only the report
// and the reload depend on one.
void AdjustAnalyticModule::OnAttributionChanged(const AdjustAttribution& attribution) {
    _currentAttribution = attribution;
    _attributionReceived = true;
    if (Controllers::Get<ServicesController>()) {
        Report(attribution);
        ScheduleRemoteRefresh();
    }
    if (_onAttributionReceived) _onAttributionReceived(attribution);
}

void AdjustAnalyticModule::ScheduleRemoteRefresh() {
    m_Runner.StartRoutine(RefreshLater());
}

// The event is raised from the load's own callback, so listeners are not told before the load
// answers. Each call to ScheduleRemoteRefresh starts its own wait, so two attributions lead to two
// reloads.
engine::Routine AdjustAnalyticModule::RefreshLater() {
    co_await engine::RealSeconds(kSecondsUntilRemoteRefresh);
    if (IDataService* remote = m_Runner.DataRemote()) {
        remote->Load([] { EventController::RaiseEvent(EventList::Service::REMOTE_CONFIG_LOADED); });
    }
}

void AdjustAnalyticModule::Report(const AdjustAttribution& attribution) {
    const auto services = Controllers::Get<ServicesController>();
    if (!services) return;
    const std::string network = OrUnknown(attribution.network);
    services->PushEvent(TrackingEvent::AdjustInfo(OrUnknown(attribution.campaign), network,
                                                  OrUnknown(attribution.creative), OrUnknown(attribution.trackerName)));
    // The same network is set under both property names.
    services->SetUserProperty("fzr_network_name", network);
    services->SetUserProperty("fzr_network_name_2", network);
}

void AdjustAnalyticModule::OnDeferredDeeplinkReceived(const std::string& deeplinkURL) {
    base::LogWarning("[Adjust] Deferred deeplink received: {}", deeplinkURL);
    // The link is offered to each feature in turn, with no stop at one that handles it.
    for (Feature* feature : Features()) feature->OnDeepLink(deeplinkURL);
}

// Sends only events that have a token in DictEvent; the rest are dropped without a log line.
void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& param) {
    if (IsDisable || !DictEvent) return;
    const auto token = DictEvent->find(eventName);
    if (token == DictEvent->end()) return;
    // Asked last, so that an event that is disabled or has no token never reaches the check for
    // unique events.
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust)) return;

    base::Json line = base::Json::Object();
    line.Set("token", token->second);
    std::string currency = "USD";
    // Dollars stand unless the parameters name a currency; a code that is not a string is taken as
    // its JSON text.
    if (const base::Json* code = param->Find("currencyCode"))
        currency = code->IsString() ? code->AsString() : code->Dump();
    // Only events on the revenue list carry the value and currency; for others the value passed in
    // is ignored.
    const bool hasRevenue = std::ranges::find(m_ListEventRev, eventName) != m_ListEventRev.end();
    if (hasRevenue) {
        line.Set("revenue", value);
        line.Set("currency", currency);
    }
    PerWorld<LocalOutbox>().attribution.Append(line.Dump());
    if (hasRevenue) {
        base::LogInfo("Push Adjust Event:{}__{}__Rev:{} | Currency:{}", eventName, token->second, value, currency);
    } else {
        base::LogInfo("Push Adjust Event:{}__{}", eventName, token->second);
    }
}

// Needs no token and goes through none of PushEvent's checks: each call adds a line, in which
// "adRevenue" stands where an event has its "token". The amount is taken to be in dollars.
void AdjustAnalyticModule::TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                                          const std::string& placement) {
    base::Json line = base::Json::Object();
    line.Set("adRevenue", "applovin_max_sdk");
    line.Set("revenue", revenue);
    line.Set("currency", "USD");
    line.Set("network", network);
    line.Set("adUnit", adUnit);
    line.Set("placement", placement);
    PerWorld<LocalOutbox>().attribution.Append(line.Dump());
    base::LogInfo("Adjust ad revenue: {}", line.Dump());
}

}  // namespace Kavri
