// The simulated tier board as it is stored: its fixed podiums and generated bots. The player's row and the time of the
// last daily growth live in the player's record.
#pragma once

#include "base/DateTime.h"
#include "base/Json.h"
#include "leaderboards/tier_board/BoardRanking.h"
#include "leaderboards/tier_board/FakeLeaderboardDataConfig.h"

namespace Kavri::FakeLeaderboard {

struct FakeLeaderboardDataSave {
    /// Each list ascending by trophies.
    std::optional<Rows> top3World;
    std::optional<Rows> otherPlayersWorld;
    /// Kept in the stored form, never written.
    base::DateTime lastTimeWorld;
    std::optional<Rows> top3Weekly;
    std::optional<Rows> otherPlayersWeekly;
    base::DateTime lastTimeWeekly;
    FIELDS(top3World, otherPlayersWorld, lastTimeWorld, top3Weekly, otherPlayersWeekly, lastTimeWeekly)

    /// The player's row, made on the first read.
    static BoardRow userDataLeaderboard();
    /// When the board last grew; the first read stores now.
    static base::DateTime lastTime();

    std::optional<Rows> allPlayersWorld() const;
    std::optional<Rows> allPlayersWeekly() const;
    std::optional<Rows> allPlayersCountry() const;
    std::optional<Rows> allPlayers(TypeRank type) const;
    Rows top3ContainPlayerWorld() const;
    Rows top3ContainPlayerWeekly() const;
    /// Fewer than three when fewer countries are represented.
    Rows top3ContainPlayerCountry() const;
    Rows top3ContainPlayer(TypeRank type) const;
    int IndexOfPlayerWorld() const { return FakeLeaderboard::IndexOfPlayer(allPlayersWorld()); }
    int IndexOfPlayerWeekly() const { return FakeLeaderboard::IndexOfPlayer(allPlayersWeekly()); }
    int IndexOfPlayerCountry() const { return FakeLeaderboard::IndexOfPlayer(allPlayersCountry()); }
    int IndexOfPlayer(TypeRank type) const;
    BoardRow playerByIndexWorld(int index) const { return FakeLeaderboard::PlayerByIndex(allPlayersWorld(), index); }
    BoardRow playerByIndexWeekly(int index) const { return FakeLeaderboard::PlayerByIndex(allPlayersWeekly(), index); }
    BoardRow playerByIndexCountry(int index) const {
        return FakeLeaderboard::PlayerByIndex(allPlayersCountry(), index);
    }
    /// The rows around the player that the popup's list shows, lowest place first.
    Rows playersToShowOnListView(TypeRank type) const;

    void AddFakeTop3World(const FakeLeaderboardDataConfig& dataConfig);
    void AddFakeTop3Weekly(const FakeLeaderboardDataConfig& dataConfig);
    /// Fills the list anew with nameless bots of the tiers' trophies.
    static void AddFakeOtherPlayer(const FakeLeaderboardDataConfig& dataConfig, std::optional<Rows>& list,
                                   bool isWeekly);
    /// New names and countries for the bots of the list.
    static void AddOtherPlayer(const FakeLeaderboardDataConfig& dataConfig, std::optional<Rows>& list);
    /// The fixed bots' daily growth.
    void UpdateTop3();

    /// The stored form: the fields, then the views as they stand.
    base::Json ToStoredJson() const;
};

}  // namespace Kavri::FakeLeaderboard
