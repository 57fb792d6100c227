/*
 * Writes events and user properties to the log and nowhere else. It reads the shared parameters
 * without changing them, so the sinks after it get them as they came.
 */
#pragma once

#include "base/Log.h"
#include "services/analytics/IAnalyticEvent.h"

namespace Kavri {

/// Only logs what it is given.
class AnalyticEventMock : public IAnalyticEvent {
public:
    void PushEvent(const std::string& eventName, float, const AnalyticParams& param) override {
        if (!IsDisable) base::LogInfo("AnalyticMockEvent {}: {}", eventName, param->Dump());
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        if (!IsDisable) base::LogInfo("AnalyticMock SetUserProperty: {}; {}", name, value);
    }
};

}  // namespace Kavri
