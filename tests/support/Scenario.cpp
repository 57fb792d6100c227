/*
 * Carries out the steps a test is written in, mostly by sending text commands to the harness and
 * reading the JSON it answers. `options` outlives each harness, so a restart builds a new one on
 * the same data folder and settings. Failures in Do and WaitUntil are thrown as CommandError,
 * which ends the test from inside any helper, where an ASSERT macro would only leave the function
 * it stands in. The starting helpers write the player's record first and then bring up the home
 * screen.
 */
#include "support/Scenario.h"

#include "core/framework/Controllers.h"
#include "core/persistence/DataController.h"

Scenario::Scenario() {
    // A folder inside the temporary one, so that the remote values file can lie beside the game's
    // data and not in it.
    options.device.dataFolder = folder.Path() / "data";
}

void Scenario::Start() {
    // Emplacing destroys a running harness before it builds the next, so two never share the data
    // folder.
    harness.emplace(options);
}

void Scenario::StartEmpty() {
    // This stays in `options`, so a later restart comes up empty as well.
    options.start = [] {};
    Start();
}

void Scenario::Restart(base::TimeSpan away) {
    harness->Quit();
    KillAndRestart(away);
}

void Scenario::KillAndRestart(base::TimeSpan away) {
    // Read before Start replaces the harness, so the new run's calendar goes on from where the old
    // one stood, plus `away`.
    options.device.simulatedStart = platform::TheDevice().calendar.Now() + away;
    Start();
}

void Scenario::WaitUntilSaveLoaded() {
    WaitUntil([] {
        const auto data = Kavri::Controllers::Get<Kavri::DataController>();
        // A controller that is not there yet counts as not loaded, and the wait goes on.
        return data && data->IsLoaded();
    });
}

void Scenario::SetRemote(const base::Json& values) {
    options.device.remoteFile = folder.Path() / "remote.json";
    ASSERT_TRUE(platform::WriteFile(options.device.remoteFile, values.Dump()));
}

base::Json Scenario::Do(std::string_view line) {
    base::Json answer = harness->Run(line);
    if (!answer["ok"].AsBool()) throw drive::CommandError(fmt::format("\"{}\" answered {}", line, answer.Dump()));
    return answer;
}

void Scenario::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    if (harness->WaitUntil(condition, limitSeconds)) return;
    // Asks the harness directly, as Do could throw an error of its own in place of this one.
    throw drive::CommandError(fmt::format("Waited {} s in vain at {}", limitSeconds, harness->Run("screen").Dump()));
}

void Scenario::TapWhenReady(std::string_view pathEnd, double limitSeconds) {
    // The result is not looked at: the tap is tried even when the time has run out.
    harness->WaitUntil([&] { return CanTap(pathEnd); }, limitSeconds);
    Tap(pathEnd);
}

bool Scenario::CanTap(std::string_view pathEnd) const {
    try {
        drive::FindButton(pathEnd);
        return true;
    } catch (const drive::CommandError&) {
        return false;
    }
}

bool Scenario::ShowsText(std::string_view text) const {
    return std::ranges::any_of(drive::VisibleTexts(),
                               [&](const drive::ScreenItem& item) { return item.text.find(text) != text.npos; });
}

bool Scenario::Shows(std::string_view screen) {
    // Searches the list as text, so part of a name matches too: "PopupSummerOcean" would find
    // "PopupSummerOceanJoinEvent".
    return Do("screen")["screens"].Dump().find(screen) != std::string::npos;
}

std::string Scenario::Scene() {
    return Do("screen")["scene"].AsString();
}

void Scenario::MeetEveryObstacle() {
    // As the player who came so far has: each obstacle's first level introduced it.
    Do(R"(set PlayerData {"isShowedItemBlind": true, "isShowedItemCover": true, "isShowedItemBlock": true, )"
       R"("isShowedItemFrozen": true, "isShowedItemLockBox": true, "isShowedItemTagTube": true, )"
       R"("isShowedItemIceFreeze": true, "isShowedItemIceCarpet": true, "isShowedItemSpawn": true})");
}

void Scenario::SkipTheDailyBonus() {
    Do(R"(set PlayerData {"isDailyRewardShowed": true, "lastRewardShowedDate": "2100-01-01T00:00:00"})");
}

void Scenario::StartOnLevel(int level, std::string_view record) {
    Start();
    Wait(1);
    Do(fmt::format(R"(set PlayerData {{"level": {}, "hasSetProfileName": true}})", level));
    MeetEveryObstacle();
    SkipTheDailyBonus();
    // Comes after the other writes, so that a test's own record wins over the values set above.
    if (record != "{}") Do(fmt::format("set PlayerData {}", record));
    // Quitting, and not killing, lets the record just written be saved before the new start reads
    // it.
    Restart();
    Wait(1.5);
}

void Scenario::StartAndGoHome(int level) {
    Start();
    Wait(1);
    Do(fmt::format(R"(set PlayerData {{"level": {}, "isBoughtStarterPack": true, "hasSetProfileName": true}})", level));
    MeetEveryObstacle();
    SkipTheDailyBonus();
    Do("raise GamePlay.GO_HOME");
}

void Scenario::EnterLevel() {
    Do("raise GamePlay.NEW_GAME");
    WaitUntil([this] { return IsBoardReady(); });
}

bool Scenario::IsBoardReady() {
    // Does not go through Do, since a refusal here means "not ready" and must not end the test
    // while it polls.
    const base::Json board = harness->Run("board");
    return board["ok"].AsBool() && board["ready"].AsBool();
}

std::vector<base::Json> Scenario::Tubes(std::string_view kind) {
    std::vector<base::Json> found;
    const bool isWithout = kind.starts_with('!');
    if (isWithout) kind.remove_prefix(1);
    const base::Json board = Do("board");
    for (const base::Json& tube : board["tubes"].AsArray()) {
        const bool has = tube["kinds"].Dump().find(kind) != std::string::npos;
        // An empty kind is found in every tube, so "" returns them all and "!" alone returns none.
        if (has != isWithout) found.push_back(tube);
    }
    return found;
}

void Scenario::TapAt(const base::Json& item) {
    Do(fmt::format("tap {} {}", item["x"].AsDouble(), item["y"].AsDouble()));
}

void Scenario::TapSolversMoves(std::size_t most) {
    const base::Json solved = Do("solve");
    for (const base::Json& move : solved["moves"].AsArray()) {
        // With `most` at 2, two moves are tapped and the third returns here.
        if (most-- == 0) return;
        for (const base::Json& id : move.AsArray()) {
            // After the winning tap the board may not become ready again, so the win screen ends
            // the wait too.
            WaitUntil([this] { return IsBoardReady() || Shows("ScreenLevelWin"); });
            if (Shows("ScreenLevelWin")) return;
            // Fetched anew for every tap, so that the position is the current one.
            for (const base::Json& tube : Tubes()) {
                if (tube["id"] == id) TapAt(tube);
            }
        }
    }
}

base::Json Scenario::Player() {
    return Do("get PlayerData")["value"];
}

int Scenario::Stock(std::string_view resource) {
    return static_cast<int>(Player()["hybridData"]["DictResource"][resource].AsInt());
}
