// The rankings of a simulated board, as plain functions over its lists of rows: the tier board and the magic streak
// share them. A ranking runs from the lowest place to place 1, and numbers its rows' `index` as it goes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "leaderboards/LeaderboardRecords.h"

namespace Kavri::FakeLeaderboard {

using BoardRow = std::shared_ptr<FakeLeaderboardUserData>;
using Rows = std::vector<BoardRow>;

/// The bots, then the fixed ones, with the player below the first that has at least `playerScore`: the player stands
/// below every bot with as many trophies. None when a list or the player is missing.
std::optional<Rows> RankWithPlayer(const std::optional<Rows>& others, const std::optional<Rows>& top3,
                                   const BoardRow& player, int playerScore);
/// The best row of each country from a world ranking, ascending; on a tie the earlier row stays.
std::optional<Rows> CountryRanking(const std::optional<Rows>& world);
/// The fixed podium with the player let in: the best three, ascending.
Rows PodiumWithPlayer(const std::optional<Rows>& top3, const BoardRow& player, int playerScore);
/// The best three of a ranking, ascending; fewer when it holds fewer.
Rows BestThree(const std::optional<Rows>& ranking);

/// Writes every row's place: the last row is place 1.
void Number(Rows& ranking);
/// The player's place; -1 without a ranking, and one below the last when the player is not in it.
int IndexOfPlayer(const std::optional<Rows>& ranking);
/// None for a place outside the ranking.
BoardRow PlayerByIndex(const std::optional<Rows>& ranking, int place);
/// Up to nine rows below the player, the player, and up to nine above, lowest place first. Place 0 gives an empty
/// entry, which a list shows as a hidden row.
Rows WindowAroundPlayer(const std::optional<Rows>& ranking, const BoardRow& player);

}  // namespace Kavri::FakeLeaderboard
