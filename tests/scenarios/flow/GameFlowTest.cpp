#include "core/state/GameConfig.h"
#include "support/Scenario.h"

namespace {

using base::Json;

/// A player past the tutorial, inside a level, with the cover gone.
class GameFlowTest : public Scenario {
protected:
    static constexpr int kLevel = 12;

    void SetUp() override {
        Start();
        Wait(1);
        Do(fmt::format(R"(set PlayerData {{"level": {}}})", kLevel));
        Restart();
        Wait(1.5);
        Do("raise GamePlay.NEW_GAME");
        WaitUntil([this] { return Scene() == "Game" && Screens().find("ScreenInGame") != std::string::npos; });
        // As a player sees it: the level is laid out before it can end.
        WaitUntil([this] { return IsBoardReady(); });
    }

    bool IsBoardReady() {
        const Json board = harness->Run("board");
        return board["ok"].AsBool() && board["ready"].AsBool();
    }

    std::string Scene() { return Do("screen")["scene"].AsString(); }
    std::string Screens() { return Do("screen")["screens"].Dump(); }
    Json Player() { return Do("get PlayerData")["value"]; }
    int Count(std::string_view resource) { return Player()["hybridData"]["DictResource"][resource].AsInt(); }
    int Gold() { return Count("Gold"); }
    void SetGold(int gold) {
        Do(fmt::format(R"(set PlayerData {{"hybridData": {{"DictResource": {{"Gold": {}}}}}}})", gold));
    }
    void SetStock(std::string_view resource, int count) {
        Do(fmt::format(R"(set PlayerData {{"hybridData": {{"DictResource": {{"{}": {}}}}}}})", resource, count));
    }
    /// The tubes that take pours, locked ones left out.
    int Tubes() {
        int open = 0;
        const Json boardAnswer = Do("board");
        for (const Json& tube : boardAnswer["tubes"].AsArray()) {
            if (tube["kinds"].Dump().find("locked") == std::string::npos) ++open;
        }
        return open;
    }
    static const Kavri::GameConfig& Config() {
        static const auto config = Kavri::LoadConfig<Kavri::GameConfig>("GameConfig");
        return config;
    }
    static int BaseGold() { return Config().goldRewardNormal; }

    /// Wins the level by the solver's moves, tapping as a player would.
    void Solve() {
        const Json solveAnswer = Do("solve");
        for (const Json& move : solveAnswer["moves"].AsArray()) {
            for (const Json& id : move.AsArray()) {
                WaitUntil([this] { return Do("board")["ready"].AsBool(); });
                const Json boardAnswer = Do("board");
                for (const Json& tube : boardAnswer["tubes"].AsArray()) {
                    if (tube["id"] == id) Do(fmt::format("tap {} {}", tube["x"].AsInt(), tube["y"].AsInt()));
                }
            }
        }
    }
};

TEST_F(GameFlowTest, AWonLevelPaysItsGoldOnceEvenWhenTheTrophyIsSkippedAndGoesOn) {
    const int gold = Gold();
    Do("raise GamePlay.LEVEL_WIN");
    WaitUntil([this] { return Screens().find("ScreenLevelWin") != std::string::npos; });
    EXPECT_EQ(Player()["level"].AsInt(), kLevel + 1);
    Wait(0.4);
    Tap("ScreenLevelWin/Skip");
    Wait(3);
    EXPECT_EQ(Gold(), gold + BaseGold());
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Screens().find("ScreenLevelWin") == std::string::npos; });
    Wait(1);
    EXPECT_EQ(Gold(), gold + BaseGold());
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(Player()["levelTracking"].AsInt(), kLevel + 1);
}

TEST_F(GameFlowTest, ATappedWinIsBookedAndTheNextLevelIsBuilt) {
    WaitUntil([this] { return IsBoardReady(); });
    Solve();
    WaitUntil([this] { return Screens().find("ScreenLevelWin") != std::string::npos; });
    EXPECT_EQ(Player()["level"].AsInt(), kLevel + 1);
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Screens().find("ScreenLevelWin") == std::string::npos && IsBoardReady(); });
    EXPECT_EQ(Do("board")["level"].AsInt(), kLevel + 1);
}

TEST_F(GameFlowTest, EveryThirdWinAfterTheFirstHomeLevelGoesHomeInsteadOfOn) {
    Do(R"(set Game {"flowVer": 1})");
    Do(R"(set PlayerData {"level": 10})");
    Do("raise GamePlay.LEVEL_WIN");
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Scene() == "Main"; });
    EXPECT_EQ(Player()["level"].AsInt(), 11);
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
    EXPECT_GE(paid, 2 * BaseGold());
    WaitUntil([this] { return Screens().find("ScreenLevelWin") == std::string::npos; });
    Wait(1);
    EXPECT_EQ(Gold() - gold, paid);
}

TEST_F(GameFlowTest, ASkippedAdCostsNothingAndBringsTheButtonsBack) {
    Do("ads skip");
    Do("raise GamePlay.LEVEL_WIN");
    WaitUntil([this] { return CanTap("ScreenLevelWin/Bonus"); });
    const int gold = Gold();
    TapWhenReady("ScreenLevelWin/Bonus");
    Wait(1.5);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(CanTap("ScreenLevelWin/Next"));
    EXPECT_TRUE(CanTap("ScreenLevelWin/Bonus"));
}

TEST_F(GameFlowTest, ALostLevelPlaysOnForGoldThenGivesUpHome) {
    SetGold(5000);
    const int lives = Count("Live");
    WaitUntil([this] { return IsBoardReady(); });
    Wait(1);
    const int tubes = Tubes();
    Do("raise GamePlay.LEVEL_LOSE");
    Wait(0.6);
    TapWhenReady("ScreenLevelLose/PlayOn");
    WaitUntil([this] { return IsBoardReady(); });
    EXPECT_EQ(Gold(), 5000 - Config().lstGoldPlayOn.front());
    EXPECT_EQ(Tubes(), tubes + 1);

    Do("raise GamePlay.LEVEL_LOSE");
    // The buttons settle once the screen has come in.
    Wait(0.6);
    TapWhenReady("ScreenLevelLose/GiveUp");
    Wait(0.6);
    TapWhenReady("PopupGiveUp/Home");
    WaitUntil([this] { return Scene() == "Main"; });
    EXPECT_EQ(Count("Live"), lives);
    EXPECT_EQ(Player()["flagCheckTryWins"].AsInt(), kLevel + 1);
}

}  // namespace
