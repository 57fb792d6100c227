/*
 * Drives tweens, sequences, timers and routines through a World stepped at 60 frames a second,
 * then checks positions, alpha and the callbacks that ran. Each Tweening test starts motions on a
 * node, lets time pass with Run, and collects callback names through Note, so the order in notes
 * is the order of the calls. Nothing moves between Run calls, which is why tests can change nodes,
 * kill motions or reverse them at exact times.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Tweening : testing::Test {
    void Run(float seconds) {
        // Rounds, as 1 / 60.0f times 60 may fall just short of 1 and would then lose its only
        // frame.
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame) world.Step(1.0 / 60);
    }
    // Keeps the bare pointer, so the text must outlive the action; string literals do.
    Action Note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }
    float X() const { return node.Position().x; }

    World world;
    Node& node = world.Root().AddChild();
    std::vector<std::string> notes;
};

TEST(Eases, HaveTheirStandardShapes) {
    // Values can be worked out by hand: OutCirc at 0.4 is sqrt(1 - 0.6 * 0.6) = 0.8. The Back and
    // Elastic rows lie outside 0 to 1, so overshoot must not be clamped.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InCubic, 0.5f, 0.125f},       {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::OutBack, 0.5f, 1.08770f},  {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.76563f},
        {Ease::OutElastic, 0.2f, 1.125f}, {Ease::InOutQuint, 0.75f, 0.98438f}, {Ease::OutCirc, 0.4f, 0.8f},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Evaluate(ease, t), value, 1e-4f) << EnumName(ease);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 1, 1}, {2, 2, 1, 1}}}.Evaluate(0.5f)), 0.5f);
}

TEST_F(Tweening, ReadsItsStartAfterItsDelayAndLeavesOtherAxesAlone) {
    Tween(node).MoveXTo(8, 1).Delay(0.5f).OnComplete(Note("done"));
    Tween(node).MoveYTo(3, 0.25f);
    Run(0.25f);
    node.SetPosition({4, 3});
    Run(0.75f);
    // Half way through the move: 4 + 4 * 0.75 = 7. A start read before the delay would give 8 *
    // 0.75 = 6.
    EXPECT_NEAR(X(), 7, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(node.Position(), Vec3(8, 3, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Tweening, NothingToDoStillCompletesOnTheNextFrame) {
    Tween(node).MoveXTo(2, 0).OnComplete(Note("zero"));
    Sequence(node).OnComplete(Note("empty"));
    // The inner timer is made during a frame and must wait for the following one, so "nested" is
    // missing at first.
    After(node, -1, [this] { After(node, 0, Note("nested")); });
    After(nullptr, 0, Note("ownerless"));
    Run(1 / 60.0f);
    EXPECT_THAT(notes, ElementsAre("zero", "empty"));
    EXPECT_EQ(X(), 2);
    Run(1 / 60.0f);
    EXPECT_EQ(notes.back(), "nested");
}

TEST_F(Tweening, ASequencePlacesItsPartsAndRepeatsThem) {
    // One pass lasts 2 seconds: the move and the joined fade start at 0, the gap runs from 1 to
    // 1.5, and the inner sequence from 1.5 to 2. At 1.75 x is half way from 1 to 3; at 2.25 the
    // second pass has begun again from 0.
    Sequence(node)
        .Append(Tween(node).MoveXTo(1, 1).Ease(Ease::Linear))
        .Join(Tween(node).FadeTo(0, 0.5f).OnComplete(Note("faded")))
        .Interval(0.5f)
        .Append(Sequence(node).Call(Note("inner")).Append(Tween(node).MoveXTo(3, 0.5f).Ease(Ease::Linear)))
        .CallAt(0.1f, Note("inserted"))
        .Loops(2)
        .OnComplete(Note("done"));
    EXPECT_EQ(CountTweens(node), 1);
    Run(1.75f);
    EXPECT_NEAR(X(), 2, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
    Run(1.75f);
    EXPECT_THAT(notes, ElementsAre("inserted", "faded", "inner", "inserted", "faded", "inner", "done"));
}

TEST_F(Tweening, AYoyoComesBack) {
    Sequence(node).Append(Tween(node).MoveXTo(1, 0.5f)).Append(Tween(node).MoveXTo(5, 0.5f)).Loops(2, Loop::Yoyo);
    Run(1.5f);
    EXPECT_NEAR(X(), 1, 1e-2f);
    Run(0.5f);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, KillingCompletesOnlyWhenAsked) {
    Tween(node).MoveXTo(5, 1).Id("move").OnComplete(Note("moved"));
    Tween(node).FadeTo(0, 1).OnComplete(Note("faded")).OnEnd(Note("ended"));
    EXPECT_EQ(KillTweensById("move", Finish::Yes), 1);
    // Only the fade is left to count. Without Finish::Yes it stays where it is and calls OnEnd but
    // not OnComplete.
    EXPECT_EQ(KillTweens(node), 1);
    Run(2);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(node.alpha, 1);
    EXPECT_THAT(notes, ElementsAre("moved", "ended"));
}

TEST_F(Tweening, OnlyRealTimeRunsWhileTheGameIsStopped) {
    Time::SetScale(0);
    After(node, 0.5f, Note("game"));
    After(node, 0.5f, Note("real")).RealTime();
    Run(1);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(Tweening, RotationTakesTheShortWayUnlessToldOtherwise) {
    Node& other = node.AddChild();
    Tween(node).RotateTo(350, 1).Ease(Ease::Linear);
    Tween(other).RotateTo(720, 1, Turn::AsGiven).Ease(Ease::Linear);
    Run(0.5f);
    // From 0 the short way to 350 is 10 degrees back, so half way reads 355.
    EXPECT_NEAR(node.Rotation().z, 355, 0.01f);
    EXPECT_NEAR(other.Rotation().z, 360, 0.01f);
}

TEST_F(Tweening, APathPassesItsPointsAndCanTurnBack) {
    std::vector<int> passed;
    const Motion walk = Tween(node).FollowPath({{1, 1, 0}, {2, 0, 0}}, 1).Ease(Ease::Linear);
    walk.OnWaypoint([&](int point) { passed.push_back(point); });
    Run(0.5f);
    EXPECT_LT(glm::distance(node.Position(), Vec3(1, 1, 0)), 0.01f);
    Run(0.25f);
    // Point 0 is the start itself; the given points count from 1.
    EXPECT_THAT(passed, ElementsAre(0, 1));
    walk.Reverse();
    Run(1);
    EXPECT_EQ(X(), 0);
    walk.Play();
    Run(1);
    EXPECT_EQ(node.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(passed.back(), 2);
}

TEST_F(Tweening, ShakesAndPunchesEndWhereTheyBegan) {
    Tween(node).ShakePosition({.strength = Vec3(3)}, 0.5f);
    Tween(node).PunchScale({.amount = Vec3(0.5f)}, 0.5f);
    Run(0.1f);
    EXPECT_NE(node.Position(), Vec3(0));
    // A punch reaches its full amount early: 1 + 0.5 after 0.1 seconds.
    EXPECT_NEAR(node.Scale().x, 1.5f, 1e-3f);
    Run(0.4f);
    EXPECT_EQ(node.Position(), Vec3(0));
    EXPECT_EQ(node.Scale(), Vec3(1));
}

struct Dancer : Component {
    Routine Steps() {
        co_await Tween(this).MoveXTo(1, 0.5f);
        co_await Until([this] { return mayGoOn; });
        // Must end Dance as well, which awaits this routine, and reach the log instead of the
        // caller of Step.
        throw std::runtime_error("tripped");
    }
    Routine Dance() {
        co_await Seconds(0.5f);
        co_await Steps();
        ADD_FAILURE() << "went on after a nested routine threw";
    }

    bool mayGoOn = false;
};

TEST_F(Tweening, ARoutineWaitsOnTimeTweensConditionsAndOtherRoutines) {
    const LogCapture log(LogLevel::Exception);
    auto& dancer = node.Add<Dancer>();
    const RoutineHandle dance = dancer.StartRoutine(dancer.Dance());
    Run(0.5f);
    EXPECT_EQ(X(), 0);
    // Enough for the half second tween, after which Steps is held by its condition.
    Run(1);
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(dance.IsRunning());
    dancer.mayGoOn = true;
    Run(1 / 60.0f);
    EXPECT_FALSE(dance.IsRunning());
    EXPECT_THAT(log.lines, ElementsAre("tripped"));
}

}  // namespace
}  // namespace engine
