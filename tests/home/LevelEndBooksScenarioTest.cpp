// What the features book as a level ends, and what they put at stake when it is left, through the list of features.
#include "core/framework/IDataExt.h"
#include "core/state/GameConfig.h"
#include "support/Scenario.h"

namespace {

/// A player past the streak ladder's and the piggy bank's unlock levels, with both on, on a streak of three.
class LevelEndBooks : public Scenario {
protected:
    static constexpr int kLevel = 50;
    static constexpr int kStreak = 3;

    void SetUp() override {
        StartOnLevel(kLevel);
        Do(R"(set Game {"isHaveWinstreak": true, "isHavePiggyBank": true})");
        Do(fmt::format(R"(set PlayerData {{"countWinStreak": {}, "piggyBankGold": 0}})", kStreak));
    }
};

TEST_F(LevelEndBooks, AWinCountsTowardsTheStreakAndFillsThePiggyBank) {
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    EXPECT_EQ(Player()["level"].AsInt(), kLevel + 1);
    EXPECT_EQ(Player()["countWinStreak"].AsInt(), kStreak + 1);
    EXPECT_GT(Player()["piggyBankGold"].AsInt(), 0);
}

TEST_F(LevelEndBooks, TheWinsGoldIsInTheSaveThatBooksTheWinAndIsPaidOnce) {
    // Shown in full, the reward pays the base gold once.
    int gold = Gold();
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    int base = Kavri::IDataExt::Config().baseGoldEndGame();
    WaitUntil([this] { return CanTap("ScreenLevelWin/Next"); });
    EXPECT_EQ(Gold(), gold + base);
    Do("ads skip");
    Tap("ScreenLevelWin/Next");
    WaitUntil([this] { return !Shows("ScreenLevelWin"); });

    // Killed as the win screen opens, before its reward shows, the game keeps the win with its gold.
    EnterLevel();
    gold = Gold();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    base = Kavri::IDataExt::Config().baseGoldEndGame();
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Player()["level"].AsInt(), kLevel + 2);
    EXPECT_EQ(Gold(), gold + base);
}

TEST_F(LevelEndBooks, TheMultipliersGoldIsSavedAsItIsPaid) {
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    WaitUntil([this] { return CanTap("ScreenLevelWin/Bonus"); });
    const int gold = Gold();
    Do("ads reward");
    Tap("ScreenLevelWin/Bonus");
    WaitUntil([this, gold] { return Gold() > gold; });
    const int paid = Gold();
    Wait(1.0 / 60);
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Gold(), paid);
}

TEST_F(LevelEndBooks, QuittingAfterAMoveAsksAboutTheStreakBeforeItIsLost) {
    Do(R"(set Game {"isHaveLive": true})");
    EnterLevel();
    TapSolversMoves(1);
    WaitUntil([this] { return IsBoardReady(); });
    TapWhenReady("ScreenInGame/Setting");
    Wait(1);
    Tap("PopupSetting/Quit");
    WaitUntil([this] { return Shows("PopupConfirmQuit"); });
    Wait(1);
    EXPECT_TRUE(ShowsText("You will lose 1 life!"));

    Tap("PopupConfirmQuit/Quit");
    Wait(0.5);
    EXPECT_TRUE(ShowsText("You will lose your streak!"));
    EXPECT_TRUE(ShowsText("3/6")) << "the streak and its next milestone";
    EXPECT_EQ(Player()["countWinStreak"].AsInt(), kStreak);

    Tap("PopupConfirmQuit/Quit");
    EXPECT_EQ(Player()["countWinStreak"].AsInt(), 0);
}

}  // namespace
