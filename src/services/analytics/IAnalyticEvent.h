#pragma once

#include <memory>
#include <string>

#include "base/Json.h"

namespace Kavri {

struct AdjustAnalyticEventConfig;
struct AnalyticSaveData;
enum class AnalyticDataParamType;

/// The parameters of one push: a JSON object in the order given. One is shared by every sink, and a sink may add to it.
using AnalyticParams = std::shared_ptr<base::Json>;

/// One outside service that analytics events go to.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;

    virtual void Init() {}
    virtual void Init(const AdjustAnalyticEventConfig* config) { eventConfig = config; }
    /// Sends what was kept back while the service was not ready.
    virtual void PushCachedEvents() {}
    virtual void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    /// A disabled sink drops what it is given.
    bool IsDisable = false;

protected:
    /// True if a once-only event has reached this service before; otherwise notes that it now does.
    bool CheckPushedUniqueEvent(std::string_view eventName, AnalyticDataParamType type) const;
    static bool IsPushedUniqueEvent(std::string_view eventName, AnalyticDataParamType type);
    static void AddAnalyticSaveData(std::string_view eventName, AnalyticDataParamType type);
    static AnalyticSaveData& AnalyticData();

    const AdjustAnalyticEventConfig* eventConfig = nullptr;
};

/// The base of every sink.
using BaseAnalyticModule = IAnalyticEvent;

/// One event that waits for its service.
struct AnalyticEventData {
    std::string eventName;
    float value = 1;
    AnalyticParams param;
};

}  // namespace Kavri
