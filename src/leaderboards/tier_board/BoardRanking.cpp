/*
 * Builds and cuts the lists that a simulated board shows, working on copies of the lists while the
 * rows themselves stay shared. The lists that the player is put into must already ascend by
 * trophies, since the player's spot is found by a scan from the low end and those lists are not
 * sorted again. Places are counted from the end of a list, so the functions that look up a place
 * use a row's position and do not read its `index`. The lists must hold no empty rows, as each
 * scan reads through the pointers.
 */
#include "leaderboards/tier_board/BoardRanking.h"

#include <algorithm>
#include <map>

namespace Kavri::FakeLeaderboard {
namespace {

/// Rows on either side of the player in a window.
constexpr int kNeighbours = 9;

// With trophies 10, 20, 20, 30 and a score of 20, the player goes in before the first 20 and so
// takes place 4 of 5. When no row reaches the score, the player goes to the end, which is place 1.
void InsertPlayer(Rows& rows, const BoardRow& player, int playerScore) {
    const auto above =
        std::ranges::find_if(rows, [playerScore](const BoardRow& row) { return row->trophy >= playerScore; });
    rows.insert(above, player);
}

void SortAscending(Rows& rows) {
    std::ranges::stable_sort(rows, {}, [](const BoardRow& row) { return row->trophy; });
}

}  // namespace

// Writes through the shared pointers: a row that sits in several rankings keeps the number of the
// ranking that was numbered last.
void Number(Rows& ranking) {
    const int count = static_cast<int>(ranking.size());
    for (int position = 0; position < count; ++position) ranking[position]->index = count - position;
}

std::optional<Rows> RankWithPlayer(const std::optional<Rows>& others, const std::optional<Rows>& top3,
                                   const BoardRow& player, int playerScore) {
    if (!others || !top3 || !player) return std::nullopt;
    Rows rows = *others;
    rows.insert(rows.end(), top3->begin(), top3->end());
    InsertPlayer(rows, player, playerScore);
    Number(rows);
    return rows;
}

std::optional<Rows> CountryRanking(const std::optional<Rows>& world) {
    if (!world) return std::nullopt;
    Rows best;
    // Maps a nationalID to its position in `best`, so that a better row replaces the earlier one
    // in place and no country appears twice.
    std::map<int, size_t> slotOfCountry;
    for (const BoardRow& row : *world) {
        const auto [slot, isNew] = slotOfCountry.try_emplace(row->nationalID, best.size());
        if (isNew) {
            best.push_back(row);
        } else if (row->trophy > best[slot->second]->trophy) {
            best[slot->second] = row;
        }
    }
    SortAscending(best);
    Number(best);
    return best;
}

// With 10, 20, 30 and a player at 25, the 10 is dropped; with a player at 5, the player is. The
// rows are not renumbered here.
Rows PodiumWithPlayer(const std::optional<Rows>& top3, const BoardRow& player, int playerScore) {
    Rows podium = top3.value_or(Rows{});
    if (player) InsertPlayer(podium, player, playerScore);
    if (podium.size() > 3) podium.erase(podium.begin(), podium.end() - 3);
    return podium;
}

Rows BestThree(const std::optional<Rows>& ranking) {
    if (!ranking) return {};
    Rows rows = *ranking;
    SortAscending(rows);
    if (rows.size() > 3) rows.erase(rows.begin(), rows.end() - 3);
    return rows;
}

int IndexOfPlayer(const std::optional<Rows>& ranking) {
    if (!ranking) return -1;
    const int count = static_cast<int>(ranking->size());
    const auto found = std::ranges::find_if(*ranking, [](const BoardRow& row) { return row->isMe; });
    if (found == ranking->end()) return count + 1;
    // In a ranking of 5, a player at position 1 has place 4.
    return count - static_cast<int>(found - ranking->begin());
}

BoardRow PlayerByIndex(const std::optional<Rows>& ranking, int place) {
    if (!ranking) return nullptr;
    const int count = static_cast<int>(ranking->size());
    const int position = count - place;
    if (place < 1 || position < 0 || position >= count) return nullptr;
    return (*ranking)[static_cast<size_t>(position)];
}

Rows WindowAroundPlayer(const std::optional<Rows>& ranking, const BoardRow& player) {
    Rows window;
    if (!ranking) return window;
    const int count = static_cast<int>(ranking->size());
    const int place = IndexOfPlayer(ranking);
    // With the player at place 5 of 30, this adds places 14 to 6, and the loop below adds 4 to 1
    // and then the empty entry for place 0.
    for (int p = std::min(count - 1, place + kNeighbours); p > place; --p) window.push_back(PlayerByIndex(ranking, p));
    window.push_back(player);
    for (int p = place - 1; p >= std::max(0, place - kNeighbours); --p) window.push_back(PlayerByIndex(ranking, p));
    return window;
}

}  // namespace Kavri::FakeLeaderboard
