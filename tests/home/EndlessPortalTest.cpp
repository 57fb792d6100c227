// The endless portal, played through its popup: opened by the win that reaches its level, its nodes paid in order,
// and its window run on the clock.
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "home/endless_portal/EndlessPortalController.h"
#include "home/endless_portal/EndlessPortalRecord.h"
#include "home/endless_portal/PopupEndlessPortal.h"
#include "support/Scenario.h"

namespace {

using Kavri::EndlessPortal::EndlessPortalController;

class EndlessPortal : public Scenario {
protected:
    Kavri::Ref<EndlessPortalController> Portal() { return Kavri::Controllers::Get<EndlessPortalController>(); }
    Kavri::EndlessPortalRecord& Saved() { return Kavri::PlayerPart<Kavri::EndlessPortalRecord>(); }

    /// Claims the lit node, and collects what it reveals.
    void ClaimHead() {
        // The lit node is always the first one shown: once it is paid, the next takes its place as
        // Node0. The reveal has to be seen opening before its closing is waited for, or the second
        // wait would pass at once. A node behind an ad needs "ads reward" set beforehand, since
        // without a reveal the first wait cannot end.
        TapWhenReady("PopupEndlessPortal/Node0/Claim");
        WaitUntil([this] { return Shows("PopupRewardItem"); });
        TapWhenReady("PopupRewardItem/Continue");
        WaitUntil([this] { return !Shows("PopupRewardItem"); });
        Wait(1.5);
    }
};

TEST_F(EndlessPortal, TheWinThatReachesItsLevelOpensItAtHomeAndItsNodesPayInOrder) {
    // One win from level 14 reaches 15, the unlock level checked below.
    StartOnLevel(14, R"({"isBoughtStarterPack": true})");
    ASSERT_EQ(Portal()->config().levelUnlock, 15) << "the win played here is the one that reaches the portal";
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Scene() == "Main" && Shows("PopupEndlessPortal"); });
    EXPECT_FALSE(Saved().autoShowPopupEndlessPortal) << "it shows itself once";

    // The shipped chain: a free node, then one behind an ad, whose skipped ad pays nothing.
    const int gold = Gold();
    ClaimHead();
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_EQ(Saved().currentEndlessPortalNodeIndex, 1);
    const int undo = Stock("Undo");
    // With the ad skipped no reveal opens, so the claim is tapped directly instead of through
    // ClaimHead. Both the stock and the node index must stay as they were, which leaves the same
    // node lit for the second try.
    Do("ads skip");
    Tap("PopupEndlessPortal/Node0/Claim");
    Wait(1);
    EXPECT_EQ(Stock("Undo"), undo);
    EXPECT_EQ(Saved().currentEndlessPortalNodeIndex, 1);
    Do("ads reward");
    ClaimHead();
    EXPECT_EQ(Stock("Undo"), undo + 2);
    const std::optional<std::string> window = Saved().endlessPortalEventId;

    Restart();
    Wait(2);
    // Two nodes are paid by now, one free and one by ad, so the index is 2 and each count is 1.
    EXPECT_EQ(Saved().currentEndlessPortalNodeIndex, 2);
    EXPECT_EQ(Saved().freeNodeClaimed, 1);
    EXPECT_EQ(Saved().sraNodeClaimed, 1);
    EXPECT_EQ(Saved().endlessPortalEventId, window) << "the window goes on after a restart";
}

TEST_F(EndlessPortal, AWindowCountsDownByTheFrameAndEndsOnTheClock) {
    StartOnLevel(40);
    ASSERT_TRUE(Portal()->isEventActive);
    const std::optional<std::string> first = Saved().endlessPortalEventId;
    // Days away in seconds, which a float could not count down by the frame.
    Portal()->SetTimeLeft(6 * 24 * 3600);
    // Six days are 518,400 seconds. Floats of that size lie 1/32 of a second apart, so taking off
    // a frame of about 1/60 would round badly. Five seconds of play must take off about five.
    const int before = Portal()->TimeLeft();
    Wait(5);
    EXPECT_NEAR(before - Portal()->TimeLeft(), 5, 1);

    // A node index other than 0 makes the reset visible. The clock then moves seven days, more
    // than the six left, while the game is in the background, so the end is noticed on the return.
    Saved().currentEndlessPortalNodeIndex = 3;
    Do("background");
    Do("clock +604800");
    Do("foreground");
    Wait(0.5);
    EXPECT_NE(Saved().endlessPortalEventId, first);
    EXPECT_EQ(Saved().currentEndlessPortalNodeIndex, 0);
    // The new window has its full length, less the moment waited; the tolerance covers that.
    EXPECT_NEAR(Portal()->TimeLeft(), Portal()->config().eventDuration * 24 * 3600, 2);
}

TEST_F(EndlessPortal, AWindowEndsWhenTheClockPassesItsEndWhileTheGameRuns) {
    StartOnLevel(40);
    ASSERT_TRUE(Portal()->isEventActive);
    const std::optional<std::string> first = Saved().endlessPortalEventId;
    Saved().currentEndlessPortalNodeIndex = 2;
    // One hour is left and the clock moves one second further than that. The game stays in the
    // foreground here, so the running game has to notice the end by itself.
    Portal()->SetTimeLeft(3600);
    Do("clock +3601");
    Wait(0.5);
    EXPECT_NE(Saved().endlessPortalEventId, first);
    EXPECT_EQ(Saved().currentEndlessPortalNodeIndex, 0);
    EXPECT_NEAR(Portal()->TimeLeft(), Portal()->config().eventDuration * 24 * 3600, 2);

    // Set back, the clock lengthens the new window instead of ending it.
    const std::optional<std::string> second = Saved().endlessPortalEventId;
    Do("clock -7200");
    Wait(0.5);
    EXPECT_EQ(Saved().endlessPortalEventId, second);
}

TEST_F(EndlessPortal, AWindowThatEndsDuringAClaimPaysThatNodeOnceAndThenTheFreeNodeLitAfterIt) {
    StartOnLevel(40, R"({"isBoughtStarterPack": true, "hybridData": {"DictResource": {"Undo": 0, "Shuffle": 0}}})");
    Kavri::Screen<Kavri::PopupEndlessPortal>()->Show();
    Wait(1.5);
    Do("ads reward");
    ClaimHead();
    const int undo = Stock("Undo");
    const int shuffle = Stock("Shuffle");
    // The shipped second node is behind an ad and the third is free; the window ends while the second's reveal shows.
    TapWhenReady("PopupEndlessPortal/Node0/Claim");
    // ClaimHead is not used here, because the clock must move while the reveal is still open.
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    Do("events");
    // A full window's length is added, so the current window is over however much of it was left.
    Do(fmt::format("clock +{}", Portal()->config().eventDuration * 24 * 3600));
    Wait(1);
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem"); });
    // Then the third node's own reveal, and the popup goes.
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupEndlessPortal"); });
    EXPECT_EQ(Stock("Undo"), undo + 2) << "the second node is paid once";
    EXPECT_EQ(Stock("Shuffle"), shuffle + 1);
    int summaries = 0;
    for (const base::Json& event : Do("events")["analytics"].AsArray()) {
        // Other events share the name LEVEL; only one that carries total_claimed is the window's
        // summary.
        if (event["name"] != "LEVEL" || !event["params"].Find("total_claimed")) continue;
        ++summaries;
        // The three are the free first node, the second by ad and the free third, so a single one
        // counts as paid by ad. The third is counted although it was paid after the window's time
        // had run out.
        EXPECT_EQ(event["params"]["total_claimed"].AsInt(), 3);
        EXPECT_EQ(event["params"]["total_sra_claimed"].AsInt(), 1);
    }
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(Saved().currentEndlessPortalNodeIndex, 0);
}

TEST_F(EndlessPortal, TurnedOnWithoutAWindowItStartsOneBeforeItShows) {
    // The list is set before the start, and with it empty the game comes up with no window
    // running.
    SetRemote(base::Json::Parse(R"({"FZR_Apply_AB_Remote": []})"));
    StartOnLevel(40, R"({"isBoughtStarterPack": true})");
    ASSERT_FALSE(Portal()->isEventActive);
    // The flag is switched on in the running game with no restart, so showing the popup is what
    // has to begin the window.
    Do(R"(set Game {"isHaveEndlessPortal": true})");
    Kavri::Screen<Kavri::PopupEndlessPortal>()->Show();
    Wait(1);
    EXPECT_TRUE(Shows("PopupEndlessPortal"));
    EXPECT_TRUE(Portal()->isEventActive);
    EXPECT_EQ(Portal()->GetVisibleNodes().size(), 6U);
}

}  // namespace
