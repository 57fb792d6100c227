/*
 * Builds the weekly league inside the player's record and gives sorted views of it. The object
 * holds no rows of its own: every method reaches the stored list through worldList(), and the
 * views return new vectors whose pointers lead to the same rows. Rank and index therefore belong
 * to the view that numbered a row last, so a caller who needs a place must ask for the matching
 * view just before reading it. Each bot also has an earning profile, which is tied to its row by
 * id.
 */
#include "leaderboards/league/LeaderboardDataSaveV2.h"
#include "core/framework/EventList.h"

#include <algorithm>

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/GameConfig.h"
#include "core/util/RandomHelper.h"
#include "leaderboards/LeaderboardConfigV2.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/league/LeaderboardControllerV2.h"

namespace Kavri {
namespace {

/// Bots get one of the countries from 0 to this; the last of the table is never theirs.
constexpr int kLastBotCountry = 7;

// Gives 32 random hex digits grouped 8-4-4-4-12, 36 characters with the dashes. All digits are
// random, so the usual version marks of a GUID are not set.
std::string NewGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        guid += kDigits[static_cast<size_t>(RandomHelper::Range(0, 16))];
    }
    return guid;
}

WeeklyLeagueRecord& League() {
    return PlayerPart<WeeklyLeagueRecord>();
}

}  // namespace

void NumberRows(LeagueRows& rows) {
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[static_cast<size_t>(i)]->rank = i + 1;
        rows[static_cast<size_t>(i)]->index = i;
    }
}

void SortByTrophy(LeagueRows& rows) {
    std::ranges::sort(rows, std::greater{}, [](const auto& row) { return row->trophy; });
}

void SortByWeeklyTrophy(LeagueRows& rows) {
    std::ranges::sort(rows, std::greater{}, [](const auto& row) { return row->trophyWeekly; });
}

// Creates an empty list when the record has none, so that callers can take a reference without a
// check.
LeagueRows& LeaderboardDataSaveV2::worldList() {
    std::optional<LeagueRows>& list = League().fakeWorldList;
    if (!list) list.emplace();
    return *list;
}

LeaderboardDataSaveV2::LeaderboardDataSaveV2(int quantity, const LeaderboardConfigV2& config) {
    PlayerSecret& player = IDataExt::PlayerData();
    const std::vector<std::string> names = config.GetRandomNames(quantity - 1);
    LeagueRows rows;
    auto self = std::make_shared<LeaderboardUserDataV2>();
    // A fixed id that no bot can share, as theirs are 36 characters long.
    self->id = "-1";
    self->name = player.playerInfo.name;
    self->trophy = player.level - 1;
    self->nationalID = LeaderboardControllerV2::GetPersistentCountryID();
    self->avatarID = player.playerInfo.avaId;
    self->isMe = true;
    rows.push_back(self);

    std::vector<FakeBotEarningProfile> profiles;
    const int64_t now = Time::Now().ticks;
    for (int i = 1; i < quantity; ++i) {
        auto bot = std::make_shared<LeaderboardUserDataV2>();
        bot->id = NewGuid();
        // The config may give fewer names than asked for; the bots beyond them get an empty name.
        bot->name = i - 1 < std::ssize(names) ? names[static_cast<size_t>(i - 1)] : std::string();
        // Range leaves out its upper bound for whole numbers, hence the + 1 to make trophyInitMax
        // possible.
        bot->trophy = RandomHelper::Range(config.trophyInitMin, config.trophyInitMax + 1);
        bot->nationalID = RandomHelper::Range(0, kLastBotCountry + 1);
        bot->avatarID = IDataExt::Config().profileConfig.GetRandomAvaID();
        // A new bot has used its first day's budget: its ordinal counts the player as 1.
        const int budget = config.GetFakeTrophyEarn(i + 1);
        // Weekly trophies are part of the all-time ones and may not exceed them: a budget of 30
        // with 12 trophies gives 12. The profile still counts the whole budget as earned, so
        // FakeEarnTrophy adds nothing to this bot before the next date.
        bot->trophyWeekly = std::min(budget, bot->trophy);
        profiles.push_back({.id = bot->id, .earnedToday = budget, .earnTodayLimit = budget, .lastTick = now});
        rows.push_back(std::move(bot));
    }
    SortByTrophy(rows);
    // The profiles stay in the order of creation while the rows are sorted by trophies, so the two
    // lists must not be matched by position.
    League().fakeBotEarningProfiles = std::move(profiles);
    League().fakeWorldList = std::move(rows);
    League().lastTickCheckLeaderboard = now;
}

std::shared_ptr<LeaderboardUserDataV2> LeaderboardDataSaveV2::Self() const {
    for (const auto& row : worldList()) {
        if (row->isMe) return row;
    }
    return nullptr;
}

LeagueRows LeaderboardDataSaveV2::WeekList() const {
    // A copy of the list, so sorting leaves the stored order alone. The places are still written
    // into the stored rows.
    LeagueRows rows = worldList();
    SortByWeeklyTrophy(rows);
    NumberRows(rows);
    return rows;
}

LeagueRows LeaderboardDataSaveV2::WorldList() const {
    LeagueRows& rows = worldList();
    SortByTrophy(rows);
    NumberRows(rows);
    return rows;
}

// Renumbers only the rows of the player's country; the others keep the places of an earlier view.
// Without a player row the list is empty.
LeagueRows LeaderboardDataSaveV2::CountryList() const {
    LeagueRows& rows = worldList();
    SortByTrophy(rows);
    const auto self = Self();
    LeagueRows country;
    for (const auto& row : rows) {
        if (self && row->nationalID == self->nationalID) country.push_back(row);
    }
    NumberRows(country);
    return country;
}

void LeaderboardDataSaveV2::UpdateSelfTrophy() {
    if (const auto self = Self()) self->trophy = IDataExt::PlayerData().level - 1;
    SortByTrophy(worldList());
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Does not sort, since WeekList does so at each reading.
void LeaderboardDataSaveV2::AddWeeklyTrophy() {
    if (const auto self = Self()) ++self->trophyWeekly;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void LeaderboardDataSaveV2::ResetWeeklyTrophy() {
    for (const auto& row : worldList()) row->trophyWeekly = 0;
}

// Changes the first row in stored order whose name contains the text, ignoring case. An empty text
// matches the first row of all.
void LeaderboardDataSaveV2::TestSetBotTrophy(std::string_view name, int weekly, int all) {
    std::string wanted(name);
    std::ranges::transform(wanted, wanted.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& row : worldList()) {
        std::string lower = row->name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find(wanted) == std::string::npos) continue;
        row->trophy = all;
        row->trophyWeekly = weekly;
        return;
    }
}

void LeaderboardDataSaveV2::TestSetSelfTrophy(int weekly) {
    if (const auto self = Self()) self->trophyWeekly = weekly;
}

}  // namespace Kavri
