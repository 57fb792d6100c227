// The simulated tier board in the running game: its trophy per win, and what survives a restart and a kill.
#include "core/framework/Controllers.h"
#include "core/state/ConfigFile.h"
#include "leaderboards/tier_board/FakeLeaderboardController.h"
#include "support/Scenario.h"

namespace {

using namespace Kavri;
using namespace Kavri::FakeLeaderboard;

class TierBoard : public Scenario {
protected:
    static constexpr int kLevel = 20;

    int Trophies() { return Player()["userDataLeaderboard"]["trophy"].AsInt(); }
    Ref<FakeLeaderboardController> Board() { return Controllers::Get<FakeLeaderboardController>(); }
};

TEST_F(TierBoard, AWinPastTheUnlockEarnsATrophyThatAKillDoesNotTakeBack) {
    StartOnLevel(kLevel);
    const int before = Trophies();
    Do("background");
    Do("foreground");
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    Wait(0.5);
    EXPECT_EQ(Trophies(), before + 1);
    EXPECT_EQ(Player()["userDataLeaderboard"]["trophyWeekly"].AsInt(), before + 1);

    // The board itself was last stored at the pause, with the row as it stood then.
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Trophies(), before + 1);
}

TEST_F(TierBoard, TheShippedBoardKeepsItsBotsBelowTheFixedOnesAndGrowsThoseOnceADay) {
    StartOnLevel(kLevel);
    const auto& board = *Board()->leaderDataSave;
    for (const BoardRow& bot : *board.otherPlayersWeekly) EXPECT_LT(bot->trophy, 105) << bot->name;
    for (const BoardRow& bot : *board.otherPlayersWorld) EXPECT_LT(bot->trophy, 1520) << bot->name;
    EXPECT_EQ(board.top3World->front()->trophy, 1520);

    Do("background");
    KillAndRestart(base::TimeSpan::FromDays(2));
    WaitUntilSaveLoaded();
    const auto& grown = *Board()->leaderDataSave;
    EXPECT_GE(grown.top3World->front()->trophy, 1530);
    EXPECT_LE(grown.top3World->front()->trophy, 1532) << "once, however many days passed";
}

}  // namespace
