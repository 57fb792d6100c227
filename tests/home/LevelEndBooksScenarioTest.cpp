// What the features book as a level ends, through the list of features.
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

}  // namespace
