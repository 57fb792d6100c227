#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The win-streak ladder: the wins it counts, the win that unlocks it, and its step of the home chain. TODO(streak
/// ladder): its home icon with its countdown on the Home tab and its rise (GamePlayGroup::isShowAnimUpStreak, cleared
/// when read), the win screen's balloon (ActiveBalloonStreak(0, false)), the give-up popup's lose form
/// (ActiveBalloonStreak(0, true)) and PopupStreakLadder.
class StreakLadderFeature : public Feature {
public:
    void AddHomeSteps(HomeSteps& steps) override;
    void OnGameStart() override;
    void OnGameOver(bool isVictory) override;
    void OnWinScreenShown(ScreenLevelWin& screen) override;
    bool IsNeedToGoHome() override;
    /// The streak, from the ladder's unlock level on, while it counts a win.
    std::optional<LevelStake> StakeInLevel() override;
    void OnLevelQuit(bool isFromLoseScreen) override;
    void AddSamples(std::vector<Sample>& samples) override;
};

}  // namespace Kavri
