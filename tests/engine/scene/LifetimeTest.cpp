/*
 * Checks when component hooks, routines, tweens and listeners run, and what becomes of them when
 * their owner is hidden, destroyed or moved. Probe writes each hook to a shared trace, prefixed
 * with its node's name, and can run an action inside a chosen hook. The Lifetime fixture steps the
 * world and compares that trace with the expected order. The Geometry tests use the same fixture
 * for anchors, reparenting and drawing order.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/VisibleList.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down its hooks, and lets a test act inside any of them.
struct Probe : Component {
    explicit Probe(Trace& trace) : trace(trace) {}

    void Note(const std::string& hook) {
        trace.push_back(GetNode().Name() + hook);
        // Comes last because the action may destroy this probe; nothing may touch a member after
        // it.
        if (hook == actIn) RunOnce(act);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnAnimate(float) override { Note("animate"); }
    void OnLateUpdate(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine WaitOutTheFrame() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    }

    // Takes the pointer by value, so the suspended routine holds one reference. A use count back
    // at 1 proves that the routine itself was freed, not just left waiting.
    Routine HoldForever(std::shared_ptr<int> held) {
        co_await NextFrame();
        Note("routine");
        co_await Seconds(0);
        Note("went on " + std::to_string(*held));
    }

    Trace& trace;
    std::string actIn;
    Action act;
};

struct Lifetime : testing::Test {
    void Step(int frames = 1) {
        while (frames-- > 0) world.Step(1.0 / 60);
    }

    // Declared before the world and so destroyed after it: hooks that run while the world is torn
    // down can still write here.
    Trace trace;
    World world;
    Node& node = world.Root().AddChild();
};

TEST_F(Lifetime, AFrameRunsInItsFixedOrder) {
    auto& probe = node.Add<Probe>(trace);
    probe.StartRoutine(probe.WaitOutTheFrame());
    After(probe, 0, [&] { probe.Note("tween"); });
    world.inputPhase.Subscribe(probe, [&] { probe.Note("input"); });
    world.layoutPhase.Subscribe(probe, [&] { probe.Note("layout"); });
    world.Step(1.0 / 60, [&] { probe.Note("draw"); });
    // Adding the component creates and enables it at once; all from "input" on belongs to the one
    // step.
    EXPECT_THAT(trace, ElementsAre("create", "enable", "input", "start", "update", "routine", "tween", "animate",
                                   "late", "layout", "draw", "end"));
}

TEST_F(Lifetime, ASceneIsCreatedBeforeItsNoticeAndStartsAfterIt) {
    auto contents = std::make_unique<Node>("a:");
    contents->Add<Probe>(trace);
    contents->AddChild("b:").Add<Probe>(trace);
    Node& hidden = contents->AddChild("hidden:");
    hidden.SetActive(false);
    hidden.Add<Probe>(trace);
    world.sceneLoaded.Subscribe(world, [&](const std::string& name) { trace.push_back(name); });
    world.LoadScene("Main", std::move(contents));
    // The whole tree is created before any part is enabled. The hidden node gets no hook, and no
    // "start" appears since no frame has run.
    EXPECT_THAT(trace, ElementsAre("a:create", "b:create", "a:enable", "b:enable", "Main"));

    const Ref<Node> kept = world.Root().Find("b:");
    const Ref<Node> lost = hidden;
    // Takes b out of the scene, so unloading destroys its former parent without it.
    world.KeepAcrossScenes(*kept);
    trace.clear();
    world.UnloadScene("Main");
    EXPECT_THAT(trace, ElementsAre("a:disable", "a:destroy"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(Lifetime, AnOwnerMayBeDestroyedInsideAnyOfItsOwnCallbacks) {
    for (const char* hook : {"start", "update", "routine", "tween", "late", "heard"}) {
        Node& victim = node.AddChild();
        auto& probe = victim.Add<Probe>(trace);
        probe.actIn = hook;
        probe.act = [&] { victim.Destroy(); };
        const auto held = std::make_shared<int>(1);
        probe.StartRoutine(probe.HoldForever(held));
        // The second call is due 0.03 seconds later, within the five frames stepped below, so it
        // would show if the sequence outlived its owner.
        Sequence(probe).Call([&] { probe.Note("tween"); }).Interval(0.03f).Call([&] { probe.Note("too late"); });
        world.layoutPhase.Subscribe(probe, [&] { probe.Note("heard"); });
        world.layoutPhase.Subscribe(probe, [&] { probe.Note("too late"); });
        Step(5);
        // The hook that destroyed the owner must be the last one before the two closing hooks. For
        // "heard" this also shows that the second listener was skipped.
        EXPECT_THAT(Trace(trace.end() - 3, trace.end()), ElementsAre(hook, "disable", "destroy"));
        EXPECT_EQ(held.use_count(), 1) << hook;
        EXPECT_EQ(CountAllTweens() + CountAllRoutines(), 0) << hook;
    }
}

TEST_F(Lifetime, DeactivationEndsRoutinesButNotTweens) {
    auto& probe = node.Add<Probe>(trace);
    const auto held = std::make_shared<int>(1);
    probe.StartRoutine(probe.HoldForever(held));
    Tween(node).FadeTo(0, 0.05f);
    node.SetActive(false);
    // Checked before any step: hiding the node frees the routine at once.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(probe.StartRoutine(probe.HoldForever(held)).IsRunning());
    // Three frames make up the tween's 0.05 seconds, which pass although the node is hidden.
    Step(3);
    EXPECT_EQ(node.alpha, 0);
    EXPECT_THAT(trace, ElementsAre("create", "enable", "disable"));
}

TEST_F(Lifetime, AnEmptyRefIsLoggedAndTheFrameGoesOn) {
    const LogCapture log(LogLevel::Exception);
    const Ref<Node> gone = node.AddChild();
    const Action bound = Bound(gone, [] { FAIL(); });
    gone->Destroy();
    // The Ref must stay empty instead of finding the new node there.
    node.AddChild();  // Takes over the slot.
    // Does nothing and logs nothing, as its owner is gone; the one logged line comes from the
    // timer below, whose failure must not stop the next timer.
    bound();
    After(node, 0, [&] { gone->SetActive(false); });
    After(node, 0, [&] { trace.emplace_back("went on"); });
    Step();
    EXPECT_THAT(log.lines, ElementsAre("used an empty Ref<engine::Node>"));
    EXPECT_THAT(trace, ElementsAre("went on"));
}

TEST_F(Lifetime, ListenersMayChangeWhileTheyAreWalked) {
    Subject<> subject;
    Subject<>::Subscription second = 0;
    subject.Subscribe(node, [&] {
        subject.Cancel(second);
        subject.Subscribe(node, [&] { trace.emplace_back("added"); });
    });
    second = subject.Subscribe(node, [&] { trace.emplace_back("cancelled"); });
    subject.Emit();
    // The cancelled listener is skipped even in the round already under way, while the added one
    // waits for the next.
    EXPECT_THAT(trace, ElementsAre());
    subject.Emit();
    EXPECT_THAT(trace, ElementsAre("added"));
}

using Geometry = Lifetime;

TEST_F(Geometry, AnchorsFollowTheParentAndReparentingKeepsThePlace) {
    node.SetSize({100, 200});
    Node& bar = node.AddChild();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -30}, {-10, 0});
    // The bar hangs from the parent's top edge: x runs from -50 + 10 to 50 - 10, y from 100 - 30
    // to 100. With the new size, the same offsets give -150 + 10 and 50 - 30.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-40, 70}, {40, 100}}));
    node.SetSize({300, 100});
    EXPECT_EQ(bar.WorldRect(), (Rect{{-140, 20}, {140, 50}}));

    Node& other = world.Root().AddChild();
    other.SetPosition({7, 9});
    other.SetScale(2);
    other.SetRotation(90);
    bar.SetParent(other);
    EXPECT_LT(glm::distance(bar.WorldRect().min, Vec2(-140, 20)), 1e-3f);
    EXPECT_LT(glm::distance(bar.WorldRect().max, Vec2(140, 50)), 1e-3f);
    // A node cannot go below its own child, which would close a loop.
    EXPECT_THROW(other.SetParent(bar), std::logic_error);
}

TEST_F(Geometry, OrderIsLayerThenOrderThenDepthThenPlace) {
    const auto add = [&](Node& parent, const char* name) -> Node& {
        Node& child = parent.AddChild(name);
        child.SetSize({2, 2});
        child.Add<Graphic>().blocksPointer = true;
        return child;
    };
    add(node, "layer").drawOrder = DrawOrder{Layer::Ui, -5};
    add(node, "order").orderOffset = 1;
    add(node, "near").SetLocalPosition({0, 0, -1});
    add(add(node, "parent"), "child");

    VisibleList list;
    const auto takeFrontmost = [&] {
        list.Collect(world.Root());
        Graphic& hit = *list.HitTest({0, 0})->graphic;
        // Takes the graphic out of later hit tests, so the next call finds the one behind it. The
        // five names use up all five graphics, so there is always a hit to read.
        hit.blocksPointer = false;
        return hit.GetNode().Name();
    };
    for (const char* name : {"layer", "order", "near", "child", "parent"}) EXPECT_EQ(takeFrontmost(), name);
}

}  // namespace
}  // namespace engine
