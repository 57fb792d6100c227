#pragma once

#include "core/feature/Feature.h"
#include "engine/motion/Routine.h"

namespace Kavri {

class BalloonStreakControl;
class StreakHomeIcon;

/// The win-streak ladder: the wins it counts, the win that unlocks it, its icon and step at home, and its strip at the
/// end of a level.
class StreakLadderFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    bool OnCheatKey(std::string_view key) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void OnLevelStart() override;
    void BuildWinStrips(std::vector<Layout>& strips) override;
    void ShowWinStrips(ScreenLevelWin& screen) override;
    void ShowGiveUpStrips(Node& card, bool isFail) override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnGameStart() override;
    void OnGameOver(bool isVictory) override;
    void OnWinScreenShown(ScreenLevelWin& screen) override;
    bool IsNeedToGoHome() override;
    /// The streak, from the ladder's unlock level on, while it counts a win.
    std::optional<LevelStake> StakeInLevel() override;
    void OnLevelQuit(bool isFromLoseScreen) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    Ref<StreakHomeIcon> homeIcon;
    Ref<BalloonStreakControl> winStrip;
};

}  // namespace Kavri
