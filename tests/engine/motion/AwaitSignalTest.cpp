/*
 * Checks how a routine resumes, or ends, when it waits for a tap or for a clip's end. The waiter
 * notes each answer, true for a signal that came and false for one that no longer can. A shared
 * counter goes into every routine: its value tells how many ran past their wait, and its use count
 * tells whether the finished or stopped ones have released what they held.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/ClipEnd.h"
#include "engine/ui/Tapped.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both clips last one second, and "shut" starts at the angle where "open" ends.
constexpr const char* kLid = R"({
    "bones": {"lid": {}},
    "clips": {"open": {"lid.rotate": [[0, 0], [1, 60]]}, "shut": {"lid.rotate": [[0, 60], [1, 0]]}}
})";

/// Notes what each wait answered, holding `held` while it waits.
struct Waiter : Component {
    Routine AwaitTap(Ref<Button> button, std::shared_ptr<int> held) {
        answers.push_back(co_await Tapped(button));
        // Reached only if the wait resumed, so the count tells a routine that went on from one
        // that was ended.
        ++*held;
    }
    Routine AwaitClip(Ref<Skeleton> skeleton, std::shared_ptr<int> held) {
        answers.push_back(co_await ClipEnd(skeleton));
        ++*held;
    }

    Routine StopInside(std::shared_ptr<int> held) {
        co_await NextFrame();
        // Nothing after this runs, here or in the routine that awaits this one, so neither
        // increment is reached.
        co_await StopHere();
        ++*held;
    }
    Routine AwaitStopping(std::shared_ptr<int> held) {
        co_await StopInside(held);
        ++*held;
    }

    std::vector<bool> answers;
};

struct AwaitSignalTest : Stage {
    Waiter& waiter = canvas.AddChild().Add<Waiter>();
    Button& button = canvas.AddChild().Add<Button>();
    Skeleton& skeleton =
        canvas.AddChild().Add<Skeleton>(std::make_shared<SkeletonData>(SkeletonData::FromJson(Json::Parse(kLid))));
    // The fixture's own reference is one, so a use count of 1 means that no routine still holds a
    // copy.
    std::shared_ptr<int> held = std::make_shared<int>(0);
};

TEST_F(AwaitSignalTest, ATapIsHeardOnlyWhenTheButtonAnswersItWhoeverListensToItsClicks) {
    waiter.StartRoutine(waiter.AwaitTap(button, held));
    button.SetInteractable(false);
    button.Click();
    button.SetInteractable(true);
    // The wait does not hang on the click listeners, so clearing them must not lose it. The click
    // made while the button was off has not been kept either.
    button.onClick.Clear();
    Wait(0.1);
    EXPECT_THAT(waiter.answers, IsEmpty());
    button.Click();
    EXPECT_THAT(waiter.answers, IsEmpty()) << "it goes on in the routines' part of the frame";
    Step();
    EXPECT_THAT(waiter.answers, ElementsAre(true));
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(AwaitSignalTest, AClipIsAwaitedToItsEndAndStandsStillWhileHidden) {
    skeleton.Play("open");
    waiter.StartRoutine(waiter.AwaitClip(skeleton, held));
    // Half a second has played. The two hidden seconds add nothing, 0.45 more makes 0.95, still
    // short of the end, and the last 0.1 passes it.
    Wait(0.5);
    skeleton.GetNode().SetActive(false);
    Wait(2);
    EXPECT_THAT(waiter.answers, IsEmpty());
    skeleton.GetNode().SetActive(true);
    Wait(0.45);
    EXPECT_THAT(waiter.answers, IsEmpty());
    Wait(0.1);
    EXPECT_THAT(waiter.answers, ElementsAre(true));

    // With the clip already at its end, the answer comes inside StartRoutine, before any frame
    // runs.
    waiter.StartRoutine(waiter.AwaitClip(skeleton, held));
    EXPECT_THAT(waiter.answers, ElementsAre(true, true)) << "nothing left to play";
}

TEST_F(AwaitSignalTest, AClipReplacedOrStoppedBeforeItsEndIsGivenUp) {
    for (const bool isReplaced : {true, false}) {
        waiter.answers.clear();
        skeleton.Play("open");
        waiter.StartRoutine(waiter.AwaitClip(skeleton, held));
        Wait(0.2);
        if (isReplaced) {
            skeleton.Play("shut");
        } else {
            skeleton.Stop();
        }
        // Longer than the second clip, so the wait would be caught if it took the end of "shut"
        // for the end of "open".
        Wait(2);
        EXPECT_THAT(waiter.answers, ElementsAre(false)) << isReplaced;
    }
}

TEST_F(AwaitSignalTest, AWaitOnSomethingDestroyedGoesOnAndAnswersFalse) {
    skeleton.Play("open", true);
    waiter.StartRoutine(waiter.AwaitTap(button, held));
    waiter.StartRoutine(waiter.AwaitClip(skeleton, held));
    // A null button is answered at once, before the two waits started ahead of it.
    waiter.StartRoutine(waiter.AwaitTap(nullptr, held));
    EXPECT_THAT(waiter.answers, ElementsAre(false));
    button.GetNode().Destroy();
    skeleton.GetNode().Destroy();
    Wait(0.1);
    EXPECT_THAT(waiter.answers, ElementsAre(false, false, false));
    // All three went on past their wait; destroying what is awaited ends the wait, not the
    // routine.
    EXPECT_EQ(*held, 3);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(CountAllRoutines(), 0);
}

TEST_F(AwaitSignalTest, DeactivatingTheOwnerEndsItsWaitsAndWhatTheyAwaitedThenReachesNobody) {
    skeleton.Play("open");
    waiter.StartRoutine(waiter.AwaitTap(button, held));
    waiter.StartRoutine(waiter.AwaitClip(skeleton, held));
    Step();
    waiter.GetNode().SetActive(false);
    // The routines are released at once, with no further frame, and without going on.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(CountAllRoutines(), 0);
    // Waking the owner does not revive its waits, so neither the tap nor the clip's end finds
    // anyone listening.
    waiter.GetNode().SetActive(true);
    button.Click();
    Wait(2);
    EXPECT_THAT(waiter.answers, IsEmpty());
    EXPECT_EQ(*held, 0);
}

TEST_F(AwaitSignalTest, StoppingHereEndsTheRoutineAndThoseAwaitingIt) {
    const RoutineHandle routine = waiter.StartRoutine(waiter.AwaitStopping(held));
    Wait(0.1);
    EXPECT_FALSE(routine.IsRunning());
    // Neither the inner routine nor the outer one went on, and the use count shows that both let
    // go of what they held.
    EXPECT_EQ(*held, 0);
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace engine
