#include "leaderboards/LeaderboardsFeature.h"

#include "core/Kavri.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "leaderboards/WeeklyLeagueRecord.h"

namespace Kavri {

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

}  // namespace Kavri
