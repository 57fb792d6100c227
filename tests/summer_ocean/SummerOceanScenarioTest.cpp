/*
 * Plays the summer event through the Scenario driver: joining, digging, earning shovels, leaving
 * for a level, following a link and the layout of the tutorial. The tests reach a state either by
 * tapping through the popups or by writing SUMMER_OCEAN_SAVE_DATA, and then check that save, the
 * player's stock and the screens that show. Where a test joins through the chain, it does so
 * first, since the digs that follow need the shovels and the open board that joining brings. Two
 * fixtures start at level 34, one of them on three shapes of screen, and the last at level 20.
 */
#include "core/framework/Screen.h"
#include "home/main/ScreenMain.h"
#include "platform/Window.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanBoardParts.h"
#include "summer_ocean/SummerOceanScrollReward.h"
#include "support/Scenario.h"
#include "ui/effects/GroupFx.h"

namespace {

using namespace Kavri;

/// A player at level 34, past the event's level, with the shipped configuration.
class SummerOceanScenario : public Scenario {
protected:
    void SetUp() override { StartOnLevel(34, R"({"isBoughtStarterPack": true})"); }

    // Asks the running game on every call, so a test calls it again after each step whose effect
    // it wants to see.
    base::Json Ocean() { return Do("get SUMMER_OCEAN_SAVE_DATA")["value"]; }
    int Shovels() { return Ocean()["shovelCount"].AsInt(); }

    // Leaves the board open with five shovels in hand and the tutorial at step 5, which only the
    // first dig ends.
    void JoinFromTheChain() {
        WaitUntil([this] { return Shows("PopupSummerOceanJoinEvent"); });
        TapWhenReady("PopupSummerOceanJoinEvent/Join");
        WaitUntil([this] { return Shows("SummerOceanHelp"); });
        // The help closes once its pages are all in.
        Wait(1.5);
        TapWhenReady("SummerOceanHelp/Close");
        // The tutorial's panels for steps 3 and 4 follow the help, and each is left by its own
        // Next.
        TapWhenReady("Next");
        TapWhenReady("Next");
    }

    // The pause gives the dig time to take effect. A test that must look sooner taps the sand
    // itself.
    void Dig(int cell) {
        TapWhenReady(fmt::format("Cell_{}/Sand", cell));
        Wait(0.4);
    }

    /// Closes what the home chain has opened.
    void CloseHomePopups() {
        // Popups may follow one another with a gap between, so one look at a bare home screen is
        // not enough: it takes three in a row, half a second apart. With a popup at the second
        // look only, `quiet` runs 1, 0, 1, 2, 3 and the loop ends after 2.5 s. After 40 looks, or
        // 20 s, it gives up without failing the test.
        for (int quiet = 0, i = 0; i < 40 && quiet < 3; ++i) {
            Wait(0.5);
            bool isAlone = true;
            for (const base::Json& screen : Do("screen")["screens"].AsArray()) {
                const std::string name = screen.AsString();
                if (name == "ScreenMain") continue;
                isAlone = false;
                // A popup whose Close is out of reach still resets `quiet`, so the loop waits for
                // it instead of counting it as gone.
                if (CanTap(name + "/Close")) Tap(name + "/Close");
            }
            quiet = isAlone ? quiet + 1 : 0;
        }
    }

    // Must start from home or from a popup over it. Open popups are closed first, so that none of
    // them lies over the level.
    void WinALevel() {
        CloseHomePopups();
        EnterLevel();
        TapSolversMoves();
        // The solver's taps can run out before the win screen is up, so it is awaited separately.
        WaitUntil([this] { return Shows("ScreenLevelWin"); });
        Do("raise GamePlay.GO_HOME");
        WaitUntil([this] { return Scene() == "Main"; });
    }
};

TEST_F(SummerOceanScenario, TheChainOffersToJoinAndJoiningOpensTheEventWithItsTutorial) {
    JoinFromTheChain();
    const base::Json ocean = Ocean();
    EXPECT_TRUE(ocean["hasJoinedEvent"].AsBool());
    EXPECT_EQ(ocean["tutorialShownStep"].AsInt(), 5);
    EXPECT_EQ(ocean["shovelCount"].AsInt(), 5);
    Dig(5);
    EXPECT_EQ(Ocean()["tutorialShownStep"].AsInt(), 6) << "the first dig ends the tutorial";
    EXPECT_EQ(Shovels(), 4);
}

// Joining gives 5 shovels, the dig leaves 4 and a plain win makes 5 again. The win in the double
// period then adds 2, which makes 7.
TEST_F(SummerOceanScenario, WinsEarnShovelsAndTwiceAsManyInADoubleShovelPeriod) {
    JoinFromTheChain();
    Dig(5);
    TapWhenReady("PopupOceanTreasure/Close");
    WinALevel();
    EXPECT_EQ(Shovels(), 5);

    // The shovel count is not among these fields and stays at 5, which the sum below relies on.
    Do(R"(set SUMMER_OCEAN_SAVE_DATA {"canGainDoubleShovel": true, "doubleShovelEndTicks": 999999999999999999,
                                     "tutorialShownStep": 2})");
    WinALevel();
    EXPECT_EQ(Shovels(), 7);
}

// The last dig both pays the reward and moves the stage index from 0 to 1. Both must be in the
// save before the ending plays, or a kill at that moment would lose the reward or pay it again.
TEST_F(SummerOceanScenario, AStagePaysOnceWithItsLastDigAndAKillDuringItsEndPaysNothingTwice) {
    JoinFromTheChain();
    Do(R"(set SUMMER_OCEAN_SAVE_DATA {"shovelCount": 30})");
    // Stage 1 hides a square of four, a bar of three and two pairs; these taps uncover them.
    for (const int cell : {5, 0, 1, 4, 2, 6, 10, 3, 7, 11}) Dig(cell);
    // A new player holds no undo.
    TapWhenReady("Cell_15/Sand");
    // Much shorter than the pause in Dig, so that the checks run while the end of the stage is
    // still to be shown.
    Wait(0.05);
    EXPECT_EQ(Stock("Undo"), 1) << "paid with the dig, before anything is shown";
    EXPECT_EQ(Ocean()["currentStageIndex"].AsInt(), 1);

    // Nothing is flushed on the way out, so what is found afterwards had already been saved by the
    // dig.
    KillAndRestart();
    WaitUntil([this] { return Shows("ScreenMain"); });
    EXPECT_EQ(Stock("Undo"), 1);
    EXPECT_EQ(Ocean()["currentStageIndex"].AsInt(), 1);
    // Eleven digs, ten in the loop and the last one, were paid from 30 shovels. The restart
    // neither gave any back nor took more.
    EXPECT_EQ(Ocean()["shovelCount"].AsInt(), 19);
}

TEST_F(SummerOceanScenario, PlayOutOfShovelsLeavesTheLevelClearOfTheEventAndItsCover) {
    JoinFromTheChain();
    // The shovels dug away, the next dig asks for a level.
    for (int cell = 15; cell >= 0 && !CanTap("PopupGetShovel/Play"); --cell) {
        // Cells that are already dug or out of reach are passed over, so only real digs use up the
        // five shovels.
        if (CanTap(fmt::format("Cell_{}/Sand", cell))) Dig(cell);
    }
    Wait(0.5);
    TapWhenReady("PopupGetShovel/Play");
    // A quick player taps on at once, where the board's cells were.
    for (int frame = 0; frame < 20; ++frame) {
        // A cell still within reach is tapped on each of the 20 frames, to catch a tap that would
        // open something of the event on the way into the level.
        if (CanTap("Cell_6/Sand")) Tap("Cell_6/Sand");
        harness->Frame();
    }
    WaitUntil([this] { return IsBoardReady(); });
    Wait(2);
    // The whole list is compared, so any other screen left open beside the level fails the test.
    EXPECT_EQ(Do("screen")["screens"].Dump(), R"(["ScreenInGame"])");
}

// The button has to stay held for two separate reasons: first while the introduction runs, then
// because a double period is already running when it ends.
TEST_F(SummerOceanScenario, TheFirstVisitsIntroductionHoldsTheDoubleShovelsWhateverTheRefreshFinds) {
    CloseHomePopups();
    Do(R"(set SUMMER_OCEAN_SAVE_DATA {"hasJoinedEvent": true, "tutorialShownStep": 2})");
    const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>();
    popup->Show();
    // Within the three seconds of the track's introduction, past two of the popup's refreshes.
    for (int moment = 0; moment < 4; ++moment) {
        Wait(0.6);
        EXPECT_FALSE(popup->btnDoubleShovel->IsInteractable()) << "at " << 0.6 * (moment + 1) << " s";
    }
    EXPECT_FALSE(CanTap("PopupOceanTreasure/DoubleShovel"));
    // The help opens when the introduction ends, which makes it the moment to look at the button
    // again.
    WaitUntil([this] { return Shows("SummerOceanHelp"); }, 5);
    EXPECT_TRUE(popup->btnDoubleShovel->IsInteractable()) << "the introduction is over";

    // A running period keeps it held when the introduction ends, at once and not at the next refresh.
    Screen<SummerOceanHelp>()->Hide();
    popup->Hide();
    Wait(1);
    // Setting the step back to 2 makes the introduction play a second time, now with the period
    // running.
    Do(R"(set SUMMER_OCEAN_SAVE_DATA {"canGainDoubleShovel": true, "doubleShovelEndTicks": 999999999999999999,
                                     "tutorialShownStep": 2})");
    popup->Show();
    WaitUntil([this] { return Shows("SummerOceanHelp"); }, 5);
    EXPECT_FALSE(popup->btnDoubleShovel->IsInteractable());
}

TEST_F(SummerOceanScenario, AnotherTabHidesTheButtonAndLowersTheBlockerOfAFlightIntoIt) {
    JoinFromTheChain();
    Dig(5);
    TapWhenReady("PopupOceanTreasure/Close");
    // The button must be within reach before the tab changes, or its absence later would prove
    // nothing.
    WaitUntil([this] { return CanTap("ButtonSummerOcean/SummerOcean"); });
    const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>();
    // As a flight raises it; the shop's tab is chosen meanwhile.
    coins->SetBlockClick(true);
    Screen<ScreenMain>()->ShowIAPShop();
    Wait(0.5);
    EXPECT_FALSE(coins->blockClick->IsActiveSelf());
    EXPECT_FALSE(CanTap("ButtonSummerOcean/SummerOcean"));
    Screen<ScreenMain>()->ShowScreenHome();
    WaitUntil([this] { return CanTap("ButtonSummerOcean/SummerOcean"); }, 5);
}

/// The tutorial's panels at the narrowest, the reference and the widest shape of screen.
class SummerOceanTutorialShapes : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Set before StartOnLevel, because the harness is built from `options`. The restart inside
        // it builds from them again and so keeps the shape.
        options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam()));
        StartOnLevel(34, R"({"isBoughtStarterPack": true})");
    }

    /// Opens the popup on that step of the tutorial.
    Ref<PopupOceanTreasure> OpenOnStep(int step) {
        // The doubled braces come out of the formatting as single ones. Step 3 gives
        // {"hasJoinedEvent": true, "tutorialShownStep": 3}.
        Do(fmt::format(R"(set SUMMER_OCEAN_SAVE_DATA {{"hasJoinedEvent": true, "tutorialShownStep": {}}})", step));
        const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>();
        popup->Show();
        Wait(1);
        return popup;
    }
};

TEST_P(SummerOceanTutorialShapes, ThePanelsLieOnTheScreenAndTheFirstClearOfTheTrackAndTheTable) {
    const Rect screen = options.viewport.WorldRect();
    const auto isOnScreen = [&screen](const Rect& rect) {
        return rect.min.x >= screen.min.x && rect.min.y >= screen.min.y && rect.max.x <= screen.max.x &&
               rect.max.y <= screen.max.y;
    };
    Ref<PopupOceanTreasure> popup = OpenOnStep(3);
    const SummerOceanTutorial& tutorial = *popup->tutorial;
    ASSERT_TRUE(tutorial.tutorialStep3->IsActiveInTree());
    Rect table;
    for (const Ref<SummerOceanTable>& each : FindAll<SummerOceanTable>()) {
        // Tables that are not active are skipped, as their place on the screen does not matter.
        // The assertion below stops the test if no table was found, since nothing could then
        // overlap it.
        if (each->GetNode().IsActiveInTree()) table = each->GetNode().WorldRect();
    }
    ASSERT_GT(table.Size().x, 0);
    for (const Rect& part : {tutorial.tutorialStep3->WorldRect(), tutorial.btnNextStep->GetNode().WorldRect()}) {
        EXPECT_TRUE(isOnScreen(part));
        EXPECT_FALSE(part.Overlaps(table)) << "over the table on a " << GetParam() << " screen";
        for (const Ref<SummerOceanStage>& stage : popup->scrollReward->stages) {
            EXPECT_FALSE(part.Overlaps(stage->GetNode().WorldRect()))
                << "over the stage track on a " << GetParam() << " screen";
        }
    }
    // Next moves the same open popup on from step 3 to step 4, so `tutorial` still refers to the
    // right object.
    TapWhenReady("SummerOceanTutorial/Next");
    Wait(1);
    ASSERT_TRUE(tutorial.tutorialStep4->IsActiveInTree());
    const Rect second = tutorial.tutorialStep4->WorldRect();
    EXPECT_TRUE(isOnScreen(second)) << "cut off on a " << GetParam() << " screen";
    // The second panel's button lies on the panel, not on the board above it.
    const auto& next = Do("screen")["buttons"].AsArray();
    const auto button = std::ranges::find_if(
        next, [](const base::Json& each) { return each["path"].AsString().ends_with("SummerOceanTutorial/Next"); });
    ASSERT_NE(button, next.end());
    const auto& pixels = (*button)["rect"].AsArray();
    const engine::Viewport& viewport = engine::TheWorld().GetViewport();
    // The driver gives x, y, width and height in pixels: 100, 200, 50, 20 has the corners (100,
    // 200) and (150, 220). Both are turned into world units to compare with the panel, and a
    // rectangle holding two opposite corners holds the whole button.
    for (const Vec2 corner :
         {Vec2(pixels[0].AsFloat(), pixels[1].AsFloat()),
          Vec2(pixels[0].AsFloat() + pixels[2].AsFloat(), pixels[1].AsFloat() + pixels[3].AsFloat())}) {
        EXPECT_TRUE(second.Contains(viewport.PixelToWorld(corner))) << "off the panel on a " << GetParam() << " screen";
    }
}

// The name swaps the fourth character for an underscore, so "540x1260" becomes "540_1260". This
// needs widths of three digits: "1080x1920" would become "108_x1920".
INSTANTIATE_TEST_SUITE_P(Shapes, SummerOceanTutorialShapes, testing::Values("540x1260", "540x960", "720x960"),
                         [](const auto& info) { return std::string(info.param).replace(3, 1, "_"); });

/// A player below the event's level.
class SummerOceanLinks : public Scenario {};

// The link comes while a level is being played, and the notice is awaited only after the return
// home. While it shows, it holds back the home chain, and closing it must let the chain run to its
// end.
TEST_F(SummerOceanLinks, ALinkDuringALevelShowsTheNoticeAtHomeAndTheChainGoesOnAfterIt) {
    StartOnLevel(20, R"({"isBoughtStarterPack": true})");
    EnterLevel();
    Do("link https://fizzora.link/3YWI0?c=friends");
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return Shows("PopupSummerOceanEarlyAccess"); });
    Wait(0.5);
    EXPECT_TRUE(ShowsText("Reach level 34 to join"));
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    // Checked before OK is tapped, so that the check below shows the flag being cleared and not
    // one that was never set.
    EXPECT_TRUE(home->isHomeAutoPopupBlockedByEarlyAccess);
    TapWhenReady("PopupSummerOceanEarlyAccess/OK");
    WaitUntil([this] { return !Shows("PopupSummerOceanEarlyAccess"); });
    WaitUntil([&home] { return home->isHomeAutoPopupFlowDone; }, 5);
    EXPECT_FALSE(home->isHomeAutoPopupBlockedByEarlyAccess);

    // Only once: the next visit home shows no notice.
    Do("raise GamePlay.GO_HOME");
    Wait(2);
    EXPECT_FALSE(Shows("PopupSummerOceanEarlyAccess"));
}

}  // namespace
