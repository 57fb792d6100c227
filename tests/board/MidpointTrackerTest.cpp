/*
 * Places an object on a round sprite and checks that stepping the world centres it and stretches
 * it to the sprite's width at its height. SpanAtRow, which finds the span between two rows of
 * opaque pixels, is tested by itself on rows made by hand.
 */
#include "board/tracker/MidpointTracker.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

using namespace engine;
using namespace Kavri;

namespace {

/// A round shape in the world, 2 units across and centred at x = 1, and an object to keep within it.
class MidpointTrackerTest : public Stage {
protected:
    // The tracker's fields are filled in right after it is added, before the world first steps
    // with it.
    MidpointTracker& Track(bool clamp) {
        MidpointTracker& tracker = object.Add<MidpointTracker>();
        tracker.ObjA = object;
        tracker.parentSpriteRenderer = shape;
        tracker.ClampYToSprite = clamp;
        return tracker;
    }

    Node& world0 = world.ActiveScene().AddChild("Board");
    // Spawns under world0, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    Ref<Image> shape = [this] {
        Node& node = WorldPicture("kit/disc_green").Size(2, 2).Spawn(world0);
        node.SetPosition(Vec3(1, 0, 0));
        return node.Get<Image>();
    }();
    Node& object = WorldPicture("kit/dot").Size(0.5f, 0.1f).Spawn(world0);
};

TEST_F(MidpointTrackerTest, TheObjectIsCentredAndStretchedToTheShapeAtItsHeight) {
    object.SetPosition(Vec3(-3, 0, 0));
    MidpointTracker& tracker = Track(true);
    Step();
    ASSERT_TRUE(tracker.IsInitialized());
    EXPECT_NEAR(object.Position().x, 1, 0.03f);
    const float middle = object.Scale().x;
    // The picture is 0.5 wide at scale 1, so scale times 0.5 is its width, here against a disc 2
    // across.
    EXPECT_GT(middle * 0.5f, 1.6f) << "nearly as wide as the disc";

    // At height 0.8 a circle of radius 1 is 2 * sqrt(1 - 0.64) = 1.2 wide, or 0.6 of its middle,
    // well under the 0.8 allowed.
    object.SetPosition(Vec3(0, 0.8f, 0));
    Step();
    EXPECT_NEAR(object.Position().x, 1, 0.03f);
    EXPECT_LT(object.Scale().x, middle * 0.8f) << "narrower near the top";

    object.SetPosition(Vec3(0, 5, 0));
    Step();
    EXPECT_LE(object.Position().y, 1);
    EXPECT_GT(object.Position().y, 0.95f) << "kept within the shape's rows";
}

TEST(SpriteEdgesTest, BetweenRowsTheSpanIsBlendedAndAClearRowTakesItsNeighbours) {
    // Rows a unit apart; the third has no opaque pixel.
    const std::vector<RowData> rows = {{0, -2, 2, true}, {1, -1, 1, true}, {2, 0, 0, false}, {3, -3, 3, true}};
    const struct {
        float f;
        bool found;
        float left, right;
    } cases[] = {
        {0.5f, true, -1.5f, 1.5f}, {1.5f, true, -1, 1}, {2.5f, true, -3, 3}, {9, true, -3, 3}, {-4, true, -2, 2}};
    // Halfway between rows 0 and 1 the left edges -2 and -1 blend to -1.5. At 1.5 and 2.5 one
    // neighbour is clear, so the other's span is taken whole. 9 and -4 lie outside and take the
    // last and the first row.
    for (const auto& [f, found, left, right] : cases) {
        float l = 0;
        float r = 0;
        float y = 0;
        EXPECT_EQ(SpanAtRow(rows, f, f, l, r, y), found) << f;
        EXPECT_FLOAT_EQ(l, left) << f;
        EXPECT_FLOAT_EQ(r, right) << f;
    }
    const std::vector<RowData> clearTop = {{0, -2, 2, true}, {1, 0, 0, false}};
    float l = 0;
    float r = 0;
    float y = 0;
    EXPECT_FALSE(SpanAtRow(clearTop, 3, 3, l, r, y)) << "beyond a clear top row there is nothing";
}

TEST_F(MidpointTrackerTest, WithoutAShapeItSaysSoAndLeavesTheObjectAlone) {
    // Listens before the tracker exists, so a message from any stage of its set-up is caught.
    const LogCapture log;
    object.SetPosition(Vec3(-3, 0.5f, 0));
    MidpointTracker& tracker = object.Add<MidpointTracker>();
    tracker.ObjA = object;
    Step();
    EXPECT_FALSE(tracker.IsInitialized());
    EXPECT_TRUE(log.Contains("[MidpointTracker] parentSpriteRenderer hoặc Sprite bị null!"));
    EXPECT_NEAR(object.Position().x, -3, 1e-5f);
}

}  // namespace
