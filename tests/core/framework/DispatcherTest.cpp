/*
 * Sends steps, events and notices through the framework and records who hears them and in which
 * order. The probes append to one shared string, and Take empties it, so an expectation covers
 * only what happened since the last Take. EventController walks the controllers of the tree,
 * Observer keeps its own list of owners, and Pool and Controllers are the registries that hand out
 * records and controllers. The SceneSwitch tests run the whole game through Scenario where the
 * others build a small tree by hand.
 */
#include <gtest/gtest.h>

#include "core/Kavri.h"
#include "core/framework/BaseController.h"
#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/framework/EventRx.h"
#include "core/framework/Observer.h"
#include "core/framework/StaticObjectsContainer.h"
#include "core/persistence/DataController.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/scenes/SceneController.h"
#include "core/state/Game.h"
#include "platform/Device.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"
#include "support/TemporaryFolder.h"

namespace Kavri {
namespace {

/// Writes each step that reaches it into one shared account.
class Probe : public BaseController {
public:
    // The string is taken by pointer and kept as a reference, so that several probes write into
    // the same account in the order they are called.
    Probe(std::string name, std::string* heard) : m_Name(std::move(name)), m_Heard(*heard) {}

    void BehaviourAwake() override { Note("awake"); }
    void BehaviourStart() override { Note("start"); }
    void BehaviourPauseApp(bool isPause) override { Note(isPause ? "pause" : "resume"); }
    void BehaviourQuitApp() override { Note("quit"); }
    void OnEventRaise(std::string_view gameEvent, const EventParam&) override {
        Note(gameEvent);
        // Raises a second event from inside the handling of the first, which shows whether a
        // nested event is delivered at once or queued.
        if (gameEvent == "Test.OUTER" && m_Name == "a") EventController::RaiseEvent("Test.INNER");
    }

private:
    void Note(std::string_view step) { m_Heard += fmt::format("{}:{} ", m_Name, step); }

    std::string m_Name;
    std::string& m_Heard;
};

class Dispatcher : public testing::Test {
protected:
    // One frame of a sixtieth of a second, so half a second of game time is 30 steps.
    void Step() { world.Step(1.0 / 60); }
    std::string Take() { return std::exchange(heard, {}); }

    // Members are built in this order, and the device needs the folder's path for its data.
    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path()}};
    engine::World world;
    std::string heard;
};

// Probe a sits directly below the container and b one group further down, the last level that is
// walked. The probe in the group within that group is never called, nor is the inactive one.
// Children of the EventController itself come after the container's.
TEST_F(Dispatcher, WalksTwoLevelsInTreeOrderAndSkipsWhatIsInactive) {
    // clang-format off
    Group(
        Make<StaticObjectsContainer>().Children(
            Make<Probe>("a", &heard),
            Group(Make<Probe>("b", &heard), Group(Make<Probe>("too deep", &heard))),
            Make<Probe>("off", &heard).Inactive(),
            Make<SceneController>(SceneController::Scenes())),
        Make<EventController>().Children(Make<Probe>("own", &heard))).Spawn();
    // clang-format on
    EXPECT_EQ(Take(), "a:awake b:awake own:awake ");
    // Awake ran during Spawn, while start waits for the first frame.
    Step();
    EXPECT_EQ(Take(), "a:start b:start own:start ");

    std::string streamed;
    // A listener on the event stream hears the event as well, though it is no controller in the
    // walked tree.
    OnEvent(TheWorld().Root(), "Test.OUTER", [&] { streamed += "outer "; });
    EventController::RaiseEvent("Test.OUTER");
    // The nested event reaches every probe before b hears the outer one, so a handler must expect
    // later controllers to learn of the inner event first.
    EXPECT_EQ(Take(), "a:Test.OUTER a:Test.INNER b:Test.INNER own:Test.INNER b:Test.OUTER own:Test.OUTER ");
    EXPECT_EQ(streamed, "outer ");

    Controllers::Get<Probe>()->GetNode().SetActive(false);
    // Both are signals of the world that the dispatcher passes on, in the same tree order as
    // events.
    TheWorld().paused.Emit(true);
    TheWorld().quitting.Emit();
    EXPECT_EQ(Take(), "a:pause b:pause a:quit b:quit ") << "the one registered last, own, is now inactive";
}

/// Counts its updates, beside controllers that have none of their own.
class Ticker : public BaseController {
public:
    void BehaviourUpdate(float) override { ++ticks; }
    int ticks = 0;
};

TEST_F(Dispatcher, AnUpdateGoesOnEveryFrameWhileItsControllerIsActive) {
    Group(Make<StaticObjectsContainer>().Children(Make<Probe>("a", &heard), Make<Ticker>(), Make<Probe>("b", &heard)),
          Make<EventController>())
        .Spawn();
    Ticker& ticker = *Controllers::Get<Ticker>();
    for (int frame = 0; frame < 3; ++frame) Step();
    ticker.GetNode().SetActive(false);
    Step();
    ticker.GetNode().SetActive(true);
    for (int frame = 0; frame < 3; ++frame) Step();
    // Three frames before the pause and three after it; the inactive frame adds nothing, and
    // switching back on resumes the updates.
    EXPECT_EQ(ticker.ticks, 6);
}

TEST_F(Dispatcher, ASecondOneOnTheSceneIsRefused) {
    // The capture has to be there before Spawn, because the complaint is logged while the tree is
    // being spawned.
    const LogCapture caught(base::LogLevel::Exception);
    Group(Make<EventController>(), Make<EventController>()).Spawn();
    EXPECT_TRUE(caught.Contains("More than 1 EventController on Scene"));
}

TEST_F(Dispatcher, ADelayedEventGoesByGameTime) {
    Group(Make<StaticObjectsContainer>().Children(Make<Probe>("a", &heard),
                                                  Make<SceneController>(SceneController::Scenes())),
          Make<EventController>())
        .Spawn();
    Step();
    // Drops the awake and start notes, so that only the delayed event can show up later.
    Take();
    EventController::RaiseEventDelay(0.5f, "Test.LATER");
    // 29 frames fall just short of half a second. The two steps after them, not one, leave room
    // for rounding in the summed frame times.
    for (int frame = 0; frame < 29; ++frame) Step();
    EXPECT_EQ(Take(), "");
    Step();
    Step();
    EXPECT_EQ(Take(), "a:Test.LATER ");

    // A stopped clock holds it however long the frames run.
    EventController::RaiseEventDelay(0.5f, "Test.PAUSED");
    engine::Time::SetScale(0);
    // 120 frames would be two seconds, four times the delay, if the clock were running.
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_EQ(Take(), "");
    engine::Time::SetScale(1);
    // The delay is counted in full from here, 30 frames and two to spare, as no game time passed
    // while the scale was 0.
    for (int frame = 0; frame < 32; ++frame) Step();
    EXPECT_EQ(Take(), "a:Test.PAUSED ");
}

TEST_F(Dispatcher, ANoticeReachesEachOwnerOnceDataFirstAndNoneThatHasGone) {
    std::string told;
    const Ref<Node> board = TheWorld().Root().AddChild();
    Ref<Node> button = TheWorld().Root().AddChild();
    Observer::AddObserver("Test.NOTICE", button, [&] { told += "button "; });
    // A second handler for the same owner and notice replaces the first, so only "button-again" is
    // told.
    Observer::AddObserver("Test.NOTICE", button, [&] { told += "button-again "; });
    Observer::AddObserver("Test.NOTICE", board, [&](const Observer::Data& data) {
        told += fmt::format("board:{} ", data.empty() ? -1 : data.front().AsInt());
    });

    // The board is told first although it registered last, because handlers that take the data go
    // before those that do not.
    Observer::Notify("Test.NOTICE", {EventValue(4)});
    EXPECT_EQ(told, "board:4 button-again ");

    told.clear();
    // The button never removes its handler; once its node is gone, the notice passes it by.
    button->Destroy();
    Step();
    Observer::Notify("Test.NOTICE");
    EXPECT_EQ(told, "board:-1 ");

    told.clear();
    Observer::RemoveObserver("Test.NOTICE", board);
    // Removing from a notice that nobody observes, or sending one, does nothing.
    Observer::RemoveObserver("Test.NO_ONE", board);
    Observer::Notify("Test.NOTICE");
    Observer::Notify("Test.NO_ONE");
    EXPECT_EQ(told, "");
}

TEST_F(Dispatcher, RegistriesMakeRecordsButNeverSceneObjects) {
    Game& first = Pool::Get<Game>();
    // The first Get makes the record, and later ones return that same object until Set puts
    // another in its place.
    EXPECT_EQ(&Pool::Get<Game>(), &first);
    Pool::Set(std::make_shared<Game>());
    EXPECT_NE(&Pool::Get<Game>(), &first) << "a replaced record is not the one that was cached";

    // A scene object is not made on request: the registry returns an empty reference, which
    // callers have to test.
    EXPECT_FALSE(Pool::Get<GamePlayGroup>());
    EXPECT_FALSE(Controllers::Get<Probe>());
    Node& node = Make<Probe>("a", &heard).Spawn();
    // There is no dispatcher around this probe, so it is registered by a direct call.
    node.Get<Probe>()->LocateController();
    EXPECT_TRUE(Controllers::Get<Probe>());
    node.Destroy();
    Step();
    EXPECT_FALSE(Controllers::Get<Probe>()) << "a destroyed controller reads as absent";
}

TEST(ConvertTimeFromSecond, RoundsMinutesUpAndShowsTenthsOfHours) {
    // Minutes are rounded up, so 61 seconds read "2m". Whole hours have no decimal, while 3601
    // seconds are just over one and read "1.0h".
    const std::pair<int, const char*> cases[] = {{0, "0m"},    {59, "1m"},     {60, "1m"},     {61, "2m"},
                                                 {3600, "1h"}, {5400, "1.5h"}, {3601, "1.0h"}, {7200, "2h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(_BaseBehaviour::ConvertTimeFromSecond(seconds), text) << seconds;
}

using SceneSwitch = Scenario;

TEST_F(SceneSwitch, AnEventForAnotherSceneDuringASwitchWaitsForItsEnd) {
    Start();
    // A new player is taken into the first level on their own.
    WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; });
    Do("raise GamePlay.GO_HOME");
    Do("wait 1");
    // Reads off the events heard so far, so that the list checked below starts with the next
    // request.
    Do("events");

    // Raised back to back with no frame in between, so the second and third requests arrive while
    // the first switch is still under way.
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    EventController::RaiseEvent(EventList::GamePlay::GO_MAIN);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    Do("wait 1");
    std::vector<std::string> scenes;
    const base::Json heard = Do("events")["bus"];
    for (const base::Json& name : heard.AsArray()) {
        // The home screen's tab bar announces its first tab as the scene comes in, a level's start is saved, and the
        // home chain's question about the weekly missions counts a log-in.
        if (name.AsString() != EventList::Service::COUNT_ONE_SEC &&
            name.AsString() != EventList::GamePlay::ON_CHOOSE_TAB && name.AsString() != EventList::SAVE_DATA &&
            !name.AsString().starts_with("DailyTask.")) {
            scenes.push_back(name.AsString());
        }
    }
    // Each request gets a switch of its own, in the order raised: SETUP_NEW_SCENE and then its
    // event. GO_MAIN is heard as GamePlay.GO_HOME. None is merged or dropped, though the first and
    // third are the same.
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"GamePlay.SETUP_NEW_SCENE", "GamePlay.NEW_GAME", "GamePlay.SETUP_NEW_SCENE",
                                        "GamePlay.GO_HOME", "GamePlay.SETUP_NEW_SCENE", "GamePlay.NEW_GAME"}));
    EXPECT_EQ(Do("screen")["scene"].AsString(), "Game");
    EXPECT_FALSE(TheWorld().FindScene("Main"));
    EXPECT_TRUE(TheWorld().FindScene("Game"));
}

/// A controller placed deeper than the dispatcher walks would never hear a step or an event.
TEST_F(SceneSwitch, EveryControllerOfTheGameIsWithinTheTwoLevelsThatAreWalked) {
    Start();
    WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; });
    const Ref<StaticObjectsContainer> container = FindFirst<StaticObjectsContainer>();
    const Ref<EventController> dispatcher = FindFirst<EventController>();
    // isWalked dereferences both, so the test must stop here if either is absent.
    ASSERT_TRUE(container && dispatcher);
    // Climbs from the node to the nearest container or dispatcher and counts the levels. A child
    // has depth 1 and a grandchild 2, both walked; a depth of 3, or a node under neither of them,
    // counts as missed.
    const auto isWalked = [&](const Node& node) {
        int depth = 1;
        for (Ref<Node> above = node.Parent(); above; above = above->Parent(), ++depth) {
            if (above.Get() == &container->GetNode() || above.Get() == &dispatcher->GetNode()) return depth <= 2;
        }
        return false;
    };
    std::vector<std::string> missed;
    // A std::function and not a plain lambda, because it calls itself for each child.
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if ((node.Get<IController>() || node.Get<IEventListener>()) && !isWalked(node)) missed.push_back(node.Path());
        for (const Ref<Node>& child : node.Children()) visit(*child);
    };
    visit(TheWorld().Root());
    EXPECT_TRUE(missed.empty()) << fmt::format("{}", fmt::join(missed, ", "));
    // An empty list of misses would also come from a tree without controllers, so two that the
    // game needs are looked up as well.
    EXPECT_TRUE(Controllers::Get<DataController>() && Controllers::Get<SceneController>());
}

}  // namespace
}  // namespace Kavri
