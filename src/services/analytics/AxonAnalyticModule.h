#pragma once

#include <vector>

#include "services/analytics/IAnalyticEvent.h"

namespace Kavri {

/// The ad network's event tracking: seven events, while the run-time switch allows it.
class AxonAnalyticModule : public IAnalyticEvent {
public:
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}

    const std::vector<std::string> m_ListEvent{"level_start",       "level_complete",  "virtual_resource_transaction",
                                               "tutorial_complete", "energy_depleted", "use_prop",
                                               "game_shop_enter"};
};

}  // namespace Kavri
