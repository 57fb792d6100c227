#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// The services that a once-only event can go to. The numbers are stored.
enum class AnalyticDataParamType { Adjust = 1, Firebase = 2 };

struct AnalyticDataParam {
    std::string eventName;
    std::vector<AnalyticDataParamType> listType;
    FIELDS(eventName, listType)
};

/// Which once-only events each service has had. Saved as "AnalyticEventData"; in Pool.
struct AnalyticSaveData {
    std::vector<AnalyticDataParam> listParam;
    FIELDS(listParam)
};

}  // namespace Kavri
