/*
 * Checks the rules behind the end screens: the coin bonus, the choice of round levels, the daily
 * label and when the win screen may lead home. The first three are called without building a
 * screen; the last reads the fixture's shared records, which the test changes before asking.
 */
#include <gtest/gtest.h>

#include "core/record/RecordFixture.h"
#include "play/game/GameController.h"
#include "play/screens/PopupGiveUp.h"
#include "play/screens/ScreenLevelWin.h"

namespace Kavri {
namespace {

// 1.5 times 25 is 37.5 and goes up to 38, while 2.5 times 25 is 62.5 and goes down to 62. Rounding
// halves upwards would give 63, so the second case is the one that tells the two rules apart.
TEST(EndScreenRules, TheMultiplierRoundsHalvesToEven) {
    EXPECT_EQ(ScreenLevelWin::FinalCoinBonus(1.5f, 25), 38);
    EXPECT_EQ(ScreenLevelWin::FinalCoinBonus(2.5f, 25), 62);
    EXPECT_EQ(ScreenLevelWin::FinalCoinBonus(3, 40), 120);
    EXPECT_EQ(ScreenLevelWin::FinalCoinBonus(1, 0), 0);
}

// A round level is a single non-zero digit followed by nothing but zeros: 90 and 3000 pass, 110
// and 1001 do not.
TEST(EndScreenRules, RoundLevelsAreReportedOnTheirOwn) {
    for (const int level : {1, 9, 10, 20, 90, 100, 200, 1000, 3000})
        EXPECT_TRUE(GameController::IsRoundLevel(level)) << level;
    for (const int level : {0, 11, 25, 101, 110, 1001}) EXPECT_FALSE(GameController::IsRoundLevel(level)) << level;
}

TEST(EndScreenRules, TheDailyLabelNamesTheStoredMonth) {
    // The day played on the last of January is January's, whatever tomorrow's month is.
    EXPECT_EQ(PopupGiveUp::DailyLabel(1, 31), "January 31");
    EXPECT_EQ(PopupGiveUp::DailyLabel(12, 1), "December 1");
    // Months count from 1, and a stored 0 is shown as January.
    EXPECT_EQ(PopupGiveUp::DailyLabel(0, 5), "January 5");
}

using WinScreenRules = RecordFixture;

TEST_F(WinScreenRules, EveryThirdLevelAfterTheFirstHomeLevelGoesHome) {
    config.levelGoHome = 10;
    const std::pair<int, bool> cases[] = {{10, false}, {11, true},  {12, false}, {13, false},
                                          {14, true},  {15, false}, {16, false}, {17, true}};
    ScreenLevelWin screen;
    // With levelGoHome at 10 the way home opens at 11, 14 and 17, where the distance from 10
    // leaves 1 when divided by 3. Level 10 itself stays out.
    for (const auto& [level, home] : cases) {
        player.level = level;
        EXPECT_EQ(screen.CanGoHome(), home) << level;
    }
    // Flow version 2 measures from its own config field instead.
    game.flowVer = 2;
    player.level = config.levelGoHomeFlowVer2 + 1;
    EXPECT_TRUE(screen.CanGoHome());
    player.level = config.levelGoHomeFlowVer2;
    EXPECT_FALSE(screen.CanGoHome());
}

}  // namespace
}  // namespace Kavri
