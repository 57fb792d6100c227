/*
 * Takes a level to each of its ends and checks the gold, lives, level number and scene that
 * follow. Every test starts inside level 12 with the board laid out, then plays the solver's moves
 * or raises an event directly, and taps through the screens that answer. Balances are read
 * beforehand and compared afterwards, against rewards and prices from the loaded configuration.
 * Where an ad is involved, its outcome is set before the button that plays it is tapped.
 */
#include "core/state/GameConfig.h"
#include "support/Scenario.h"

namespace {

using base::Json;

/// A player past the tutorial, inside a level, with the cover gone.
class GameFlowTest : public Scenario {
protected:
    static constexpr int kLevel = 12;

    void SetUp() override {
        StartOnLevel(kLevel);
        // As a player sees it: the level is laid out before it can end.
        EnterLevel();
    }

    void SetGold(int gold) {
        // The doubled braces are fmt's escapes for single ones; only the innermost pair takes the
        // amount.
        Do(fmt::format(R"(set PlayerData {{"hybridData": {{"DictResource": {{"Gold": {}}}}}}})", gold));
    }
    void SetStock(std::string_view resource, int count) {
        Do(fmt::format(R"(set PlayerData {{"hybridData": {{"DictResource": {{"{}": {}}}}}}})", resource, count));
    }
    /// The tubes that take pours, locked ones left out.
    int OpenTubes() { return static_cast<int>(Tubes("!locked").size()); }
    static const Kavri::GameConfig& Config() {
        // Loaded at the first call and then shared by all tests of the process.
        static const auto config = Kavri::LoadConfig<Kavri::GameConfig>("GameConfig");
        return config;
    }
    static int BaseGold() { return Config().goldRewardNormal; }
};

TEST_F(GameFlowTest, AWonLevelPaysItsGoldOnceEvenWhenTheTrophyIsSkippedAndGoesOn) {
    const int gold = Gold();
    Do("raise GamePlay.LEVEL_WIN");
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    // The level has already gone up when the win screen shows, before any of its buttons is
    // tapped.
    EXPECT_EQ(Player()["level"].AsInt(), kLevel + 1);
    Wait(0.4);
    Tap("ScreenLevelWin/Skip");
    Wait(3);
    EXPECT_EQ(Gold(), gold + BaseGold());
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return !Shows("ScreenLevelWin"); });
    Wait(1);
    // The same sum as before Next: a second payment on the way out would show here.
    EXPECT_EQ(Gold(), gold + BaseGold());
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(Player()["levelTracking"].AsInt(), kLevel + 1);
}

TEST_F(GameFlowTest, ATappedWinIsBookedAndTheNextLevelIsBuilt) {
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    EXPECT_EQ(Player()["level"].AsInt(), kLevel + 1);
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return !Shows("ScreenLevelWin") && IsBoardReady(); });
    EXPECT_EQ(Do("board")["level"].AsInt(), kLevel + 1);
}

TEST_F(GameFlowTest, EveryThirdWinAfterTheFirstHomeLevelGoesHomeInsteadOfOn) {
    Do(R"(set Game {"flowVer": 1})");
    // The record is put at 10 although level 12 is on the board; the win adds one to the record,
    // hence the 11 below.
    Do(R"(set PlayerData {"level": 10})");
    Do("raise GamePlay.LEVEL_WIN");
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Scene() == "Main"; });
    EXPECT_EQ(Player()["level"].AsInt(), 11);
}

TEST_F(GameFlowTest, ALevelsResultHeardAtHomeIsPassedOver) {
    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return Scene() == "Main"; });
    Wait(1);
    const Json before = Do("screen")["screens"];
    for (const char* result : {"LEVEL_WIN", "LEVEL_SKIP", "LEVEL_LOSE"}) {
        // An exception inside the frame would fail the command.
        Do(fmt::format("raise GamePlay.{}", result));
        // Gives a screen that opens late the time to appear before the list is compared.
        Wait(1);
        EXPECT_EQ(Scene(), "Main") << result;
        EXPECT_EQ(Do("screen")["screens"], before) << result;
    }
    EXPECT_EQ(Player()["level"].AsInt(), kLevel);
}

TEST_F(GameFlowTest, TheTestButtonsAreOnlyForTheAuthoringTool) {
    EXPECT_FALSE(CanTap("ScreenInGame/TestWin"));
    EXPECT_FALSE(CanTap("ScreenInGame/TestLose"));
}

TEST_F(GameFlowTest, TheMultiplierIsPaidOnceAndItsButtonsStayGone) {
    const int gold = Gold();
    Do("ads reward");
    Do("raise GamePlay.LEVEL_WIN");
    WaitUntil([this] { return CanTap("ScreenLevelWin/Bonus"); });
    TapWhenReady("ScreenLevelWin/Bonus");
    Wait(1.1);
    EXPECT_FALSE(CanTap("ScreenLevelWin/Bonus"));
    EXPECT_FALSE(CanTap("ScreenLevelWin/Next"));
    const int paid = Gold() - gold;
    // The multiplier isn't fixed here, so the test asks only for at least double the base reward.
    // The exact sum is kept to compare once the screen has gone.
    EXPECT_GE(paid, 2 * BaseGold());
    WaitUntil([this] { return !Shows("ScreenLevelWin"); });
    Wait(1);
    EXPECT_EQ(Gold() - gold, paid);
}

TEST_F(GameFlowTest, ASkippedAdCostsNothingAndBringsTheButtonsBack) {
    Do("ads skip");
    Do("raise GamePlay.LEVEL_WIN");
    WaitUntil([this] { return CanTap("ScreenLevelWin/Bonus"); });
    // Read once the bonus can be tapped, not before the win, so that the ad alone is judged.
    const int gold = Gold();
    TapWhenReady("ScreenLevelWin/Bonus");
    Wait(1.5);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(CanTap("ScreenLevelWin/Next"));
    EXPECT_TRUE(CanTap("ScreenLevelWin/Bonus"));
}

TEST_F(GameFlowTest, ALostLevelPlaysOnForGoldThenGivesUpHome) {
    SetGold(5000);
    const int lives = Stock("Live");
    WaitUntil([this] { return IsBoardReady(); });
    Wait(1);
    // Counted on a ready board before the loss, since playing on must add exactly one open tube.
    const int tubes = OpenTubes();
    Do("raise GamePlay.LEVEL_LOSE");
    Wait(0.6);
    TapWhenReady("ScreenLevelLose/PlayOn");
    WaitUntil([this] { return IsBoardReady(); });
    EXPECT_EQ(Gold(), 5000 - Config().lstGoldPlayOn.front());
    EXPECT_EQ(OpenTubes(), tubes + 1);

    Do("raise GamePlay.LEVEL_LOSE");
    // The buttons settle once the screen has come in.
    Wait(0.6);
    TapWhenReady("ScreenLevelLose/GiveUp");
    Wait(0.6);
    TapWhenReady("PopupGiveUp/Home");
    WaitUntil([this] { return Scene() == "Main"; });
    // Neither the loss that was played on nor the one given up takes a life.
    EXPECT_EQ(Stock("Live"), lives);
    EXPECT_EQ(Player()["flagCheckTryWins"].AsInt(), kLevel + 1);
}

}  // namespace
