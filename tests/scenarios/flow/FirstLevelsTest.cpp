// A new player plays from the first start through the first levels by taps alone, as a stranger would: the board by
// the solver's moves, and every screen and popup on the way by its own buttons.
#include "support/Scenario.h"

namespace {

using base::Json;

class FirstLevelsTest : public Scenario {
protected:
    static constexpr int kLastLevel = 25;

    Json Screen() { return Do("screen"); }
    bool IsShown(const Json& screen, std::string_view name) {
        for (const Json& shown : screen["screens"].AsArray()) {
            if (shown.AsString() == name) return true;
        }
        return false;
    }
    int Level() { return Do("get PlayerData")["value"]["level"].AsInt(); }

    /// The first button within reach whose path ends in one of these, tapped.
    bool TapAny(const Json& screen, std::initializer_list<std::string_view> ends) {
        for (const std::string_view end : ends) {
            for (const Json& button : screen["buttons"].AsArray()) {
                const std::string path = button["path"].AsString();
                if (path.ends_with(end) && CanTap(path)) {
                    Tap(path);
                    return true;
                }
            }
        }
        return false;
    }

    /// A tap that the board did not take as a pour leaves its tube lifted; a second tap sets it down.
    void PutDownLiftedTube() {
        const Json board = Do("board");
        if (board["lifted"].IsNull()) return;
        for (const Json& tube : board["tubes"].AsArray()) {
            if (tube["id"] == board["lifted"]) TapAt(tube);
        }
        harness->WaitUntil([this] { return IsBoardReady(); }, 20);
    }

    /// Makes the solver's next move, tapping each tube as soon as the board takes taps. A guided level lets one tube
    /// at a time be tapped, so the solver is asked afresh for every move.
    bool PlayMove() {
        PutDownLiftedTube();
        const Json solved = harness->Run("solve");
        if (!solved["ok"].AsBool() || solved["moves"].AsArray().empty()) return false;
        bool isFirst = true;
        for (const Json& id : solved["moves"].AsArray().front().AsArray()) {
            if (!harness->WaitUntil([this] { return IsBoardReady(); }, 20)) return false;
            TapTube([&](const Json& tube) { return tube["id"] == id; });
            // A lesson that takes only the tube it points at, an obstacle to remove, leaves the solver's tube down.
            if (std::exchange(isFirst, false) && Do("board")["lifted"].IsNull()) {
                TapTube([](const Json& tube) {
                    for (const Json& kind : tube["kinds"].AsArray()) {
                        if (kind.AsString() == "frozen" || kind.AsString() == "cover") return true;
                    }
                    return false;
                });
                return true;
            }
        }
        return true;
    }

    /// Taps the first tube of the board that fits.
    void TapTube(const std::function<bool(const Json&)>& fits) {
        const Json board = Do("board");
        for (const Json& tube : board["tubes"].AsArray()) {
            if (!fits(tube)) continue;
            return TapAt(tube);
        }
    }

    /// One step of the way: whatever the screen asks for next.
    void Step() {
        const Json screen = Screen();
        if (IsShown(screen, "ScreenAdPlaceholder") && TapAny(screen, {"ScreenAdPlaceholder/Close"})) return;
        if (IsShown(screen, "ScreenLevelWin")) {
            if (!TapAny(screen, {"ScreenLevelWin/Skip", "ScreenLevelWin/Next"})) Wait(0.2);
            return;
        }
        // Popups first, then the level, then home.
        if (TapAny(screen, {"/Accept", "/Close", "/Continue", "/Claim", "/Got it", "/OK", "/Later", "/Free"}))
            return Wait(0.5);
        if (screen["scene"].AsString() == "Game") {
            const Json board = harness->Run("board");
            if (board["ok"].AsBool() && board["ready"].AsBool() && !board["finished"].AsBool()) {
                // With no move left, the last tubes are still corking or waiting for their bags.
                if (!PlayMove()) Wait(0.2);
                return;
            }
            return Wait(0.2);
        }
        if (TapAny(screen, {"ButtonPlay/Play"})) return Wait(1);
        Wait(0.3);
    }
};

TEST_F(FirstLevelsTest, ANewPlayerWinsTheFirstLevelsByTapsAndKeepsThemAfterARestart) {
    Start();
    int lastLevel = 0;
    int stalled = 0;
    while (lastLevel <= kLastLevel && stalled < 2000) {
        Step();
        const Json record = harness->Run("get PlayerData");
        if (!record["ok"].AsBool()) continue;
        const int level = record["value"]["level"].AsInt();
        stalled = level == lastLevel ? stalled + 1 : 0;
        lastLevel = level;
    }
    ASSERT_GT(lastLevel, kLastLevel) << "stuck at level " << lastLevel << " on " << Screen().Dump()
                                     << Do("board").Dump();

    Restart();
    WaitUntil([this] { return harness->Run("get PlayerData")["ok"].AsBool(); });
    EXPECT_EQ(Level(), lastLevel);
}

}  // namespace
