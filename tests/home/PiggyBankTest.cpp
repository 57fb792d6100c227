// The piggy bank, played through its popup: filled by wins, shown by the home chain at its milestones, broken open
// for its tier's pack, and its play button.
#include "core/framework/Pool.h"
#include "core/state/Game.h"
#include "support/Scenario.h"

namespace {

using base::Json;

class PiggyBank : public Scenario {
protected:
    /// A player past the bank's level whose first showing is behind them.
    void StartWith(int gold) {
        StartOnLevel(33, fmt::format(R"({{"isBoughtStarterPack": true, "isShowedPiggyBankFirstTime": true,
                                          "piggyBankGold": {}}})",
                                     gold));
    }

    void GoHomeAgain() {
        Do("raise GamePlay.GO_HOME");
        Wait(1.5);
    }

    void Close() {
        TapWhenReady("PopupPiggyBank/Close");
        WaitUntil([this] { return !Shows("PopupPiggyBank"); });
    }
};

TEST_F(PiggyBank, AWinFillsTheBankAndItsPackBreaksItOpenForTheNextTier) {
    StartWith(180);
    EXPECT_FALSE(Shows("PopupPiggyBank")) << "below its first milestone the chain leaves it alone";
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    EXPECT_EQ(Player()["piggyBankGold"].AsInt(), 200);
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Home");
    WaitUntil([this] { return Scene() == "Main" && Shows("PopupPiggyBank"); });
    Wait(0.5);

    // The first tier's pack pays the gold saved, with its other contents.
    const int gold = Gold();
    const int undo = Stock("Undo");
    TapWhenReady("PopupPiggyBank/Tier1/Get");
    WaitUntil([this] { return !Shows("PopupPiggyBank"); });
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_EQ(Stock("Undo"), undo + 1);
    // The home chain's next popup waits for the pack's reveal to be collected.
    Wait(1);
    TapWhenReady("PopupRewardItem/Continue", 5);
    WaitUntil([this] { return !Shows("PopupRewardItem"); });

    Restart();
    Wait(2);
    EXPECT_EQ(Player()["piggyBankGold"].AsInt(), 0);
    EXPECT_EQ(Player()["piggyBankTier"].AsInt(), 1);
}

TEST_F(PiggyBank, TwoMilestonesReachedAtOnceShowTheBankTwiceAndThenEveryFifthReturn) {
    StartWith(400);
    WaitUntil([this] { return Shows("PopupPiggyBank"); });
    EXPECT_TRUE(Player()["isDoneShowPiggyRequired1"].AsBool());
    EXPECT_FALSE(Player()["isDoneShowPiggyRequired2"].AsBool()) << "one showing marks one milestone";
    Close();
    GoHomeAgain();
    ASSERT_TRUE(Shows("PopupPiggyBank"));
    EXPECT_TRUE(Player()["isDoneShowPiggyRequired2"].AsBool());
    Close();
    // A full bank comes back on every fifth return home, counted from the one that showed it full.
    for (int returns = 2; returns <= 4; ++returns) {
        GoHomeAgain();
        EXPECT_FALSE(Shows("PopupPiggyBank")) << "return " << returns;
    }
    GoHomeAgain();
    EXPECT_TRUE(Shows("PopupPiggyBank"));
}

TEST_F(PiggyBank, ItsPlayButtonStartsTheNextLevelEvenAfterADailyChallenge) {
    StartWith(40);
    Do(R"(set Game {"gameMode": 1})");
    Do(R"(set PlayerData {"hybridData": {"DictResource": {"Live": 0}}})");
    Do("show PopupPiggyBank");
    TapWhenReady("PopupPiggyBank/Play");
    WaitUntil([this] { return Scene() == "Game" && IsBoardReady(); });
    EXPECT_EQ(Kavri::Pool::Get<Kavri::Game>().gameMode, Kavri::GameMode::Normal);
    EXPECT_EQ(Do("board")["level"], Player()["level"]);
}

}  // namespace
