#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The leaderboards: the weekly league and the online boards behind the Leaderboard tab, and the simulated tier board
/// with its trophy per won level.
class LeaderboardsFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void OnGameOver(bool isVictory) override;
    std::optional<TabType> TakeTabToOpen() override;
    std::optional<Layout> BuildTabPanel(TabType tab) override;
    void OnTabChosen(TabType tab, ScreenUI& home) override;
    void OnHomeShowing() override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnWinScreenShown(ScreenLevelWin& screen) override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSamples(std::vector<Sample>& samples) override;
};

}  // namespace Kavri
