// The mountain race in the running game: its window on the clock, the bots' steps, a stage won and paid once, and a
// whole race played from the home icon's taps.
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/RecordParts.h"
#include "engine/scene/Viewport.h"
#include "leaderboards/mountain_race/MountainRaceController.h"
#include "leaderboards/mountain_race/MountainRaceRecord.h"
#include "leaderboards/mountain_race/PopupMountainRace.h"
#include "platform/Window.h"
#include "support/Scenario.h"

namespace {

using namespace Kavri;

class MountainRace : public Scenario {
protected:
    static constexpr int kLevel = 20;

    Ref<MountainRaceController> Race() { return Controllers::Get<MountainRaceController>(); }
    MountainRaceRecord& Saved() { return PlayerPart<MountainRaceRecord>(); }

    /// A race begun now on the stage, its bots at the foot.
    void Begin(int stage = 0) {
        StartOnLevel(kLevel);
        Saved().isEventStarted = true;
        Saved().tickMountainRaceStart = engine::Time::Now().ticks;
        Saved().mountainRaceCurrentStageIndex = stage;
        Race()->BeginEvent();
    }
};

TEST_F(MountainRace, BotsStepOnlyInWholeMeanIntervalsAndDropTheRest) {
    Begin();
    const int64_t begun = Saved().tickLastBotUpdate;
    // The shipped mean interval is 270 s.
    Do("clock +269");
    Race()->UpdateBotsOnResume();
    EXPECT_EQ(Saved().tickLastBotUpdate, begun) << "short of a step, the time keeps adding up";

    Do("clock +331");
    const int64_t now = engine::Time::Now().ticks;
    Race()->UpdateBotsOnResume();
    EXPECT_EQ(Saved().tickLastBotUpdate, now) << "two steps' draws, and the last 60 s dropped";
    for (const int position : Saved().mountainRaceBotPositions) EXPECT_LE(position, 2);

    // Hours away take every bot to the summit, and no further.
    Do("clock +36000");
    Race()->UpdateBotsOnResume();
    for (const int position : Saved().mountainRaceBotPositions)
        EXPECT_EQ(position, Race()->GetCurrentStageLevelsRequired());
    EXPECT_TRUE(Race()->IsAnyBotTop1());
}

TEST_F(MountainRace, TheWindowMovesOnInWholeWindowsFromTheFirstStart) {
    Begin();
    const int64_t start = Saved().tickMountainRaceStart;
    EXPECT_EQ(Race()->GetRemainingTimeString(), "72h00m");
    Do("clock +540000");  // 150 h
    EXPECT_TRUE(Race()->IsMountainRaceExpired());
    EXPECT_EQ(Saved().tickMountainRaceStart, start + 144 * base::TimeSpan::kTicksPerHour);
    EXPECT_FALSE(Race()->IsMountainRaceExpired());
    EXPECT_EQ(Race()->GetRemainingTimeString(), "66h00m");

    Do("clock +237540");  // to a minute and five seconds before its end
    EXPECT_EQ(Race()->GetRemainingTimeString(), "01m00s");
}

TEST_F(MountainRace, AWonStageIsPaidOnceAndALossWhileItWaitsVoidsNothing) {
    Begin();
    const int toWin = Race()->GetCurrentStageLevelsRequired();
    for (int i = 0; i < toWin; ++i) Race()->OnWinLevel();
    EXPECT_TRUE(Saved().mountainRaceHasPendingWinReward);
    EXPECT_TRUE(Saved().mountainRaceNeedShowPopup);

    // Neither a loss nor another win touches the stage whose reward waits.
    Race()->OnLoseLevel();
    Race()->OnWinLevel();
    EXPECT_EQ(Saved().mountainRaceWinStreak, toWin);
    EXPECT_TRUE(Race()->IsPlayerTop1());

    const int gold = Gold();
    Race()->ClaimStageRewardAndAdvance(0);
    Race()->ClaimStageRewardAndAdvance(0);
    EXPECT_EQ(Gold(), gold + 100) << "the shipped first stage pays 100 gold, once";
    EXPECT_EQ(Saved().mountainRaceCurrentStageIndex, 1);
    EXPECT_EQ(Saved().mountainRaceWinStreak, 0);
    EXPECT_EQ(Saved().mountainRaceBotPositions.size(), 3U);
    EXPECT_EQ(Saved().mountainRaceBotNames.size(), 3U);
}

TEST_F(MountainRace, TheLastStageEndsTheWindowsRaceAndANewWindowStartsAgainAtTheFirst) {
    Begin(4);
    for (int i = 0; i < Race()->GetCurrentStageLevelsRequired(); ++i) Race()->OnWinLevel();
    Race()->ClaimStageRewardAndAdvance(4);
    EXPECT_TRUE(Saved().mountainRaceAllStagesComplete);
    EXPECT_FALSE(Race()->IsEventActive());
    Race()->OnWinLevel();
    EXPECT_EQ(Saved().mountainRaceWinStreak, 7) << "no win counts until the window ends";

    Do("clock +259200");
    Race()->CheckEventStatus();
    EXPECT_FALSE(Saved().mountainRaceAllStagesComplete);
    EXPECT_FALSE(Saved().mountainRaceEventActive);
    EXPECT_EQ(Saved().mountainRaceCurrentStageIndex, 0);
}

TEST_F(MountainRace, ALostLevelSendsEveryClimberOfTheStageBackToTheFoot) {
    Begin(1);
    Race()->OnWinLevel();
    Saved().mountainRaceBotPositions = {2, 1, 3};
    Race()->OnLoseLevel();
    EXPECT_EQ(Saved().mountainRaceWinStreak, 0);
    EXPECT_EQ(Saved().mountainRaceBotPositions, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Saved().mountainRaceCurrentStageIndex, 1);
}

TEST_F(MountainRace, ARaceRunFromTheHomeIconToAPaidStageSurvivesARestart) {
    StartAndGoHome(kLevel);
    WaitUntil([this] { return CanTap("MountainRace"); }, 60);
    // Taps reach the icons once the home screen has settled.
    Wait(3);
    Tap("MountainRace");
    WaitUntil([this] { return Shows("PopupMountainRace"); });
    // The first open explains the race before anything else.
    WaitUntil([this] { return Shows("Tutorial"); });
    // It closes once its steps are all there.
    Wait(2);
    TapWhenReady("Tutorial/Close");
    WaitUntil([this] { return !Shows("Tutorial"); });
    Wait(1);
    TapWhenReady("Start");
    EXPECT_TRUE(Saved().mountainRaceEventActive);

    const int toWin = Race()->GetCurrentStageLevelsRequired();
    for (int won = 0; won < toWin; ++won) {
        if (won > 0) {
            // Every win of a running race goes home, where the race's icon takes the player back.
            WaitUntil([this] { return Scene() == "Main" && CanTap("MountainRace"); }, 60);
            Wait(3);
            Tap("MountainRace");
        }
        Wait(1);
        TapWhenReady("Climb");
        WaitUntil([this] { return IsBoardReady(); }, 60);
        // No bot may win meanwhile: the board takes no time on the clock.
        TapSolversMoves();
        WaitUntil([this] { return Shows("ScreenLevelWin"); }, 60);
        TapWhenReady("ScreenLevelWin/Skip");
        TapWhenReady("ScreenLevelWin/Next");
    }
    EXPECT_TRUE(Saved().mountainRaceHasPendingWinReward);

    // The chain at home opens the race on its won stage.
    const int gold = Gold();
    WaitUntil([this] { return Scene() == "Main" && CanTap("Claim"); }, 60);
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_TRUE(Saved().mountainRaceHasPendingWinReward) << "a won stage waits through a kill";
    WaitUntil([this] { return Scene() == "Main" && CanTap("MountainRace"); }, 60);
    Wait(3);
    Tap("MountainRace");
    Wait(1);
    TapWhenReady("Claim");
    EXPECT_EQ(Saved().mountainRaceCurrentStageIndex, 1);
    EXPECT_EQ(Gold(), gold + 100) << "paid before the reveal, once";
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return ShowsText("Stage 2"); });
    EXPECT_EQ(Gold(), gold + 100);
}

/// The race's Won card at the shapes of screen where it comes closest to the race's own button.
class MountainRaceCards : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam()));
        Start();
    }
};

TEST_P(MountainRaceCards, TheWonCardShadesTheRaceAndStandsClearOfItsButton) {
    Do("show PopupMountainRace.Won");
    const Ref<PopupMountainRace> popup = Screen<PopupMountainRace>();
    ASSERT_TRUE(popup && popup->btnVictory->GetNode().IsActiveInTree());
    EXPECT_TRUE(CanTap("Claim"));
    EXPECT_FALSE(CanTap("Climb")) << "the race under the card takes taps on a " << GetParam() << " screen";
    EXPECT_FALSE(popup->btnVictory->GetNode().WorldRect().Overlaps(popup->btnStart->GetNode().WorldRect()))
        << "Claim lies on the race's button on a " << GetParam() << " screen";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MountainRaceCards, testing::Values("540x960", "720x960", "540x1170"),
                         [](const auto& info) { return std::string(info.param).replace(3, 1, "_"); });

}  // namespace
