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

    /// Plays the board by the solver's moves, tapping each tube as soon as the board takes taps.
    bool PlayBoard() {
        const Json solved = harness->Run("solve");
        if (!solved["ok"].AsBool()) return false;
        for (const Json& move : solved["moves"].AsArray()) {
            for (const Json& id : move.AsArray()) {
                if (!harness->WaitUntil([this] { return Do("board")["ready"].AsBool(); }, 20)) return false;
                const Json boardAnswer = Do("board");
                for (const Json& tube : boardAnswer["tubes"].AsArray()) {
                    if (tube["id"] == id) Do(fmt::format("tap {} {}", tube["x"].AsInt(), tube["y"].AsInt()));
                }
            }
        }
        return true;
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
        if (TapAny(screen, {"/Accept", "/Close", "/Continue", "/Claim", "/Got it", "/OK", "/Later"})) return Wait(0.5);
        if (screen["scene"].AsString() == "Game") {
            const Json board = harness->Run("board");
            if (board["ok"].AsBool() && board["ready"].AsBool() && !board["finished"].AsBool()) {
                PlayBoard();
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
    while (lastLevel <= kLastLevel && stalled < 400) {
        Step();
        const Json record = harness->Run("get PlayerData");
        if (!record["ok"].AsBool()) continue;
        const int level = record["value"]["level"].AsInt();
        stalled = level == lastLevel ? stalled + 1 : 0;
        lastLevel = level;
    }
    ASSERT_GT(lastLevel, kLastLevel) << "stuck at level " << lastLevel << " on " << Screen().Dump();

    Restart();
    WaitUntil([this] { return harness->Run("get PlayerData")["ok"].AsBool(); });
    EXPECT_EQ(Level(), lastLevel);
}

}  // namespace
