#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform/Http.h"
#include "services/time/ITimeServer.h"

namespace Kavri {

/// Asks for Unix seconds over HTTP, unless the check type is the offline one.
class TimeServerModule : public ITimeServer {
public:
    /// The runner runs the routines, and must not outlive the module.
    explicit TimeServerModule(engine::Component& runner);

    void SetCheckType(TimeCheckType type) override { m_TimeCheckType = type; }
    void SetServerURL(std::string url) override;
    void RequestTimeAuto(float delay, Callback callback) override;
    void RequestTimeNow(Callback callback) override;

    bool IsHaveTimeNow() const override { return m_Now.has_value(); }
    base::DateTime GetTimeNowToLocal() const override;
    base::DateTime GetTimeNow() const override;

private:
    engine::Routine RequestForever(float delay, Callback callback);
    void TakeAnswer(const platform::HttpResponse& response);
    void RaiseCallbacks(const Callback& callback, bool result) const;

    engine::Component& m_Runner;
    std::string m_ServerUrl;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
    bool m_IsRequesting = false;
    std::optional<double> m_LastRequestTime;
    /// The server's answer, in universal time.
    std::optional<base::DateTime> m_Now;
};

}  // namespace Kavri
