/*
 * Runs the simulated tier board from start to quit. At start it restores the stored board,
 * generates whatever lists are lacking, renames the bots and lets the top rows grow if a new day
 * has come. From then on, won trophies and weekly resets change the rows in memory, and pause or
 * quit writes the board out. The player's row and the last visit live in the player's record,
 * while the bots live in `leaderDataSave`; tiers and limits come from the read-only `dataConfig`.
 */
#include "leaderboards/tier_board/FakeLeaderboardController.h"

#include "base/Log.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "platform/Device.h"
#include "services/hub/ServicesController.h"

namespace Kavri::FakeLeaderboard {
namespace {

/// The stored board as it was read, with the parts that belong to the player's record.
struct StoredBoard {
    FakeLeaderboardDataSave board;
    // Stays empty when the stored text lacks the key or holds null, so Load can tell a missing
    // value from a real one.
    std::optional<base::DateTime> lastTime;
    std::shared_ptr<FakeLeaderboardUserData> userDataLeaderboard;
};

void ReadJson(const base::Json& json, StoredBoard& stored) {
    base::ReadInto(json, stored.board);
    // The loop below needs an object; for any other kind of JSON both optional parts stay empty.
    if (!json.IsObject()) return;
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "lastTime" && !value.IsNull()) stored.lastTime = base::FromJson<base::DateTime>(value);
        if (key == "userDataLeaderboard" && !value.IsNull()) {
            stored.userDataLeaderboard =
                std::make_shared<FakeLeaderboardUserData>(base::FromJson<FakeLeaderboardUserData>(value));
        }
    }
}

SimulatedBoardRecord& Board() {
    return PlayerPart<SimulatedBoardRecord>();
}

}  // namespace

// The board object exists from here on, so the methods use it without a check, even when nothing
// was stored.
FakeLeaderboardController::FakeLeaderboardController()
    : leaderDataSave(std::make_shared<FakeLeaderboardDataSave>()),
      dataConfig(AuthoredShared<FakeLeaderboardDataConfig>(FakeLeaderboardDataConfig::kFile)) {}

// Load comes first because the checks below generate only what it did not bring back. Growth comes
// last, when the lists it may work on are filled.
void FakeLeaderboardController::BehaviourAwake() {
    Load();
    FakeLeaderboardDataSave& board = *leaderDataSave;
    const BoardRow player = FakeLeaderboardDataSave::userDataLeaderboard();
    player->nationalID = GetCurrentCountryID();
    // The weekly podium decides for both: if it is missing or does not have exactly three rows,
    // the weekly and the world podium are both made anew.
    if (!board.top3Weekly || board.top3Weekly->size() != 3) {
        board.AddFakeTop3Weekly(*dataConfig);
        board.AddFakeTop3World(*dataConfig);
    }
    if (!board.otherPlayersWeekly) {
        FakeLeaderboardDataSave::AddFakeOtherPlayer(*dataConfig, board.otherPlayersWeekly, true);
        FakeLeaderboardDataSave::AddFakeOtherPlayer(*dataConfig, board.otherPlayersWorld, false);
    }
    // The generated bots keep their trophies, and take new names and countries at every start.
    FakeLeaderboardDataSave::AddOtherPlayer(*dataConfig, board.otherPlayersWeekly);
    FakeLeaderboardDataSave::AddOtherPlayer(*dataConfig, board.otherPlayersWorld);
    GrowOncePerDay();
}

void FakeLeaderboardController::Load() {
    const Ref<ServicesController> services = Services();
    const std::optional<StoredBoard> stored =
        services ? services->DataSecure().FindObject<StoredBoard>(FAKE_LB_DATA_SAVE) : std::nullopt;
    // On a first start the board stays as constructed, and BehaviourAwake then fills it.
    if (!stored) return;
    *leaderDataSave = stored->board;
    // The board is stored only at pause and quit, the player's record at every save: after a kill the stored row is
    // older than the record's, and may only stand in for a row that the record lacks.
    SimulatedBoardRecord& record = Board();
    if (!record.userDataLeaderboard && stored->userDataLeaderboard)
        record.userDataLeaderboard = stored->userDataLeaderboard;
    // Zero ticks mean that the record has no last visit yet; a time already there wins over the
    // stored one.
    if (record.tickslastTimeLeaderboard == 0 && stored->lastTime)
        record.tickslastTimeLeaderboard = stored->lastTime->ticks;
}

// Due at most once per calendar day: day 40 to day 41 of a year is due, a second start on day 41
// is not. Several days away still give one update, and a clock set back to an earlier day gives
// none.
void FakeLeaderboardController::GrowOncePerDay() {
    const base::DateTime last = FakeLeaderboardDataSave::lastTime();
    const base::DateTime now = Time::Now();
    // Not on the first start of a new year, however long the absence.
    const bool isDue = last.Year() > 1 && now.Year() == last.Year() && now.DayOfYear() > last.DayOfYear();
    // Written before the early return, so that a start which is not due still counts as the last
    // visit. `last` has to be read before this line replaces it.
    Board().SetlastTimeLeaderboard(now.ticks);
    if (!isDue) return;
    base::LogInfo("Update top3 score");
    leaderDataSave->UpdateTop3();
}

void FakeLeaderboardController::BehaviourPauseApp(bool isPause) {
    // Coming back from a pause writes nothing, and neither does a pause while the debug reset is
    // on.
    if (isPause && !Game().isDebugReset) Save();
}

void FakeLeaderboardController::BehaviourQuitApp() {
    Save();
}

void FakeLeaderboardController::Save() {
    const Ref<ServicesController> services = Services();
    if (!services) return;
    // The text has to be set before SaveData, or the flush would miss this board.
    services->DataSecure().SetString(FAKE_LB_DATA_SAVE, leaderDataSave->ToStoredJson().Dump());
    services->SaveData();
}

void FakeLeaderboardController::AddRankLevel(int numberRankUp) {
    const BoardRow player = FakeLeaderboardDataSave::userDataLeaderboard();
    player->trophy += numberRankUp;
    player->trophyWeekly += numberRankUp;
}

// Touches weekly data only. The all-time `trophy` stays, and with it the tier that UserRank gives.
void FakeLeaderboardController::ResetDataWeekly() {
    FakeLeaderboardDataSave::userDataLeaderboard()->trophyWeekly = 0;
    leaderDataSave->AddFakeTop3Weekly(*dataConfig);
    FakeLeaderboardDataSave::AddFakeOtherPlayer(*dataConfig, leaderDataSave->otherPlayersWeekly, true);
}

LeaderboardRankData FakeLeaderboardController::UserRank(const FakeLeaderboardUserData* userDataRank) const {
    // The reference avoids copying the row; the tier is returned by value, so a caller may keep
    // it.
    const FakeLeaderboardUserData& row = userDataRank ? *userDataRank : *FakeLeaderboardDataSave::userDataLeaderboard();
    return dataConfig->TrophyToRank(row.trophy);
}

int FakeLeaderboardController::UserPosition(TypeRank typeDataRank) const {
    return leaderDataSave->IndexOfPlayer(typeDataRank);
}

void FakeLeaderboardController::UpdateUsername(const std::string& userName) {
    // An empty name is turned down too, since the search finds no character in it.
    if (userName.find_first_not_of(" \t\r\n") == std::string::npos) return;
    FakeLeaderboardDataSave::userDataLeaderboard()->name = userName;
}

bool FakeLeaderboardController::IsUnlocked() const {
    // The unlock level itself already counts as unlocked.
    return PlayerData().level >= dataConfig->levelUnlockFeature;
}

int FakeLeaderboardController::GetCurrentCountryID() {
    return CountryIdOfLanguage(platform::TheDevice().info.language);
}

}  // namespace Kavri::FakeLeaderboard
