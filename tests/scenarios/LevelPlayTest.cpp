// The level tool's solver and the game keep one set of rules: its solutions, tapped into the game, win.
#include "support/Scenario.h"

namespace {

using base::Json;

class LevelPlay : public Scenario {
protected:
    /// Goes into the level from the home screen of a player who has reached it.
    void PlayFromStart(int level) {
        StartOnLevel(level);
        EnterLevel();
        ASSERT_EQ(Do("board")["level"].AsInt(), level);
        // A level with an animal to rescue opens by introducing it.
        if (CanTap("PopupAnimalRescue/Play")) Tap("PopupAnimalRescue/Play");
    }

    void TapTube(const Json& board, int id) {
        for (const Json& tube : board["tubes"].AsArray()) {
            if (tube["id"].AsInt() == id) return TapAt(tube);
        }
        FAIL() << "no tube " << id << " in " << board.Dump();
    }
};

TEST_F(LevelPlay, TheSolversPoursWinInTheGame) {
    // Levels without an in-level lesson, with blocks, tags, keys and lock boxes, carpets and ice trays among them.
    for (const int level : {2, 12, 13, 22, 25, 33, 44, 57, 68, 79, 230}) {
        PlayFromStart(level);
        const Json moves = Do("solve")["moves"];
        for (const Json& move : moves.AsArray()) {
            const Json board = Do("board");
            TapTube(board, move.AsArray()[0].AsInt());
            TapTube(board, move.AsArray()[1].AsInt());
            WaitUntil([&] { return IsBoardReady() || Do("board")["finished"].AsBool(); });
        }
        WaitUntil([&] { return Do("board")["finished"].AsBool(); }, 10);
        harness->Quit();
        harness.reset();
        std::filesystem::remove_all(options.device.dataFolder);
    }
}

}  // namespace
