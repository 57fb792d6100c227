#pragma once

#include <vector>

#include "services/analytics/IAnalyticEvent.h"

namespace Kavri {

/// The social network's app events. Kept back until its service is ready.
class FBAnalyticEvent : public IAnalyticEvent {
public:
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void PushCachedEvents() override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    /// A purchase of that amount, in US dollars; false if the service is not ready.
    static bool LogPurchase(float amount);
    static bool IsInitialized();

private:
    static void Send(const AnalyticEventData& event);

    std::vector<AnalyticEventData> m_ListCachedEvents;
};

}  // namespace Kavri
