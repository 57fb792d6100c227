#pragma once

#include <functional>
#include <map>
#include <vector>

#include "services/analytics/IAnalyticEvent.h"

namespace Kavri {

class ISetUpSdkService;

/// The analytics service. Events wait until its service is up and remote values count as ready; the event table may
/// exclude events, and marks some as once per install.
class FirebaseAnalyticModule : public IAnalyticEvent {
public:
    FirebaseAnalyticModule(ISetUpSdkService& firebase, std::vector<std::string> ignoredEvents);

    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void PushCachedEvents() override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    /// The id of this installation on the service; the callback runs on a later frame, and only on success.
    void RequestPseudoId(std::function<void(const std::string&)> onDone) const;
    void RequestSessionId(std::function<void(int64_t)> onDone) const;

private:
    bool IsReady() const;

    std::vector<AnalyticEventData> m_ListCachedEvents;
    ISetUpSdkService& m_FirebaseSDK;
    std::map<std::string, std::string> m_CacheSetProperty;
    std::vector<std::string> m_ListIgnoredEvent;
};

}  // namespace Kavri
