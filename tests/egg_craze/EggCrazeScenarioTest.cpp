/*
 * Plays the event in the running game: commands tap and raise events, the screen's JSON tells
 * where things stand, and the outcome is read from the save, the board and the player's gold. The
 * event's scenarios start at home and open the popup, then wait for a still board, since balls can
 * be tapped only between wall changes and flights. Scenarios that jump ahead write the save and
 * the controller's own ticket count together before the popup opens on them. A second fixture
 * measures the Double Tickets popup on three shapes of screen.
 */
#include <algorithm>

#include "core/framework/Screen.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeGamePlayGroup.h"
#include "egg_craze/EggCrazePopups.h"
#include "egg_craze/PopupEggCraze.h"
#include "engine/scene/Viewport.h"
#include "platform/SaveFlushes.h"
#include "platform/Window.h"
#include "support/Scenario.h"
#include "ui/kit/Widgets.h"

namespace {

using namespace Kavri;

/// A player at the event's level, at home, with the shipped configuration.
class EggCrazeScenario : public Scenario {
protected:
    void SetUp() override {
        StartAndGoHome(23);
        WaitUntil([this] { return Shows("ScreenMain") && CanTap("EggCraze"); });
        // The home screen's icons settle into place.
        Wait(2);
    }

    // Goes through the game's own command and gives JSON, while Save below is the live object that
    // a test may also write to. Save is asked of the pool at every call, so no reference is kept
    // across a restart.
    base::Json Record() { return Do("get EGG_CRAZE_SAVE_DATA")["value"]; }
    EggCrazeSaveData& Save() { return Pool::Get<EggCrazeSaveData>(); }
    // Needs the popup to be showing, because the screen is used without a check for null.
    Ref<EggCrazeGamePlayGroup> Board() { return Screen<PopupEggCraze>()->gamePlayGroup; }

    // Leaves the popup open on a wall that takes taps. Shows has to come first in the condition,
    // since BoardIsStill reaches into the popup.
    void OpenTheEvent() {
        Do("tap EggCraze");
        WaitUntil([this] { return Shows("PopupEggCraze") && BoardIsStill(); });
        Wait(0.5);
    }

    // Still means that a wall stands and neither a wall change nor a basket flight is running. A
    // popup without a board or wall yet counts as not still, so waiting on this is enough after
    // opening and after a try.
    bool BoardIsStill() {
        const Ref<EggCrazeGamePlayGroup> board = Board();
        return board && board->SpawnedWall() && !board->IsTransitioning() && !board->IsPlayingEggFlyToBasketSequence();
    }

    /// Taps the ball of that index, where the player sees it. Balls alike in path are told apart by their order
    /// from left to right, which the screen's pixels keep.
    void TapEgg(int eggIndex, double settle = 0.3) {
        // The ball is found by its own index, because its place in the list need not match once
        // balls have been replaced.
        const auto found = std::ranges::find_if(
            Board()->SpawnedEggs(), [eggIndex](const Ref<Egg>& egg) { return egg && egg->EggIndex() == eggIndex; });
        // A fatal assertion in a helper leaves only the helper: the test goes on to its next line.
        ASSERT_NE(found, Board()->SpawnedEggs().end()) << "no ball " << eggIndex;
        const std::string path = (*found)->GetNode().Path();
        std::vector<float> alike;
        for (const Ref<Egg>& egg : Board()->SpawnedEggs()) {
            if (egg->GetNode().Path() == path) alike.push_back(egg->GetNode().Position().x);
        }
        std::ranges::sort(alike);
        // The ball's rank among those of the same path, from the left. With balls at x -100, 0 and
        // 100, the one at 100 has rank 2 and gets the third of the sorted centres below.
        const auto rank = std::ranges::find(alike, (*found)->GetNode().Position().x) - alike.begin();
        std::vector<std::pair<double, double>> centres;
        for (const base::Json& button : Do("screen")["buttons"].AsArray()) {
            if (button["path"].AsString() != path) continue;
            // A rectangle is left, top, width and height in pixels: 100, 600, 80, 80 has its
            // centre at 140, 640.
            const auto& rect = button["rect"].AsArray();
            centres.emplace_back(rect[0].AsDouble() + rect[2].AsDouble() / 2,
                                 rect[1].AsDouble() + rect[3].AsDouble() / 2);
        }
        std::ranges::sort(centres);
        // The rank holds only if every ball of this path is listed as a button. With one missing,
        // the same rank would tap a neighbour.
        ASSERT_EQ(centres.size(), alike.size()) << "ball " << eggIndex << " is out of reach";
        const auto [x, y] = centres[static_cast<size_t>(rank)];
        Do(fmt::format("tap {} {}", x, y));
        // Lets the game run before the next tap, which looks up every position afresh.
        Wait(settle);
    }

    // Ends at home with the popups closed, so that another win or OpenTheEvent can follow
    // directly. Going home is raised as an event instead of being tapped on the win screen.
    void WinALevel() {
        EnterLevel();
        TapSolversMoves();
        WaitUntil([this] { return Shows("ScreenLevelWin"); });
        Do("raise GamePlay.GO_HOME");
        WaitUntil([this] { return Shows("ScreenMain") && !Shows("ScreenLevelWin"); });
        CloseHomePopups();
    }

    /// What the home chain opens after a win.
    void CloseHomePopups() {
        // Closing one popup may let the next one open, so the screen is read again each second. A
        // round that finds nothing does not end the loop, as a popup may still be on its way.
        for (int i = 0; i < 6; ++i) {
            Wait(1);
            for (const base::Json& button : Do("screen")["buttons"].AsArray()) {
                if (button["path"].AsString().ends_with("/Close")) {
                    Do("tap " + button["path"].AsString());
                    // One close for each reading: after the tap, the rest of this list may
                    // describe buttons that are gone.
                    break;
                }
            }
        }
    }

    // A fixed point in pixels, for the steps of the guide that take a press on no particular
    // button.
    void PressAnywhere() {
        Do("tap 270 600");
        Wait(0.3);
    }
};

TEST_F(EggCrazeScenario, TheGuidedMilestoneThenAGuessWithItsHistoryAndTheBasketFlight) {
    OpenTheEvent();
    EXPECT_TRUE(Record()["hasJoinedEvent"].AsBool()) << "the first showing joins";
    EXPECT_EQ(Record()["ticketCount"].AsInt(), 5);
    // Kept so that payments are checked as differences, whatever the player starts with.
    const int gold = Gold();

    // The tutorial sends each ball to its own slot: 0, 1, 2 against the answer 0, 2, 1.
    for (int egg = 0; egg < 3; ++egg) TapEgg(egg);
    // The pause comes before the wait because a board asked right after the last tap might not
    // have begun its change yet and would pass as still.
    Wait(0.5);
    WaitUntil([this] { return BoardIsStill(); });
    Wait(0.5);
    // Each ball placed costs a ticket: 5 less 3 leaves 2, just enough for the two balls not yet
    // right.
    EXPECT_EQ(Save().ticketCount, 2);
    EXPECT_EQ(Save().tutorialShownStep, 1);
    // Egg 0 was right in slot 0 and is locked; eggs 1 and 2 stood in each other's slots, which
    // gives the two history entries.
    EXPECT_TRUE(Save().IsMilestoneEggLocked(0));
    EXPECT_EQ(Save().wrongPlacementHistory.size(), 2u);
    ASSERT_EQ(Board()->HistoryWalls().size(), 1u) << "the wrong try rose to the history";

    // Each press moves the guide on a step; the fourth opens the reward track, whose close brings the tickets.
    for (const int step : {2, 3, 4}) {
        PressAnywhere();
        EXPECT_EQ(Save().tutorialShownStep, step);
    }
    EXPECT_TRUE(Shows("UIEggCrazeRewardProgress"));
    Tap("UIEggCrazeRewardProgress/Close");
    Wait(0.5);
    EXPECT_EQ(Save().tutorialShownStep, 5);
    PressAnywhere();
    EXPECT_EQ(Save().tutorialShownStep, 6);

    // The same wrong slots again are refused before any ticket goes.
    TapEgg(1);
    // Taps fill the free slots in order. With egg 0 locked, egg 1 goes to slot 1 and egg 2 to slot
    // 2, just where both are recorded as wrong.
    TapEgg(2);
    EXPECT_TRUE(ShowsText("You already tried this order"));
    EXPECT_EQ(Save().ticketCount, 2);
    WaitUntil([this] { return BoardIsStill(); });

    // The other way round, egg 2 takes slot 1 and egg 1 takes slot 2, which completes the answer
    // 0, 2, 1.
    TapEgg(2);
    TapEgg(1);
    // The index moves on when the order is accepted, not when the flight ends, so the gold and the
    // flight can be checked together here.
    WaitUntil([this] { return Save().currentMilestoneIndex == 1; }, 2);
    EXPECT_EQ(Gold(), gold + 50) << "paid as the submit is accepted";
    EXPECT_TRUE(Board()->IsPlayingEggFlyToBasketSequence());
    // The flight, the reward's animation and the wall change.
    Wait(6);
    WaitUntil([this] { return BoardIsStill(); }, 15);
    EXPECT_EQ(Save().tutorialShownStep, EggCrazeSaveData::kTutorialDone);
    EXPECT_TRUE(Board()->HistoryWalls().empty())
        << "a new milestone starts on a clean wall " << Board()->HistoryWalls().size() << " wall "
        << Board()->ActiveTableId() << " idx " << Save().currentMilestoneIndex << " hist "
        << Save().wrongPlacementHistory.size();
    EXPECT_EQ(Gold(), gold + 50) << "paid once";

    // What follows must come from the stored save, not from objects of the game that was just
    // played.
    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Record()["currentMilestoneIndex"].AsInt(), 1);
    EXPECT_EQ(Record()["tutorialShownStep"].AsInt(), EggCrazeSaveData::kTutorialDone);
}

TEST_F(EggCrazeScenario, BallsBrokenInPlaceGiveWayToFreshOnesBelowTheWall) {
    OpenTheEvent();
    TapEgg(0);
    TapEgg(1);
    // Placements are saved by wall, so the wall's id is needed to look for them after the balls
    // are gone.
    const int wall = Board()->ActiveTableId();
    int slot = -1;
    // Without a placement saved first, its absence further down would prove nothing.
    ASSERT_TRUE(Save().TryGetPlacedSlot(wall, 0, slot));

    // Called on the board directly with only two of the three balls placed, so that a failure
    // meets balls on the wall and one below it at once.
    Board()->HandleFailedPlacement(true);
    ASSERT_EQ(Board()->BrokenEggs().size(), 3u) << "every ball that is not right breaks, on the wall or below it";
    for (const Ref<Egg>& egg : Board()->BrokenEggs()) {
        // A broken ball has already given up its slot and hidden its picture while it is still
        // listed as broken.
        EXPECT_EQ(egg->CurrentSlotIndex(), -1);
        EXPECT_FALSE(egg->imgVisual->IsActiveSelf());
    }
    EXPECT_FALSE(Save().TryGetPlacedSlot(wall, 0, slot)) << "a broken ball's place is forgotten";

    Wait(0.5);
    EXPECT_TRUE(Board()->BrokenEggs().empty());
    std::vector<int> indexes;
    for (const Ref<Egg>& egg : Board()->SpawnedEggs()) {
        indexes.push_back(egg->EggIndex());
        EXPECT_EQ(egg->CurrentSlotIndex(), -1);
        EXPECT_TRUE(egg->imgVisual->IsActiveSelf());
    }
    // Sorted because the order of the fresh balls in the list does not matter, only that each
    // index comes back once.
    std::ranges::sort(indexes);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2})) << "one fresh ball for each";
    // The fresh balls can be placed again.
    TapEgg(2);
    EXPECT_TRUE(Save().TryGetPlacedSlot(wall, 2, slot));
}

TEST_F(EggCrazeScenario, APopupClosedInTheMiddleOfAWallChangeReopensOnACleanWall) {
    Save().tutorialShownStep = EggCrazeSaveData::kTutorialDone;
    Save().ticketCount = 20;
    // The controller holds a ticket count of its own beside the save's, so both are set to the
    // same number before the popup opens.
    Controllers::Get<EggCrazeController>()->runtimeTicket = 20;
    OpenTheEvent();
    // A wrong try of the milestone's answer: every ball one slot along.
    const std::vector<int> answer = *Controllers::Get<EggCrazeController>()->GetAnswerForMilestone(
        Controllers::Get<EggCrazeController>()->GetCurrentMilestone());
    // Each slot gets the ball that belongs one slot further on, so no ball is right. For the
    // answer 0, 2, 1, slot 0 gets egg 2, slot 1 gets egg 1 and slot 2 gets egg 0, which makes the
    // order 2, 1, 0.
    std::vector<int> order(answer.size());
    for (size_t slot = 0; slot < answer.size(); ++slot) {
        const auto egg = std::ranges::find(answer, static_cast<int>((slot + 1) % answer.size()));
        order[slot] = static_cast<int>(egg - answer.begin());
    }
    for (const int egg : order) TapEgg(egg, 0.1);
    // The close has to fall inside the wall change; on a still board the rest would pass without
    // testing anything.
    ASSERT_TRUE(Board()->IsTransitioning());
    Tap("PopupEggCraze/Close");
    WaitUntil([this] { return !Shows("PopupEggCraze"); });
    OpenTheEvent();
    const Ref<Wall> wall = Board()->SpawnedWall();
    // A ball that holds a slot but takes no taps would be a leftover of the failed try. It cannot
    // be a locked one, since no ball of that try was right.
    EXPECT_TRUE(
        wall->RuntimeEggs().empty() ||
        std::ranges::none_of(wall->RuntimeEggs(),
                             [](const Ref<Egg>& egg) { return egg->CurrentSlotIndex() >= 0 && !egg->CanInteract(); }))
        << "no broken ball is left on the current wall";
    // The wrong try is kept in the history even though its change of walls was cut short.
    EXPECT_EQ(Board()->HistoryWalls().size(), 1u);
    EXPECT_EQ(Board()->SpawnedEggs().size(), 3u);
}

TEST_F(EggCrazeScenario, WinsEarnTicketsTwiceOverWithDoubleTickets) {
    WinALevel();
    EXPECT_EQ(Record()["ticketCount"].AsInt(), 5) << "no tickets before joining";
    CloseHomePopups();
    // The first showing is what joins the event, and closing the popup does not undo it, so the
    // next win is the first that counts.
    OpenTheEvent();
    Tap("PopupEggCraze/Close");
    WaitUntil([this] { return !Shows("PopupEggCraze"); });
    WinALevel();
    EXPECT_EQ(Record()["ticketCount"].AsInt(), 7) << "the first win since joining pays 2";
    // Raised directly, so this scenario does not depend on the Double Tickets popup. The win after
    // it pays twice 2, from 7 to 11.
    Do("raise EggCraze.GET_DOUBLE_TICKETS");
    WinALevel();
    EXPECT_EQ(Record()["ticketCount"].AsInt(), 11) << "the second pays 2, twice over";
}

TEST_F(EggCrazeScenario, TheLastMilestoneLeavesFinishedAndTheLeftoverTicketsBecomeGold) {
    // Opened and closed once to join before the save is changed; the second opening then starts
    // from the state written here.
    OpenTheEvent();
    Tap("PopupEggCraze/Close");
    WaitUntil([this] { return !Shows("PopupEggCraze"); });
    // The last milestone, one try before its guaranteed attempt gives the answer.
    Save().tutorialShownStep = EggCrazeSaveData::kTutorialDone;
    // Indexes start at 0, so 14 is the last of the fifteen milestones; it has seven balls.
    Save().currentMilestoneIndex = 14;
    Save().attemptsInCurrentMilestone = 6;
    Save().ticketCount = 30;
    Controllers::Get<EggCrazeController>()->runtimeTicket = 30;
    const int gold = Gold();
    OpenTheEvent();
    // The taps run from 6 to 0 without asking for the answer, relying on the guaranteed attempt to
    // succeed all the same. They cost 7 of the 30 tickets and leave 23.
    for (int egg = 6; egg >= 0; --egg) TapEgg(egg, 0.35);
    // The finished notice stands where the balls fly and the badge travels: it waits for both.
    Wait(1);
    EXPECT_TRUE(Board()->IsPlayingEggFlyToBasketSequence());
    EXPECT_FALSE(ShowsText("You guessed every order of the event!"));
    Wait(7);
    WaitUntil([this] { return ShowsText("Finished"); });
    // One past the last index means finished. A lookup at 15 would still give the last milestone,
    // because indexes clamp, so the end has to be told from the index itself.
    EXPECT_EQ(Save().currentMilestoneIndex, 15);
    EXPECT_EQ(Save().ticketCount, 0) << "the 23 left are turned into gold";
    // The last milestone's 1000, and one gold for each of the 23 tickets left.
    EXPECT_EQ(Gold(), gold + 1000 + 23);
    Tap("UIEggCrazeReward/Continue");
    Wait(0.5);
    EXPECT_TRUE(ShowsText("You guessed every order of the event!"));
    // The finished popup, left open, asks for no save in every frame: nothing more is written.
    int writes = 0;
    platform::ListenToFlushes([&writes](const platform::KeyValueStore&, bool written) { writes += written ? 1 : 0; });
    Wait(3);
    // The listener holds a reference to the local counter, so it has to be taken off before the
    // test returns.
    platform::ListenToFlushes({});
    EXPECT_EQ(writes, 0);
    Tap("PopupEggCraze/Close");
    WaitUntil([this] { return !Shows("PopupEggCraze"); });
    OpenTheEvent();
    EXPECT_EQ(Gold(), gold + 1000 + 23) << "nothing is paid twice";
}

TEST_F(EggCrazeScenario, AGameEndedDuringTheBasketFlightEndsTheFlightWithItsBoard) {
    // The routines of a world outlive its nodes as it ends: the flight's guard must not reach its board then, which
    // the sanitizer preset reports.
    OpenTheEvent();
    // As in the scenario above, this showing only joins the event.
    Tap("PopupEggCraze/Close");
    WaitUntil([this] { return !Shows("PopupEggCraze"); });
    Save().tutorialShownStep = EggCrazeSaveData::kTutorialDone;
    Save().currentMilestoneIndex = 14;
    Save().attemptsInCurrentMilestone = 6;
    Save().ticketCount = 30;
    Controllers::Get<EggCrazeController>()->runtimeTicket = 30;
    OpenTheEvent();
    for (int egg = 6; egg >= 0; --egg) TapEgg(egg, 0.35);
    WaitUntil([this] { return Board()->IsPlayingEggFlyToBasketSequence(); }, 5);
    KillAndRestart();
    WaitUntilSaveLoaded();
    // Progress was saved when the order was accepted, so a flight that never finished does not
    // cost the player the milestone.
    EXPECT_EQ(Record()["currentMilestoneIndex"].AsInt(), 15);
}

TEST_F(EggCrazeScenario, ALinkToTheEventGreetsAPlayerBelowItsLevel) {
    Do(R"(set PlayerData {"level": 10})");
    // The flag is static and outlives any single game, so a value left by an earlier test is
    // cleared first. For the same reason a link can set it before Restart and be answered by the
    // new game.
    EggCrazeController::isActiveDeeplink = false;
    // A link that does not name the event must leave the flag alone.
    EggCrazeController::HandleDeepLinkActivated("https://example.org/nothing");
    EXPECT_FALSE(EggCrazeController::isActiveDeeplink);
    EggCrazeController::HandleDeepLinkActivated("fizzora://event/worldcup");
    Restart();
    WaitUntil([this] { return Shows("PopupEarlyAccess"); });
    EXPECT_FALSE(EggCrazeController::isActiveDeeplink) << "shown once";
}

TEST_F(EggCrazeScenario, AnAnswerCachedForAnotherCountOfEggsIsBuiltAgain) {
    OpenTheEvent();
    const Ref<EggCrazeController> controller = Controllers::Get<EggCrazeController>();
    // Left by a claim during the tutorial: the three-egg answer, kept for the four-egg milestone.
    Save().tutorialShownStep = EggCrazeSaveData::kTutorialLeft;
    Save().currentMilestoneIndex = 3;
    // The cached id agrees with the current milestone, whose index 3 means id 4. Only the length,
    // three entries for four eggs, tells that the answer cannot be used.
    Save().cachedAnswerMilestoneId = 4;
    Save().cachedMilestoneAnswer = std::vector<int>{0, 2, 1};
    std::vector<int> answer = *controller->GetAnswerForMilestone(controller->GetCurrentMilestone());
    std::ranges::sort(answer);
    EXPECT_EQ(answer, (std::vector<int>{0, 1, 2, 3}));
    // Puts each egg in the slot of its own number, which need not be the answer: success here
    // means that the order was accepted and paid for, at one ticket for each egg.
    const std::vector<int> placement{0, 1, 2, 3};
    const EggCrazePlacementResult result = controller->SubmitPlacement(&placement);
    EXPECT_TRUE(result.isSuccess) << result.message;
    EXPECT_EQ(result.ticketSpent, 4);
}

/// The Double Tickets popup at the shapes of screen that a player meets.
class DoubleTicketsShapes : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Set before Start, so that the world is laid out for this shape from the beginning. The
        // parameter must read as a width and height, since the parsed size is used unchecked.
        options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam()));
        Start();
    }
};

TEST_P(DoubleTicketsShapes, EachPartHasItsOwnRoomUnderTheTitle) {
    Do("show PopupDoubleTickets");
    base::Rect title, tag, line, watch;
    const base::Json answer = Do("screen");
    // Turns left, top, width and height into two corners, so min.y is a part's top edge on the
    // screen and max.y its foot.
    const auto rectOf = [](const base::Json& item) {
        const auto& r = item["rect"].AsArray();
        const base::Vec2 at(r[0].AsFloat(), r[1].AsFloat());
        return base::Rect{at, at + base::Vec2(r[2].AsFloat(), r[3].AsFloat())};
    };
    for (const base::Json& text : answer["texts"].AsArray()) {
        const std::string& words = text["text"].AsString();
        if (words == "Double Tickets") title = rectOf(text);
        if (words == "x2") tag = rectOf(text);
        if (words.starts_with("Watch a video")) line = rectOf(text);
    }
    for (const base::Json& button : answer["buttons"].AsArray()) {
        if (button["path"].AsString().ends_with("PopupDoubleTickets/Watch")) watch = rectOf(button);
    }
    // A part that was not found keeps its starting rectangle, so the line and the button must have
    // a width before their edges mean anything. The dump then shows what was on the screen.
    ASSERT_GT(line.Size().x, 0) << answer.Dump();
    ASSERT_GT(watch.Size().x, 0) << answer.Dump();
    // Pixels run down the screen.
    EXPECT_GE(tag.min.y, title.max.y) << "the ticket's tag behind the title on a " << GetParam() << " screen";
    EXPECT_GE(watch.min.y, line.max.y) << "Watch on the line on a " << GetParam() << " screen";
    // The panel is measured in the world, where y runs up, so its foot is the min corner. It is
    // turned into pixels before it is compared with the button's.
    const Rect frame = Screen<PopupDoubleTickets>()->GetNode().GetInChildren<kit::PopupPanel>()->GetNode().WorldRect();
    const float frameFoot = engine::TheWorld().GetViewport().WorldToPixel(frame.min).y;
    EXPECT_LE(watch.max.y, frameFoot) << "past the panel on a " << GetParam() << " screen";
}

// Test names may not hold arbitrary characters, so 540x960 becomes 540_960. The replacement at
// position 3 expects a width of three digits.
INSTANTIATE_TEST_SUITE_P(Shapes, DoubleTicketsShapes, testing::Values("540x960", "720x960", "540x1170"),
                         [](const auto& info) { return std::string(info.param).replace(3, 1, "_"); });

}  // namespace
