/*
 * Drives an animator built from JSON text through its start clip, follow-on clip and trigger, and
 * checks what the panel and its title look like at chosen times. The fixture spawns the panel
 * first, because the animator and title references are taken from it.
 */
#include "engine/skeleton/Animator.h"

#include "support/Stage.h"

using namespace engine;

namespace {

constexpr const char* kPanel = R"({
    "start": "show",
    "triggers": {"disappear": "hide"},
    "clips": {
        "show": {"Title.y": [[0, -300], [0.5, 0]], "next": "idle"},
        "idle": {"Title.scale": [[0, 1], [1, 2]], "loop": true},
        "hide": {".alpha": [[0, 1], [0.2, 0]]}
    }
})";

class AnimatorTest : public Stage {
protected:
    Node& panel = Group(Layout("Title").At(10, 50))
                      .With<Animator>(std::make_shared<AnimatorData>(AnimatorData::FromJson(Json::Parse(kPanel))))
                      .Spawn(canvas);
    Animator& animator = *panel.Get<Animator>();
    Node& title = panel.Child(0);
};

TEST_F(AnimatorTest, StatesFollowOneAnotherAndBeginAgainOnActivation) {
    Step();
    // Keys are offsets from the layout's place: 50 - 300 = -250.
    EXPECT_TRUE(IsAt(title, {10, -250}));
    Wait(1);
    EXPECT_EQ(animator.State(), "idle");
    EXPECT_GT(title.Scale().x, 1.4f);

    animator.Trigger("disappear");
    Wait(0.5);
    EXPECT_EQ(panel.alpha, 0);
    // The hide clip has no scale key, so the scale that idle had raised falls back to 1.
    EXPECT_EQ(title.Scale().x, 1);

    panel.SetActive(false);
    panel.SetActive(true);
    Step();
    EXPECT_EQ(panel.alpha, 1);
    EXPECT_TRUE(IsAt(title, {10, -250}));
}

TEST_F(AnimatorTest, OneDisabledBeforeItsFirstFrameLeavesNoTrace) {
    animator.SetEnabled(false);
    Wait(0.1);
    EXPECT_TRUE(IsAt(title, {10, 50}));
}

}  // namespace
