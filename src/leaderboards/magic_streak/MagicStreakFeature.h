#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

class MagicStreakEndGame;
class MagicStreakHomeIcon;

/// The magic streak: its board's controller, its icon at home, its popup on a new day after a streak, and the
/// multiplier that a level's end applies: a won level pays magic trophies by it and raises it, a lost one resets it.
class MagicStreakFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnGameStart() override;
    void ShowWinStrips(ScreenLevelWin& screen) override;
    void ShowGiveUpStrips(Node& card, bool isFail) override;
    /// A running streak's multiplier above its first step.
    std::optional<LevelMultiplier> MultiplierInLevel() override;
    /// The win that reaches its level has it introduce itself at home.
    void OnGameOver(bool isVictory) override;
    bool IsNeedToGoHome() override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSamples(std::vector<Sample>& samples) override;

    /// Books a level's end on the running streak: its trophies, and the step of the multiplier.
    static void AddRankMagicStreak(bool isScreenLose);

private:
    Ref<MagicStreakHomeIcon> homeIcon;
    Ref<MagicStreakEndGame> giveUpBlock;
};

}  // namespace Kavri
