/*
 * Appends app events and purchases as JSON lines to the social outbox once the social SDK is
 * initialized. Until then events wait in memory in order of arrival, and a later PushCachedEvents
 * sends them. Purchases do not wait.
 */
#include "services/analytics/FBAnalyticEvent.h"

#include "base/Log.h"
#include "engine/scene/World.h"
#include "services/analytics/LocalOutbox.h"
#include "services/hub/LocalSdk.h"

namespace Kavri {

bool FBAnalyticEvent::IsInitialized() {
    return engine::PerWorld<LocalSdks>().social.isInitialized;
}

void FBAnalyticEvent::Send(const AnalyticEventData& event) {
    base::Json line = base::Json::Object();
    line.Set("event", event.eventName);
    line.Set("valueToSum", event.value);
    line.Set("params", *event.param);
    engine::PerWorld<LocalOutbox>().social.Append(line.Dump());
}

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const AnalyticParams& param) {
    if (IsDisable) return;
    if (IsInitialized()) {
        base::LogInfo("Push Facebook Event: {}, {}", eventName, value);
        Send({eventName, value, param});
    } else {
        base::LogInfo("Push Facebook Event Failed: {}", eventName);
        // The queue shares the parameter object instead of copying it, so keys that later sinks
        // add to it also appear in the line when it is sent.
        m_ListCachedEvents.push_back({eventName, value, param});
    }
}

void FBAnalyticEvent::PushCachedEvents() {
    if (IsDisable || !IsInitialized() || m_ListCachedEvents.empty()) return;
    base::LogInfo("Push Facebook CachedEvents: {}", m_ListCachedEvents.size());
    for (const AnalyticEventData& event : m_ListCachedEvents) Send(event);
    m_ListCachedEvents.clear();
}

bool FBAnalyticEvent::LogPurchase(float amount) {
    // Nothing is queued here: on false the amount is not recorded, and the caller decides whether
    // to try again.
    if (!IsInitialized()) return false;
    base::Json line = base::Json::Object();
    line.Set("purchase", amount);
    line.Set("currency", "USD");
    engine::PerWorld<LocalOutbox>().social.Append(line.Dump());
    return true;
}

}  // namespace Kavri
