/*
 * Plays clips on a small crane skeleton parsed from JSON text and checks its pose, draw order and
 * notifications, then gives the loaders faulty texts and the shipped files. The fixture's
 * subscriptions append to one string, so a single comparison checks order as well as content: a
 * plus marks a start, a minus a completion, and a bare name an event. Advance moves the skeleton
 * by a stretch of time in one call, while Wait lets the world run.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/DrawList.h"
#include "engine/skeleton/AnimatorData.h"
#include "engine/skeleton/BoneFollower.h"
#include "platform/Files.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr const char* kCrane = R"({
    "bones": {"mast": {"at": [0, 100]}, "arm": {"parent": "mast", "at": [50, 0]}},
    "slots": {"back": {}, "arm": {"at": [10, 0]}, "front": {"tint": "#FF0000"}},
    "channels": {"load": 2},
    "skins": {"blue": {"front": {"tint": "#0000FF"}}},
    "clips": {
        "swing": {"mast.rotate": [[0, 0], [1, 90]], "load": [[0.5, 4], [1, 8, "InQuad"]], "events": {"go": 0, "half": 0.5}},
        "raised": {"mast.y": 20},
        "settle": {"like": "raised", "mix": 1, "length": 1}
    }
})";

class SkeletonTest : public Stage {
protected:
    SkeletonTest() {
        skeleton.onStart.Subscribe(canvas, [this](const std::string& clip) { heard += "+" + clip + " "; });
        skeleton.onComplete.Subscribe(canvas, [this](const std::string& clip) { heard += "-" + clip + " "; });
        skeleton.onEvent.Subscribe(canvas, [this](const ClipEvent& event) { heard += event.name + " "; });
    }

    Skeleton& skeleton =
        canvas.AddChild().Add<Skeleton>(std::make_shared<SkeletonData>(SkeletonData::FromJson(Json::Parse(kCrane))));
};

TEST_F(SkeletonTest, KeysMoveBonesAndChannelsAndTheLastPoseHolds) {
    Node& hook = Layout().With<BoneFollower>("arm", skeleton).Spawn(canvas);
    skeleton.Play("swing");
    skeleton.Advance(0.75f);
    // Halfway between the keys at 0.5 and 1, InQuad gives 0.5 * 0.5 = 0.25, so the load is 4 +
    // 0.25 * (8 - 4) = 5.
    EXPECT_FLOAT_EQ(skeleton.Channel("load"), 5);
    Wait(2);
    // The mast stands at (0, 100), and its turn of 90 degrees swings the arm's offset (50, 0) to
    // (0, 50).
    EXPECT_TRUE(IsAt(hook, {0, 150}));
    EXPECT_NEAR(hook.Rotation().z, 90, 0.01);
    EXPECT_EQ(heard, "+swing go half -swing ");

    skeleton.Play("settle");
    skeleton.Advance(0.5f);
    // The new clip has no key for load, so over its mix of 1 the channel returns from 8 to its
    // resting 2, and is at 5 halfway.
    EXPECT_NEAR(skeleton.Channel("load"), 5, 0.001);
    Wait(1);
    EXPECT_TRUE(IsAt(hook, {50, 120}));
}

TEST_F(SkeletonTest, EveryLoopIsReportedEvenInOneLongStep) {
    skeleton.Play("swing", true);
    // The clip is 1 long, so this step passes its end at 1 and 2. The third round has begun but is
    // only 0.25 in, short of the event at 0.5.
    skeleton.Advance(2.25f);
    EXPECT_EQ(heard, "+swing go half -swing go half -swing go ");
}

TEST_F(SkeletonTest, AClipReplacedByItsOwnEventRaisesNothingMore) {
    // The fixture subscribed earlier, so "go" is written down before this listener swaps the clip.
    // The rest of the long step must then raise neither "half" nor a completion of swing.
    skeleton.onEvent.Subscribe(canvas, [this](const ClipEvent&) { skeleton.Play("raised"); });
    skeleton.Play("swing");
    skeleton.Advance(5);
    EXPECT_EQ(heard, "+swing go +raised ");
    Wait(1);
    EXPECT_EQ(heard, "+swing go +raised -raised ");
}

TEST_F(SkeletonTest, ItWaitsWhileHiddenAndFallsSilentWhenDestroyed) {
    skeleton.GetNode().SetActive(false);
    skeleton.Play("swing");
    Wait(2);
    // Subscribed only after the wait: had the clip run while hidden, "go" would have passed
    // without destroying the node, and later notifications would show up in the string.
    skeleton.onEvent.Subscribe(canvas, [this](const ClipEvent&) { skeleton.GetNode().Destroy(); });
    skeleton.GetNode().SetActive(true);
    skeleton.Advance(5);
    EXPECT_EQ(heard, "+swing go ");
}

TEST_F(SkeletonTest, AMountedNodeRidesOnItsSlotAndIsDrawnBetweenTheSlots) {
    struct Marker : Graphic {
        explicit Marker(Action onDraw) : onDraw(std::move(onDraw)) {}
        void Draw(DrawList&) const override { onDraw(); }
        Action onDraw;
    };
    for (Skeleton::Slot& slot : skeleton.Slots()) slot.draw = Note(std::string(slot.name));
    skeleton.Mount("arm").Add<Marker>(Note("on-arm"));
    skeleton.Mount("back").Add<Marker>(Note("on-back"));
    // The slots are drawn in the order in which the JSON lists them, each followed by what is
    // mounted on it. The order of the Mount calls, arm before back, has no effect.
    DrawList().Build(world);
    EXPECT_EQ(heard, "back on-back arm on-arm front ");

    skeleton.Play("raised");
    // The slot's own offset adds to its bone: 50 + 10 = 60 across, and 100 + 20 = 120 up with the
    // mast raised.
    EXPECT_TRUE(IsAt(skeleton.Mount("arm"), {60, 120}));
}

TEST_F(SkeletonTest, ASkinReplacesWhatCodeHadTinted) {
    skeleton.GetSlot("back").tint = kBlack;
    skeleton.SetSkin("blue");
    // The blue skin says nothing about this slot, yet setting it still clears the black and brings
    // back the untinted white.
    EXPECT_EQ(skeleton.GetSlot("back").tint, kWhite);
    EXPECT_EQ(skeleton.GetSlot("front").tint, Color::Hex(0x0000FF));
}

// An error message must begin with the path of the faulty field. Keys out of time order are
// reported against the whole track, while an unknown easing also gives the index of its key, as in
// a.x[1].
TEST(SkeletonFileTest, ASlipNamesItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"a": {"parent": "b"}, "b": {}}})", "bones.a.parent:"},
        {R"({"slots": {"a": {"colour": "#FFFFFF"}}})", "slots.a.colour:"},
        {R"({"slots": {"a": {"sprite": "no/such"}}})", "slots.a.sprite:"},
        {R"({"skins": {"gold": {"lid": ""}}})", "skins.gold.lid:"},
        {R"({"clips": {"c": {"lid.x": 1}}})", "clips.c.lid.x:"},
        {R"({"slots": {"a": {}}, "clips": {"c": {"a.turn": 1}}})", "clips.c.a.turn:"},
        {R"({"slots": {"a": {}}, "clips": {"c": {"a.x": [[1, 0], [0, 1]]}}})", "clips.c.a.x:"},
        {R"({"slots": {"a": {}}, "clips": {"c": {"a.x": [[0, 0], [1, 1, "Out"]]}}})", "clips.c.a.x[1]:"},
        {R"({"clips": {"c": {"events": {"go": "soon"}}}})", "clips.c.events.go:"},
    };
    for (const auto& [text, field] : cases) {
        try {
            SkeletonData::FromJson(Json::Parse(text));
            // Reached only if parsing did not throw. Without it, a faulty text that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << "accepted " << text;
        } catch (const JsonError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(field)) << error.what();
        }
    }
}

TEST(SkeletonFileTest, EveryShippedFileLoadsWithItsSprites) {
    const World world;
    const std::filesystem::path folder = platform::AssetFolder() / "skeletons";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // The loaders take a name relative to the folder and without its extension. Files under
        // animators/ lose that prefix as well, so animators/a/b.json is loaded as a/b.
        const std::string name = entry.path().lexically_relative(folder).replace_extension();
        if (constexpr std::string_view kAnimators = "animators/"; name.starts_with(kAnimators)) {
            EXPECT_NO_THROW(AnimatorData::Load(name.substr(kAnimators.size())));
        } else {
            EXPECT_NO_THROW(SkeletonData::Load(name));
        }
    }
}

}  // namespace
