/*
 * Keeps a simulated leaderboard in memory and ranks the player's row among its bots.
 * BehaviourAwake fills the two bot lists and, on a later day, lets the three fixed bots gain
 * trophies; AddRankLevel adds the trophies of a level's end to the player's row. The ranked lists
 * are not kept: each request joins the bots with that row again through the FakeLeaderboard
 * functions, so a change of trophies shows in the next request.
 */
#include "leaderboards/magic_streak/FakeMagicStreakController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/FeatureConfigs.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/tier_board/FakeLeaderboardController.h"
#include "leaderboards/tier_board/FakeLeaderboardDataSave.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

using FakeLeaderboard::BoardRow;
using FakeLeaderboard::Rows;

struct FixedBot {
    const char* name;
    int trophies;
};
// UpdateTop3 finds these bots by the same names, so a name has to change in both places or that
// bot stops gaining.
constexpr FixedBot kFixedBots[] = {{"Ysolde Brenic", 620}, {"Dorin Maslo", 840}, {"Vela Ostrin", 1120}};

SimulatedBoardRecord& Streak() {
    return PlayerPart<SimulatedBoardRecord>();
}

// Without a row yet, the player counts as having 0 trophies.
int PlayerTrophies() {
    const BoardRow& row = Streak().userDataMagicStreak;
    return row ? row->trophy : 0;
}

void SortAscending(Rows& rows) {
    std::ranges::stable_sort(rows, {}, [](const BoardRow& row) { return row->trophy; });
}

}  // namespace

// Hands out the shared pointer, not a copy of the row: a write through it, as
// PopupMagicStreak::Init does with the rank, lands in the record.
BoardRow FakeMagicStreakDataSave::userDataMagicStreak() {
    return Streak().userDataMagicStreak;
}

std::optional<Rows> FakeMagicStreakDataSave::allPlayersMagicStreak() const {
    return FakeLeaderboard::RankWithPlayer(otherPlayersMagicStreak, top3MagicStreak, userDataMagicStreak(),
                                           PlayerTrophies());
}

Rows FakeMagicStreakDataSave::top3ContainPlayerMagicStreak() const {
    return FakeLeaderboard::PodiumWithPlayer(top3MagicStreak, userDataMagicStreak(), PlayerTrophies());
}

Rows FakeMagicStreakDataSave::playersToShowOnListView() const {
    return FakeLeaderboard::WindowAroundPlayer(allPlayersMagicStreak(), userDataMagicStreak());
}

void FakeMagicStreakDataSave::AddFakeTop3MagicStreak(const FakeLeaderboard::FakeLeaderboardDataConfig& dataConfig) {
    // An earlier list is dropped, so a second call begins again from the starting trophies instead
    // of appending three more rows.
    top3MagicStreak.emplace();
    for (const FixedBot& bot : kFixedBots) {
        auto row = std::make_shared<FakeLeaderboardUserData>();
        row->name = bot.name;
        row->trophy = bot.trophies;
        row->nationalID = dataConfig.GeneratorNewNational();
        top3MagicStreak->push_back(std::move(row));
    }
    SortAscending(*top3MagicStreak);
}

void FakeMagicStreakDataSave::UpdateTop3() {
    if (!top3MagicStreak) return;
    for (const BoardRow& row : *top3MagicStreak) {
        if (row->name == "Dorin Maslo") row->trophy += Random().Range(5, 11);
        if (row->name == "Vela Ostrin") row->trophy += Random().Range(4, 7);
        if (row->name == "Ysolde Brenic") row->trophy += Random().Range(2, 5);
    }
    // The bots gain different amounts, so the ascending order that the popup's podium counts on is
    // restored here.
    SortAscending(*top3MagicStreak);
}

FakeMagicStreakController::FakeMagicStreakController()
    : dataConfig(AuthoredShared<FakeLeaderboard::FakeLeaderboardDataConfig>(kConfigFile)) {}

// Static for callers that hold no controller, such as OnGameStart; it reads by the same key as
// dataConfig.
const FakeLeaderboard::FakeLeaderboardDataConfig& FakeMagicStreakController::Config() {
    return Authored<FakeLeaderboard::FakeLeaderboardDataConfig>(kConfigFile);
}

void FakeMagicStreakController::BehaviourAwake() {
    // The board is never stored: every start draws it anew, and only the player's row lasts, in the player's record.
    SimulatedBoardRecord& streak = Streak();
    if (!streak.userDataMagicStreak) streak.userDataMagicStreak = std::make_shared<FakeLeaderboardUserData>(true);
    // Set at every start, so a row kept from an earlier run follows a change of country.
    streak.userDataMagicStreak->nationalID = FakeLeaderboard::FakeLeaderboardController::GetCurrentCountryID();
    if (!leaderDataSave.top3MagicStreak || leaderDataSave.top3MagicStreak->size() != 3) {
        leaderDataSave.AddFakeTop3MagicStreak(*dataConfig);
    }
    if (!leaderDataSave.otherPlayersMagicStreak) {
        FakeLeaderboard::FakeLeaderboardDataSave::AddFakeOtherPlayer(*dataConfig,
                                                                     leaderDataSave.otherPlayersMagicStreak, false);
    }
    FakeLeaderboard::FakeLeaderboardDataSave::AddOtherPlayer(*dataConfig, leaderDataSave.otherPlayersMagicStreak);
    const base::DateTime now = Time::Now();
    const base::DateTime last = leaderDataSave.lastTime;
    // A gain needs a later day of the same year and comes once however long the gap: last on day
    // 40 and now on day 43 gives one UpdateTop3.
    if (last.Year() > 1 && last.Year() == now.Year() && last.DayOfYear() < now.DayOfYear()) {
        base::LogInfo("Update top3 score");
        leaderDataSave.UpdateTop3();
    }
    leaderDataSave.lastTime = now;
}

void FakeMagicStreakController::AddRankLevel(int numberRankUp) {
    SimulatedBoardRecord& streak = Streak();
    if (!streak.userDataMagicStreak) streak.userDataMagicStreak = std::make_shared<FakeLeaderboardUserData>(true);
    streak.userDataMagicStreak->trophy += numberRankUp;
    PlayerSecret& player = PlayerData();
    // The best only rises here: at 120, a row going from 95 to 120 leaves it, and a further 100
    // makes it 220.
    player.streakCupWins = std::max(player.streakCupWins, streak.userDataMagicStreak->trophy);
}

FakeLeaderboard::LeaderboardRankData FakeMagicStreakController::UserRank(const FakeLeaderboardUserData* row) const {
    // A null row stands for the player's own; if that is missing too, the rank is that of 0
    // trophies.
    if (!row) row = Streak().userDataMagicStreak.get();
    return dataConfig->TrophyToRank(row ? row->trophy : 0);
}

// Once the streak is over this turns false, and AddRankMagicStreak then books nothing more on it.
bool FakeMagicStreakController::IsActiveMagicStreak() const {
    return PlayerData().level >= dataConfig->levelUnlockFeature && !Streak().isFinishStreak();
}

// Uses the key that the constructor and Config() read by.
void RegisterMagicStreakConfig() {
    FeatureConfigs::Register<FakeLeaderboard::FakeLeaderboardDataConfig>(FakeMagicStreakController::kConfigFile);
}

}  // namespace Kavri
