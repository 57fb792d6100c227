#include "leaderboards/LeaderboardsFeature.h"

#include "core/Kavri.h"
#include "core/framework/Controllers.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/tier_board/FakeLeaderboardController.h"

namespace Kavri {

using FakeLeaderboard::FakeLeaderboardController;

void LeaderboardsFeature::OnGameOver(bool isVictory) {
    WeeklyLeagueRecord& league = PlayerPart<WeeklyLeagueRecord>();
    // The level has risen already: the win that reaches the unlock level shows the board at home.
    if (isVictory && IDataExt::Game().isHaveLeaderboard && league.IsJustUnlockedLeaderboard()) {
        league.showLeaderboard = true;
    }
}

std::optional<TabType> LeaderboardsFeature::TakeTabToOpen() {
    WeeklyLeagueRecord& league = PlayerPart<WeeklyLeagueRecord>();
    if (!league.showLeaderboard) return std::nullopt;
    league.showLeaderboard = false;
    return TabType::Leaderboard;
}

void LeaderboardsFeature::OnWinScreenShown(ScreenLevelWin& /*screen*/) {
    const Ref<FakeLeaderboardController> board = Controllers::Get<FakeLeaderboardController>();
    if (board && board->IsUnlocked()) board->AddRankLevel(1);
}

void LeaderboardsFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<FakeLeaderboardController>());
}

}  // namespace Kavri
