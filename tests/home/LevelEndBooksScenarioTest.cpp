// What the features book as a level ends, and what they put at stake when it is left, through the list of features.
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
