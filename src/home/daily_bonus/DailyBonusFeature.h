#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

class DailyRewardHomeIcon;

/// The daily bonus: the day's gift, offered on the first show of the home screen in a day, by the chain and from its
/// icon.
class DailyBonusFeature : public Feature {
public:
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    bool OnGoHome(const EventParam& param) override;
    void AddSamples(std::vector<Sample>& samples) override;

    /// Whether today's bonus waits to be offered.
    static bool IsDue();

private:
    Ref<DailyRewardHomeIcon> dailyHomeIcon;
};

}  // namespace Kavri
