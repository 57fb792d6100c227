#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The daily bonus: the day's gift, offered on the first show of the home screen in a day and by the chain.
class DailyBonusFeature : public Feature {
public:
    void AddHomeSteps(HomeSteps& steps) override;
    bool OnGoHome(const EventParam& param) override;

    /// Whether today's bonus waits to be offered.
    static bool IsDue();
};

}  // namespace Kavri
