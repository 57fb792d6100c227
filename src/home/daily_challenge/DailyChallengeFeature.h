#pragma once

#include "core/feature/Feature.h"

namespace Kavri::DailyChallenge {

/// The daily challenge at home: its first version's button, the calendar on the Daily tab and its badge, the home
/// screen that opens on the Daily tab after a day is won, and the booking of a challenge level's end.
class DailyChallengeFeature : public Feature {
public:
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    std::optional<Layout> BuildTabPanel(TabType tab) override;
    void OnTabChosen(TabType tab, ScreenUI& home) override;
    bool IsTabDue(TabType tab, bool isRaised) override;
    void OnDailyChallengeOver(bool isVictory) override;
    void AddSamples(std::vector<Sample>& samples) override;
};

}  // namespace Kavri::DailyChallenge
