// How a level answers taps, helpers and time, played in the real game.
#include "board/combo/ComboManager.h"
#include "board/level/LevelData.h"
#include "board/obstacle/BottleCover.h"
#include "board/obstacle/LockBox.h"
#include "board/order/SlotOrder.h"
#include "board/tube/Bottle.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "engine/scene/Viewport.h"
#include "engine/ui/Input.h"
#include "home/star_chest/StarChestRecord.h"
#include "platform/Window.h"
#include "play/board/InGameGroup.h"
#include "play/screens/ScreenInGame.h"
#include "scenarios/board/BoardScenario.h"
#include "ui/screen/UIInGamePlay.h"

namespace {

using namespace Kavri;

// Looks the group up at each call instead of keeping it, and dereferences the result unchecked, so
// call it only once a level has been started.
InGameGroup& Level() {
    return *Pool::Find<InGameGroup>();
}

// Reads a tube's colours bottom first, the order in which PlayBoard takes them. A tube that is
// gone from the board gives the same empty list as a tube with nothing in it, so an empty answer
// alone does not tell the two apart.
std::vector<int> LayersOf(int id) {
    for (const Ref<Bottle>& bottle : Level().m_ListBottle) {
        if (bottle->id != id) continue;
        std::vector<int> colours;
        for (const auto& layer : bottle->m_ListColor) colours.push_back(layer->CI);
        return colours;
    }
    return {};
}

class BoardBehaviour : public BoardScenario {
protected:
    /// Plays a board given as the tubes' colours, bottom first, with these orders.
    void PlayBoard(const std::vector<std::vector<int>>& tubes, const std::vector<int>& orders) {
        auto level = std::make_shared<LevelData>();
        for (size_t i = 0; i < tubes.size(); ++i) {
            auto tube = std::make_shared<BottleData>();
            // Spaces the tubes 1.4 apart and centres the row on zero: four tubes stand at -2.1,
            // -0.7, 0.7 and 2.1. The tests then address a tube by its index in this list.
            tube->P = {1.4f * (static_cast<float>(i) - static_cast<float>(tubes.size() - 1) / 2), 0, 0};
            for (const int colour : tubes[i]) {
                tube->C.push_back({.BIM = std::make_shared<ColorData>(ColorData{.CI = colour})});
            }
            level->B.push_back(tube);
        }
        level->lstOrderCI = orders;
        level->LId = "test_board";
        // The board has to be handed over before StartLevel, as the level is built during that
        // call.
        Pool::Get<Game>().currentTestLevelData = level;
        StartLevel();
    }

    // Adds what the game has reported since the last read to what earlier calls gathered, then
    // searches the whole. Without that memory, an event picked up while polling for another would
    // be lost to later checks. The match is by substring, so a name also matches a longer one that
    // contains it.
    bool Heard(std::string_view name) {
        const base::Json events = Do("events");
        for (const base::Json& event : events["bus"].AsArray()) m_Events += event.AsString() + " ";
        return m_Events.find(name) != std::string::npos;
    }
    // Both steps are needed: the discarded read takes away what the game has collected so far, and
    // the clear drops what Heard has kept. With either left out, an event from before this call
    // could satisfy a later Heard.
    void ForgetEvents() {
        Do("events");
        m_Events.clear();
    }

    std::string m_Events;
};

TEST_F(BoardBehaviour, TheFirstLevelTeachesOneTapAtATimeAndIsWon) {
    StartPlayer(1);
    PlayFile("level_1");
    ASSERT_TRUE(Level().isInTutorial());
    // Only the fifth tube takes the first tap.
    TapTube(0);
    EXPECT_TRUE(Board()["lifted"].IsNull());
    TapTube(4);
    EXPECT_EQ(Board()["lifted"].AsInt(), 4);
    // Then only the fourth takes the pour.
    TapTube(2);
    EXPECT_EQ(Board()["lifted"].AsInt(), 4);
    TapTube(3);
    // Nothing waits between the tap and this check, so it relies on the layers changing tubes in
    // the board's data before the board is at rest. LayersOf could not show them later, since the
    // full tube leaves for its bag.
    EXPECT_EQ(LayersOf(3), (std::vector<int>{1, 1, 1, 1}));
    // At rest again, the completed tube has gone into the bag that asked for it, and the next bag has taken its place.
    WaitUntilReady();
    EXPECT_TRUE(LayersOf(3).empty());
    EXPECT_EQ(Board()["orders"].Dump(), "[3,2]");
    ForgetEvents();
    WinBySolver();
    WaitUntil([this] { return Heard("GamePlay.LEVEL_WIN"); }, 5);
}

TEST_F(BoardBehaviour, TapsDuringTheIntroAndAfterTheWinDoNothing) {
    StartPlayer();
    PlayBoard({{1, 1, 1}, {1}, {2, 2, 2}, {2}}, {1, 2});
    // Raised by hand so that the test has control while the intro is still running. The wait below
    // also asks for a non-empty list, because the second tube is indexed straight after it.
    Do("raise GamePlay.NEW_GAME");
    WaitUntil([] { return Level().isIntroGame && !Level().m_ListBottle.empty(); });
    // Calls the handler directly instead of tapping the screen, so the refusal has to come from
    // the level itself and not from a button that happens to be out of reach.
    Level().OnClickBottle(Level().m_ListBottle[1]);
    EXPECT_FALSE(Level().m_ClickedBottle);
    WaitUntilReady();
    WinBySolver();
    ASSERT_TRUE(Level().isFinishGame);
    for (const Ref<Bottle>& bottle : Level().m_ListBottle) Level().OnClickBottle(bottle);
    EXPECT_FALSE(Level().m_ClickedBottle);
}

TEST_F(BoardBehaviour, UndoPutsThePouredLayersBack) {
    StartPlayer();
    // The two 2s on top of tube 0 go onto the 2 of tube 1, which makes {1} and {3, 2, 2, 2}. Tube
    // 1 is then full but of mixed colours, so it does not complete and stays on the board for the
    // undo.
    PlayBoard({{1, 2, 2}, {3, 2}, {1, 3, 3, 1}, {}}, {1, 2, 3});
    TapTube(0);
    TapTube(1);
    WaitUntilReady();
    EXPECT_EQ(LayersOf(0), (std::vector<int>{1}));
    EXPECT_EQ(LayersOf(1), (std::vector<int>{3, 2, 2, 2}));
    EXPECT_EQ(Level().moveCount, 1);
    Level().Undo();
    WaitUntilReady();
    EXPECT_EQ(LayersOf(0), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(LayersOf(1), (std::vector<int>{3, 2}));
    EXPECT_EQ(Level().moveCount, 0);
    EXPECT_FALSE(Level().isCanUndo());
    // With the count back at 0 there is nothing left to take back. This call has no check after
    // it: the test passes as long as an undo too many does no harm.
    Level().Undo();
}

TEST_F(BoardBehaviour, TwoQuickPoursIntoOneTubeRiseAsOneWithoutLosingTheFirst) {
    StartPlayer();
    PlayBoard({{1, 2}, {3, 2}, {}, {1, 3, 3, 1}}, {1, 2, 3});
    // The second pour starts before the first one's stream has reached the empty tube.
    TapTube(0);
    TapTube(2);
    Wait(0.15);
    TapTube(1);
    TapTube(2);
    Ref<Bottle> target;
    for (const Ref<Bottle>& bottle : Level().m_ListBottle) {
        if (bottle->id == 2) target = bottle;
    }
    ASSERT_TRUE(target);
    // Until the rise is over, the surface is the rising column's.
    float highest = target->SurfaceHeight();
    for (int frame = 0; frame < 240 && target->isWaterUp; ++frame) {
        Wait(1 / 60.0);
        if (!target->isWaterUp) break;
        const float surface = target->SurfaceHeight();
        // Once liquid has landed it stays: the surface may only climb.
        EXPECT_GE(surface, highest - 0.02f) << "frame " << frame;
        highest = std::max(highest, surface);
    }
    WaitUntilReady();
    EXPECT_EQ(LayersOf(2), (std::vector<int>{2, 2}));
}

TEST_F(BoardBehaviour, ATubeFilledByTwoQuickPoursCompletesOnce) {
    StartPlayer();
    for (const bool isNewerStyle : {false, true}) {
        SCOPED_TRACE(isNewerStyle ? "newer completion" : "first completion");
        Pool::Get<Game>().isHaveAnimBottleDoneV2 = isNewerStyle;
        // No bag takes the 7s, so the completed tube stays on the board.
        PlayBoard({{7, 7}, {1, 7}, {2, 7}, {1, 1, 1}, {2, 2, 2}}, {1, 2});
        ForgetEvents();
        // Stars and combos are compared with their values before the pours, since the second pass
        // of the loop may start with what the first one earned. A board without a combo manager
        // counts from 0 and skips the combo check.
        const int stars = PlayerPart<StarChestRecord>().star;
        const int combos = Level().comboManager ? Level().comboManager->consecutiveClears : 0;
        TapTube(1);
        TapTube(0);
        Wait(0.2);
        TapTube(2);
        TapTube(0);
        WaitUntilReady();
        // One more second after the board is ready, so that a second completion arriving late
        // would still show up in the counts below.
        Wait(1);
        EXPECT_TRUE(Level().m_ListBottle.front()->isDone);
        const base::Json events = Do("events");
        std::string heard;
        std::string sounds;
        for (const base::Json& event : events["bus"].AsArray()) heard += event.AsString() + " ";
        for (const base::Json& sound : events["sounds"].AsArray()) sounds += sound.AsString() + " ";
        // Counts occurrences, where Heard could only tell that there was at least one. Two pours
        // that each reported the completion would give 2 here.
        const auto count = [](const std::string& text, std::string_view word) {
            int found = 0;
            for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++found;
            return found;
        };
        EXPECT_EQ(count(heard, "DailyTask.ADD_PROGRESS_TUBE"), 1) << heard;
        EXPECT_EQ(count(sounds, "cork"), 1) << sounds;
        EXPECT_EQ(PlayerPart<StarChestRecord>().star - stars, 1);
        if (Level().comboManager) {
            EXPECT_LE(Level().comboManager->consecutiveClears - combos, 1);
        }
    }
}

TEST_F(BoardBehaviour, ATubeCompletedBeforeItsBagOpensIsAtRestOnlyOnceCorked) {
    StartPlayer();
    // Two bags open, for 2 and 3; the bag for 1 waits behind the locked slot.
    PlayBoard({{1, 1, 1}, {1}, {2, 2}, {3, 3}, {}}, {2, 3, 1});
    TapTube(1);
    TapTube(0);
    WaitUntilReady();
    // No bag is open for colour 1, so the completed tube is still first in the list. Its cork is
    // checked with no further wait: if the board called itself ready while the cork was still
    // going in, IsCorking would be true here.
    const Ref<Bottle> completed = Level().m_ListBottle.front();
    EXPECT_TRUE(completed->isDone);
    EXPECT_FALSE(completed->IsCorking());
    EXPECT_EQ(Board()["orders"].Dump(), "[2,3]");
}

TEST_F(BoardBehaviour, AResizedScreenLaysTheBoardAndShelfOutAsANewLevelWould) {
    // Where every tube and bag stands on the screen.
    const auto layout = [this] {
        std::vector<std::pair<int, int>> places;
        for (const base::Json board = Board(); const base::Json& tube : board["tubes"].AsArray()) {
            places.emplace_back(static_cast<int>(tube["x"].AsInt()), static_cast<int>(tube["y"].AsInt()));
        }
        for (const Ref<SlotOrder>& slot : Level().activeSlots) {
            const Vec2 at = TheWorld().GetViewport().WorldToPixel(Vec2(slot->GetNode().Position()));
            places.emplace_back(base::RoundToInt(at.x), base::RoundToInt(at.y));
        }
        return places;
    };
    StartPlayer();
    for (const bool isDuringTheIntro : {false, true}) {
        SCOPED_TRACE(isDuringTheIntro ? "during the intro" : "at rest");
        // The first pass leaves the screen at 540x1260, so each pass has to set the starting shape
        // again.
        Do("resize 540x960");
        PlayFile("level_40");
        if (isDuringTheIntro) {
            // The flag may still stand from the start that PlayFile made. Cleared before the
            // event, it cannot pass for the readiness of the intro that is about to run.
            Level().isReadyToPlay = false;
            Do("raise GamePlay.NEW_GAME");
            WaitUntil([] { return Level().isIntroGame; }, 5);
        }
        const auto before = layout();
        Do("resize 540x1260");
        WaitUntilReady();
        const auto resized = layout();
        // Shows that the resize had an effect. Had the command done nothing, the layouts before,
        // after and on the restarted level would all agree, and the last check would prove
        // nothing.
        EXPECT_NE(resized, before);
        StartLevel();
        EXPECT_EQ(resized, layout());
    }
}

TEST_F(BoardBehaviour, ABoardWithNoPourLeftIsNeverLostByItself) {
    StartPlayer();
    // Both tubes hold four layers and are full, so neither has room for a pour whatever colours
    // lie on top.
    PlayBoard({{1, 2, 1, 2}, {2, 1, 2, 1}}, {1, 2});
    ForgetEvents();
    EXPECT_TRUE(Level().NoMoreMove());
    Wait(10);
    EXPECT_FALSE(Heard("GamePlay.LEVEL_LOSE"));
    EXPECT_FALSE(Level().isFinishGame);
}

TEST_F(BoardBehaviour, HelperModesEndWithTheAttempt) {
    StartPlayer();
    PlayFile("level_21");
    Level().ActiveShuffle();
    Level().ActiveKey();
    // Makes the next start a retry of the same level. The shuffle and the key were switched on but
    // not used, so it is the new start that has to clear them.
    Level().isTryAgain = true;
    StartLevel();
    EXPECT_FALSE(Level().isShuffle);
    EXPECT_EQ(Level().helperKeyPhase, HelperKeyPhase::None);
    EXPECT_FALSE(Level().isPlayingAddOrder);
}

TEST_F(BoardBehaviour, AWandThatWasPaidForOpensTheTubeItIsPointedAt) {
    StartPlayer(40);
    PlayFile("level_10");
    Pool::Get<Game>().isHaveUnlockElementByRA = true;
    const auto frozen = std::ranges::find_if(Level().m_ListBottle, [](const Ref<Bottle>& b) { return b->IsFrozen(); });
    ASSERT_NE(frozen, Level().m_ListBottle.end());
    const int id = (*frozen)->id;
    // Adds the single key that this use of the wand spends. The final count of 0 holds only
    // because the player starts with none.
    Pool::Get<PlayerSecret>().hybridData.AddResource(ResourceType::Key, 1);
    Level().ActiveKey();
    TapTube(id);
    EXPECT_FALSE(Level().bottleClickedRemoveElement);
    WaitUntil([&] { return !(*frozen)->IsFrozen(); }, 5);
    EXPECT_EQ(Level().helperKeyPhase, HelperKeyPhase::None);
    EXPECT_EQ(Pool::Get<PlayerSecret>().hybridData.GetResourceCount(ResourceType::Key), 0);
}

TEST_F(BoardBehaviour, TheFreeRemovalLessonKeepsTheHelpersAwayUntilItsOfferOpens) {
    StartPlayer();
    // The shipped switches give the lesson on the level after the first cover.
    PlayLevel(7);
    ASSERT_EQ(Board()["file"].AsString(), "remove_element_7");
    const auto covered =
        std::ranges::find_if(Level().m_ListBottle, [](const Ref<Bottle>& b) { return b->CoverColor() > 0; });
    ASSERT_NE(covered, Level().m_ListBottle.end());
    // Keeps the tube itself, not the place in the list where it was found, so the later checks do
    // not depend on what happens to the list during the lesson.
    const Ref<Bottle> tube = *covered;
    ASSERT_TRUE(Level().isInTutRemoveElement);
    // Joins the paths of the buttons that the screen reports, so a helper is looked for by a part
    // of its path. The list is asked for anew at each call, because the lesson changes it.
    const auto reachable = [&] {
        const base::Json screen = Do("screen");
        std::string paths;
        for (const base::Json& button : screen["buttons"].AsArray()) paths += button["path"].AsString() + " ";
        return paths;
    };
    // A wand bought here would take the cover away and leave every tube locked; a refresh of the bar, as a claimed
    // gift box makes, must not hand the helpers back either.
    Pool::Get<PlayerSecret>().hybridData.AddResource(ResourceType::Key, 1);
    Pool::Get<PlayerSecret>().hybridData.AddResource(ResourceType::Shuffle, 1);
    Screen<ScreenInGame>()->UpdateHelperButtons();
    for (const char* helper : {"MagicWand", "Shuffle", "AddTube", "Undo", "Setting"}) {
        EXPECT_EQ(reachable().find(helper), std::string::npos) << helper << " in " << reachable();
    }
    TapTube(tube->id);
    Wait(0.5);
    Tap("PopupHelper/Claim");
    WaitUntil([&] { return tube->CoverColor() < 0; }, 5);
    WaitUntilReady();
    EXPECT_FALSE(Level().isInTutRemoveElement);
    EXPECT_NE(reachable().find("Shuffle"), std::string::npos) << reachable();
    // The helpers coming back is not enough: lifting a tube shows that the lesson has given the
    // taps back to the board as well.
    TapTube(0);
    EXPECT_EQ(Board()["lifted"].AsInt(), 0);
}

TEST_F(BoardBehaviour, LockBoxesCoverTheirGroupsAndOpenWhenTheirKeyArrives) {
    StartPlayer();
    PlayFile("level_21");
    // Tubes under one box share its key, so the set counts boxes and not tubes: keys 1, 1 and 2
    // stand for two boxes. A covered tube is hidden by a scale of 0, which is what the loop
    // checks.
    std::set<int> keys;
    for (const Ref<Bottle>& bottle : Level().m_ListBottle) {
        if (!bottle->IsLockBox()) continue;
        keys.insert(bottle->IdLockBox());
        EXPECT_EQ(bottle->GetNode().Scale().x, 0) << "tube " << bottle->id;
    }
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(FindAll<LockBox>().size(), keys.size());
    WinBySolver();
    EXPECT_TRUE(FindAll<LockBox>().empty());
}

TEST_F(BoardBehaviour, ACoversBadgeLeavesWithItsClothThoughTheTubeIsLiftedAtOnce) {
    StartPlayer(6);
    PlayFile("level_6");
    const auto covered =
        std::ranges::find_if(Level().m_ListBottle, [](const Ref<Bottle>& b) { return b->CoverColor() > 0; });
    ASSERT_NE(covered, Level().m_ListBottle.end());
    const Ref<Bottle> tube = *covered;
    // Holding the image keeps it available for the last check, after the cover has let go of it.
    const Ref<Image> badge = tube->coverElement->tubeCover;
    // Play until the bag of the cover's colour has been filled, then lift the bared tube as soon as it takes a tap.
    while (tube->CoverColor() > 0) {
        WaitUntilReady();
        // Tapping a lifted tube puts it back down. Otherwise the first tap of the solver's move
        // would count as the target of a pour from the tube already in the air.
        if (!Board()["lifted"].IsNull()) TapTube(static_cast<int>(Board()["lifted"].AsInt()));
        WaitUntilReady();
        // Asks the solver again on each turn and plays just the first move, as the board may have
        // changed since the last answer. Taking the front needs a board that can still be solved.
        const base::Json move = Do("solve")["moves"].AsArray().front();
        TapTube(static_cast<int>(move.AsArray()[0].AsInt()));
        TapTube(static_cast<int>(move.AsArray()[1].AsInt()));
        // Stops waiting as soon as the cover is gone, not only when the board is at rest, because
        // the tube has to be lifted while the cloth is still leaving.
        WaitUntil([&] { return IsBoardReady() || tube->CoverColor() <= 0; });
    }
    WaitUntil([&] { return !tube->isMoving; }, 5);
    TapTube(tube->id);
    Wait(1);
    // The badge may be gone in any of three ways: no image at all, a node switched off in the
    // tree, or one scaled down to nothing.
    EXPECT_FALSE(badge && badge->GetNode().IsActiveInTree() && badge->GetNode().Scale().x > 0)
        << "the bare tube keeps no badge";
}

TEST_F(BoardBehaviour, EachDailyLessonLineShowsWholeUnderTheBoardWhichKeepsClearOfTheDay) {
    struct Day {
        int level;
        SpecialGameplay gameplay;
        const char* line;
    };
    // The first three levels of the challenge's loop, as the testers' panel picks them.
    for (const Day& day :
         {Day{1, SpecialGameplay::Blind, "Fill tubes with one color to complete level."},
          Day{2, SpecialGameplay::Tap, "Tap a tube to pour water from its bottom tap into another tube."},
          Day{3, SpecialGameplay::MultiGiant, "Fill the Giant Tube and all other tubes to win!"}}) {
        StartPlayer();
        Do(R"(set Game {"gameMode": 1, "verDailyChallenge": 5})");
        Pool::Find<GamePlayGroup>()->levelCheatDailyChallenge = day.level;
        StartLevel();
        ASSERT_EQ(Pool::Get<Game>().specialGameplay, day.gameplay) << day.line;
        const base::Json answer = Do("screen");
        base::Json line;
        float dayFoot = 0;
        for (const Json& text : answer["texts"].AsArray()) {
            if (text["text"].AsString() == day.line) line = text;
            const auto& rect = text["rect"].AsArray();
            // Pixels count downwards, so the foot of the day's text is its top plus its height: a
            // top of 100 and a height of 40 give 140. The tubes must stand between this and the
            // top of the lesson's line.
            if (text["text"].AsString().starts_with("Day ")) dayFoot = rect[1].AsFloat() + rect[3].AsFloat();
        }
        ASSERT_TRUE(line.IsObject()) << day.line << " is not on the screen";
        const auto& rect = line["rect"].AsArray();
        const float x = rect[0].AsFloat(), y = rect[1].AsFloat(), w = rect[2].AsFloat(), h = rect[3].AsFloat();
        const Vec2 screen = engine::TheWorld().GetViewport().WindowPixels();
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= screen.x && y + h <= screen.y) << line.Dump();
        // Two even lines at the guide's size: one line shrunk to the screen's width is hard to read.
        EXPECT_GT(h, screen.y / 20) << line.Dump();
        ASSERT_GT(dayFoot, 0) << answer.Dump();
        for (const Ref<Bottle>& bottle : Level().m_ListBottle) {
            const Vec2 mouth = engine::TheWorld().GetViewport().WorldToPixel(bottle->GetNode().Position());
            EXPECT_GT(mouth.y, dayFoot) << day.line << ": tube " << bottle->id << " reaches up into the day";
            EXPECT_LT(mouth.y, y) << day.line << ": tube " << bottle->id;
        }
        harness->Quit();
        harness.reset();
        // Removed only after the game has quit and the harness is gone, so that nothing written on
        // the way out is left and the next day starts with a new player.
        std::filesystem::remove_all(options.device.dataFolder);
    }
}

TEST_F(BoardBehaviour, TheDailyClockLosesTheLevelOnlyOnce) {
    StartPlayer();
    PlayFile("daily_plain_1");
    Level().timeLeft = 2;
    TapTube(Level().m_ListBottle.front()->id);
    ForgetEvents();
    WaitUntil([] { return Level().isFinishGame; }, 5);
    EXPECT_FALSE(Heard("GamePlay.LEVEL_LOSE"));
    // The level counts as finished before the loss is announced, which is why the event is absent
    // above and present after this wait. The retry test further down starts its new attempt inside
    // this gap.
    Wait(1.6);
    EXPECT_TRUE(Heard("GamePlay.LEVEL_LOSE"));
    EXPECT_EQ(Pool::Get<Game>().loseReason, LoseReason::OutOfTime);
    // Playing on buys time, not a tube.
    WaitUntil([this] { return ShowsText("more seconds and keep going!"); }, 5);
    EXPECT_FALSE(ShowsText("Add an empty tube"));
}

/// Both looks of the bags: the bag that opens, and the card that a gift box drops onto.
class BagLooks : public BoardBehaviour, public testing::WithParamInterface<bool> {
protected:
    // The look is chosen before the board is built, so the bags are made in that look from the
    // start.
    void SetUp() override {
        StartPlayer();
        Pool::Get<Game>().isAnimOrderV2 = GetParam();
        // Three orders: bags 1 and 2 open, two locked places, and 3 still to come.
        PlayBoard({{1, 1, 1}, {1}, {2, 2, 2}, {2}, {3, 3, 3}, {3}, {}}, {1, 2, 3});
        ForgetEvents();
    }
    static bool IsFilling() {
        return std::ranges::any_of(Level().activeSlots,
                                   [](const Ref<SlotOrder>& slot) { return slot->isInProgressDone; });
    }
};

TEST_P(BagLooks, TubesThatCompleteWhileBagsFillOrFlyInAllReachABag) {
    // The 3 has no bag yet: it waits on the board.
    TapTube(5);
    TapTube(4);
    // Waits for the cork as well as the completion, so that tube 4 is at rest when the next pour
    // begins.
    WaitUntil([] { return Level().m_ListBottle[4]->isDone && !Level().m_ListBottle[4]->isInProgressDone; }, 5);
    // The 1 completes, and while it corks an extra bag of 3 flies in; the 1's bag starts before the 3's has landed.
    TapTube(1);
    TapTube(0);
    WaitUntil([] { return Level().m_ListBottle[0]->isInProgressDone; }, 5);
    Wait(0.3);
    const auto locked = std::ranges::find_if(Level().activeSlots, [](const Ref<SlotOrder>& s) { return s->IsLocked; });
    ASSERT_NE(locked, Level().activeSlots.end());
    const Ref<SlotOrder> target = *locked;
    Level().AddOrder(3, true);
    // Set at any poll that finds the bag taking its tube during the flight, and kept from then on,
    // because the overlap could last only a moment and be over when the wait ends.
    bool isTakenInFlight = false;
    WaitUntil([&] {
        isTakenInFlight |= Level().isPlayingAddOrder && target->isInProgressDone;
        return !Level().isPlayingAddOrder;
    });
    EXPECT_FALSE(isTakenInFlight) << "a bag takes its tube only once it has landed";
    // The 2 completes while a bag fills, and goes in once none does.
    WaitUntil(IsFilling, 5);
    TapTube(3);
    TapTube(2);
    WaitUntil([this] { return Heard("GamePlay.LEVEL_WIN"); }, 20);
}

INSTANTIATE_TEST_SUITE_P(BothLooks, BagLooks, testing::Bool(),
                         [](const auto& look) { return look.param ? "Card" : "Bag"; });

TEST_F(BoardBehaviour, AResultStillToBeToldIsDroppedByARetry) {
    StartPlayer();
    PlayFile("daily_plain_1");
    Level().timeLeft = 1;
    TapTube(Level().m_ListBottle.front()->id);
    WaitUntil([] { return Level().isFinishGame; }, 5);
    ForgetEvents();
    Pool::Get<Game>().SetGameMode(GameMode::Normal);
    Level().isTryAgain = true;
    StartLevel();
    // Longer than the 1.6 seconds in which the daily clock's test hears its loss, so an
    // announcement left over from the first attempt would have arrived by now.
    Wait(2);
    EXPECT_FALSE(Heard("GamePlay.LEVEL_LOSE"));
    EXPECT_FALSE(Level().isFinishGame);
}

/// The busiest boards, at the shapes of screen where their tubes come closest to what stands over the board.
class BoardRoom : public BoardScenario, public testing::WithParamInterface<const char*> {
protected:
    // Only sets the shape of the screen; the test's StartPlayer then starts the game with it. The
    // parsed size is used unchecked, so each parameter has to be a valid size.
    void SetUp() override { options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam())); }
};

TEST_P(BoardRoom, EveryTubeTakesTapsOverItsWholeArea) {
    StartPlayer(60);
    for (const char* file : {"level_60", "level_200"}) {
        PlayFile(file);
        ASSERT_TRUE(Level().m_ListBottle.size() >= 15) << file;
        const Ref<ScreenInGame> screen = Screen<ScreenInGame>();
        // Without a meter showing, nothing would stand over the board and the taps below would
        // prove little.
        ASSERT_TRUE(std::ranges::any_of(screen->meters, [](const Ref<Node>& meter) { return meter->IsActiveInTree(); }))
            << file << ": the gift box should show over the board";
        for (const Ref<Bottle>& bottle : Level().m_ListBottle) {
            // A tube in a lock box shows none of itself until the box is gone.
            if (!bottle->m_Btn || bottle->GetNode().Scale().x == 0) continue;
            const Rect area = bottle->m_Btn->WorldRect();
            for (const float u : {0.05f, 0.5f, 0.95f}) {
                for (const float v : {0.05f, 0.5f, 0.95f}) {
                    // Tries nine points per tube, close to its edges and in the middle: on an area
                    // 2 wide, 0.05 lies 0.1 in from the left edge.
                    const Vec2 point = area.min + area.Size() * Vec2(u, v);
                    const Ref<Graphic> hit = TheInput().HitTest(point);
                    // A hit on any tube's button passes, not just on this tube's own, since
                    // neighbours may overlap. A point that hits nothing fails, and the message
                    // then says so.
                    const bool isTube = hit && std::ranges::any_of(Level().m_ListBottle, [&](const Ref<Bottle>& tube) {
                                            return tube->m_Btn.Get() == &hit->GetNode();
                                        });
                    EXPECT_TRUE(isTube) << file << " on " << GetParam() << ": tube " << bottle->id << " at " << u
                                        << ", " << v << " is covered by "
                                        << (hit ? hit->GetNode().Path() : std::string("nothing"));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardRoom, testing::Values("540x960", "720x960", "540x1170"),
                         [](const auto& info) { return std::string(info.param).replace(3, 1, "_"); });

}  // namespace
