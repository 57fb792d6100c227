/*
 * Builds and grows the bots of the simulated board and derives each view from them and the
 * player's row. Two fixed podiums come from the tables below, while the remaining bots get
 * trophies from the config first and names and countries afterwards. The views are computed anew
 * at each call: Weekly and World from their own stored lists, Country from the World ranking. The
 * player's row is not part of this structure but sits in SimulatedBoardRecord, reached through
 * Board(), so changes there show in the next view without touching the lists.
 */
#include "leaderboards/tier_board/FakeLeaderboardDataSave.h"

#include "core/record/RecordParts.h"
#include "core/util/RandomHelper.h"
#include "engine/scene/World.h"
#include "leaderboards/SimulatedBoardRecord.h"

namespace Kavri::FakeLeaderboard {
namespace {

// A bot whose name, start and growth are fixed here. The name is also the key by which Grow finds
// the bot's row again, so a row stored under a name that is no longer in the table stops growing.
struct FixedBot {
    std::string_view name;
    int trophies;
    /// The daily growth, both ends included.
    int growMin;
    int growMax;
};

/// Ascending, as the podiums keep them.
constexpr FixedBot kWorldBots[] = {
    {"Marra Quint", 1520, 10, 12}, {"Tobbin3131", 1750, 10, 13}, {"722fenk", 2895, 10, 14}};
constexpr FixedBot kWeeklyBots[] = {
    {"Dorin Maslo", 105, 5, 10}, {"Vela Ostrin", 150, 4, 6}, {"Ysolde Brenic", 219, 2, 4}};

// Keeps the table's order, which is why the tables must be ascending. Only the country is drawn at
// random, so two calls can give the same bot different countries.
Rows FixedPodium(const FakeLeaderboardDataConfig& dataConfig, std::span<const FixedBot> bots) {
    Rows podium;
    for (const FixedBot& bot : bots) {
        auto row = std::make_shared<FakeLeaderboardUserData>();
        row->name = bot.name;
        row->trophy = bot.trophies;
        row->nationalID = dataConfig.GeneratorNewNational();
        podium.push_back(std::move(row));
    }
    return podium;
}

// Adds one day's growth to each row whose name is in the table; an absent podium stays absent. The
// upper bound is passed as growMax + 1 because Range leaves its end out: Ysolde Brenic at 219 goes
// to 221, 222 or 223.
void Grow(std::optional<Rows>& podium, std::span<const FixedBot> bots) {
    if (!podium) return;
    for (const FixedBot& bot : bots) {
        for (const BoardRow& row : *podium) {
            if (row->name == bot.name) row->trophy += RandomHelper::Range(bot.growMin, bot.growMax + 1);
        }
    }
    // Growth can change the order, so the list is sorted again to stay ascending. Dorin Maslo
    // (105, up to 10 a day) can reach 185 in eight days while Vela Ostrin (150, at least 4 a day)
    // is at 182. Equal counts keep their earlier order.
    std::ranges::stable_sort(*podium, {}, [](const BoardRow& row) { return row->trophy; });
}

// Keeps an absent list apart from an empty one: the first gives a default Json, the second an
// empty array. A null row keeps its slot in the array.
base::Json RowsJson(const std::optional<Rows>& rows) {
    if (!rows) return {};
    base::Json::Array array;
    for (const BoardRow& row : *rows) array.push_back(row ? base::ToJson(*row) : base::Json());
    return array;
}

SimulatedBoardRecord& Board() {
    return PlayerPart<SimulatedBoardRecord>();
}

}  // namespace

// Returns the stored row itself, not a copy, so a caller that writes to it changes the player's
// record. The const views below read the record directly instead and so never create the row;
// without one they rank with a score of 0.
BoardRow FakeLeaderboardDataSave::userDataLeaderboard() {
    std::shared_ptr<FakeLeaderboardUserData>& row = Board().userDataLeaderboard;
    if (!row) row = std::make_shared<FakeLeaderboardUserData>(true);
    return row;
}

base::DateTime FakeLeaderboardDataSave::lastTime() {
    return Board().lastTimeLeaderboard();
}

std::optional<Rows> FakeLeaderboardDataSave::allPlayersWorld() const {
    const BoardRow& player = Board().userDataLeaderboard;
    return RankWithPlayer(otherPlayersWorld, top3World, player, player ? player->trophy : 0);
}

// The player competes here with trophyWeekly, while the bots' weekly count is in their plain
// trophy field.
std::optional<Rows> FakeLeaderboardDataSave::allPlayersWeekly() const {
    const BoardRow& player = Board().userDataLeaderboard;
    return RankWithPlayer(otherPlayersWeekly, top3Weekly, player, player ? player->trophyWeekly : 0);
}

// There is no stored list for countries, so this view follows the all-time trophies of the World
// board.
std::optional<Rows> FakeLeaderboardDataSave::allPlayersCountry() const {
    return CountryRanking(allPlayersWorld());
}

std::optional<Rows> FakeLeaderboardDataSave::allPlayers(TypeRank type) const {
    switch (type) {
        case TypeRank::Weekly: return allPlayersWeekly();
        case TypeRank::World: return allPlayersWorld();
        case TypeRank::Country: return allPlayersCountry();
    }
    return std::nullopt;
}

Rows FakeLeaderboardDataSave::top3ContainPlayerWorld() const {
    const BoardRow& player = Board().userDataLeaderboard;
    return PodiumWithPlayer(top3World, player, player ? player->trophy : 0);
}

Rows FakeLeaderboardDataSave::top3ContainPlayerWeekly() const {
    const BoardRow& player = Board().userDataLeaderboard;
    return PodiumWithPlayer(top3Weekly, player, player ? player->trophyWeekly : 0);
}

// Taken from the whole country ranking, since the stored World podium need not hold the three best
// countries' rows.
Rows FakeLeaderboardDataSave::top3ContainPlayerCountry() const {
    return BestThree(allPlayersCountry());
}

Rows FakeLeaderboardDataSave::top3ContainPlayer(TypeRank type) const {
    switch (type) {
        case TypeRank::Weekly: return top3ContainPlayerWeekly();
        case TypeRank::World: return top3ContainPlayerWorld();
        case TypeRank::Country: return top3ContainPlayerCountry();
    }
    return {};
}

int FakeLeaderboardDataSave::IndexOfPlayer(TypeRank type) const {
    // The qualification is needed: inside the class the member of the same name hides the free
    // function.
    return FakeLeaderboard::IndexOfPlayer(allPlayers(type));
}

Rows FakeLeaderboardDataSave::playersToShowOnListView(TypeRank type) const {
    return WindowAroundPlayer(allPlayers(type), Board().userDataLeaderboard);
}

void FakeLeaderboardDataSave::AddFakeTop3World(const FakeLeaderboardDataConfig& dataConfig) {
    top3World = FixedPodium(dataConfig, kWorldBots);
}

void FakeLeaderboardDataSave::AddFakeTop3Weekly(const FakeLeaderboardDataConfig& dataConfig) {
    top3Weekly = FixedPodium(dataConfig, kWeeklyBots);
}

// Any former rows are dropped first. Trophies are set in the generator's order, and AddOtherPlayer
// then fills in names and countries.
void FakeLeaderboardDataSave::AddFakeOtherPlayer(const FakeLeaderboardDataConfig& dataConfig, std::optional<Rows>& list,
                                                 bool isWeekly) {
    list.emplace();
    for (const int trophies : dataConfig.GeneratorTrophiesList(isWeekly)) {
        auto row = std::make_shared<FakeLeaderboardUserData>();
        row->trophy = trophies;
        list->push_back(std::move(row));
    }
    AddOtherPlayer(dataConfig, list);
}

// Trophies and order stay untouched, so the list needs no new sort after renaming.
void FakeLeaderboardDataSave::AddOtherPlayer(const FakeLeaderboardDataConfig& dataConfig, std::optional<Rows>& list) {
    if (!list) return;
    for (const BoardRow& row : *list) {
        row->name = dataConfig.GeneratorNewName();
        row->nationalID = dataConfig.GeneratorNewNational();
    }
}

// Each call is one day's growth and no date is checked here, so the caller decides how often it
// runs.
void FakeLeaderboardDataSave::UpdateTop3() {
    Grow(top3Weekly, kWeeklyBots);
    Grow(top3World, kWorldBots);
}

// The fields go in first, then the computed views are set beside them. The views are a picture of
// this moment; the lists and the player's record remain their source.
base::Json FakeLeaderboardDataSave::ToStoredJson() const {
    base::Json json = base::ToJson(*this);
    const BoardRow& player = Board().userDataLeaderboard;
    // Reads the stored ticks rather than lastTime(), whose first read stores the present time;
    // writing the save must not start that clock.
    json.Set("lastTime", base::ToJson(base::DateTime{Board().tickslastTimeLeaderboard}));
    json.Set("top3ContainPlayerWorld", RowsJson(top3ContainPlayerWorld()));
    json.Set("allPlayersWorld", RowsJson(allPlayersWorld()));
    json.Set("playersToShowOnListViewWorld", RowsJson(playersToShowOnListView(TypeRank::World)));
    json.Set("IndexOfPlayerWorld", IndexOfPlayerWorld());
    json.Set("top3ContainPlayerCountry", RowsJson(top3ContainPlayerCountry()));
    json.Set("allPlayersCountry", RowsJson(allPlayersCountry()));
    json.Set("playersToShowOnListViewCountry", RowsJson(playersToShowOnListView(TypeRank::Country)));
    json.Set("IndexOfPlayerCountry", IndexOfPlayerCountry());
    json.Set("userDataLeaderboard", player ? base::ToJson(*player) : base::Json());
    json.Set("top3ContainPlayerWeekly", RowsJson(top3ContainPlayerWeekly()));
    json.Set("allPlayersWeekly", RowsJson(allPlayersWeekly()));
    json.Set("playersToShowOnListViewWeekly", RowsJson(playersToShowOnListView(TypeRank::Weekly)));
    json.Set("IndexOfPlayerWeekly", IndexOfPlayerWeekly());
    return json;
}

}  // namespace Kavri::FakeLeaderboard
