/*
 * Fetches the time over HTTP and keeps the last valid answer in m_Now, which the getters prefer to
 * the device's clock. Automatic and direct requests share one path, one busy flag and one time of
 * last request.
 */
#include "services/time/TimeServerModule.h"

#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/store/ParseNumber.h"
#include "services/time/Endpoints.h"

namespace Kavri {

using namespace engine;

TimeServerModule::TimeServerModule(Component& runner) : m_Runner(runner), m_ServerUrl(Endpoints::Get().serverTime) {}

void TimeServerModule::SetServerURL(std::string url) {
    m_ServerUrl = std::move(url);
    LogInfo("Set server url: {}", m_ServerUrl);
}

void TimeServerModule::RequestTimeAuto(float delay, Callback callback) {
    m_Runner.StartRoutine(RequestForever(delay, std::move(callback)));
}

Routine TimeServerModule::RequestForever(float delay, Callback callback) {
    while (true) {
        co_await NextFrame();
        // A direct request also restarts this wait. If the delay runs out while a request is still
        // pending, the call is dropped and tried again on the next frame.
        if (!m_LastRequestTime || Time::Real() - *m_LastRequestTime >= delay) RequestTimeNow(callback);
    }
}

void TimeServerModule::RequestTimeNow(Callback callback) {
    if (m_IsRequesting) return;
    m_LastRequestTime = Time::Real();
    // The old answer goes before the new one arrives, so the getters use the device's clock
    // meanwhile.
    m_Now.reset();
    if (m_TimeCheckType == TimeCheckType::AllOffline) return RaiseCallbacks(callback, true);

    m_IsRequesting = true;
    const auto onAnswer = [this, callback, sent = Time::Game()](const platform::HttpResponse& response) {
        // Cleared before the callback runs, so that the callback may start another request.
        m_IsRequesting = false;
        LogInfo("time run:{:.3f}", Time::Game() - sent);
        TakeAnswer(response);
        RaiseCallbacks(callback, IsHaveTimeNow());
    };
    platform::TheDevice().http.Send({.url = m_ServerUrl}, Bound(m_Runner, onAnswer));
}

void TimeServerModule::TakeAnswer(const platform::HttpResponse& response) {
    if (!response.Ok()) return LogInfo("Error get time server: {}", response.error);
    LogInfo("TimeServer: {}", response.body);

    const auto seconds = ParseNumber<int64_t>(response.body);
    const int64_t latest = DateTime::Of(9999, 1, 1).ToUnixSeconds();
    // Refused text such as "-5" leaves m_Now empty, and the request then counts as unanswered.
    if (!seconds || *seconds < 0 || *seconds > latest) return LogInfo("error to long");

    m_Now = DateTime::FromUnixSeconds(static_cast<double>(*seconds));
    LogInfo("Time Server now:{}", GetTimeNow().ToString());
    LogInfo("Time Server to Local now:{}", GetTimeNowToLocal().ToString());
}

void TimeServerModule::RaiseCallbacks(const Callback& callback, bool result) const {
    // A missing answer is reported as failure only under AllOnline; otherwise the device's clock
    // is good enough.
    if (callback) callback(result || m_TimeCheckType != TimeCheckType::AllOnline);
}

DateTime TimeServerModule::GetTimeNowToLocal() const {
    return m_Now ? *m_Now + platform::TheDevice().calendar.UtcOffset() : Time::Now();
}

DateTime TimeServerModule::GetTimeNow() const {
    return m_Now ? *m_Now : Time::Now();
}

}  // namespace Kavri
