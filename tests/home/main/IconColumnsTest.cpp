/*
 * Spawns groups of 100-high icons under Kavri::IconColumns and checks where each icon lands. The
 * tests run a Step after spawning or hiding icons, and only then read world rects. Those are
 * scaled by kCanvasPerWorld and measured from the group's top and side, so the expected numbers
 * are plain canvas distances. One test covers wrapping, hidden icons and the right edge, the other
 * the gap that shrinks before a column wraps.
 */
#include "home/main/IconColumns.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using IconColumnsTest = Stage;

Layout Icon(const char* name, float width = 100) {
    return Layout(name).Size(width, 100);
}

TEST_F(IconColumnsTest, IconsThatPassTheHeightBeginANewColumnInwardsAndHiddenOnesTakeNoRoom) {
    // Room for three icons of 100 with 20 between them, and a little more.
    const auto side = [this](float edge) -> Node& {
        // Three icons take 3 * 100 + 2 * 20 = 340 of the 350; a fourth would need 460, so "d"
        // starts a column 100 + 20 = 120 further in.
        return Group(Icon("a"), Icon("b"), Icon("c", 60), Icon("d"), Icon("e"))
            .With<Kavri::IconColumns>(edge, 20.0f)
            .Dock({edge, 1})
            .Size(0, 350)
            .Spawn(canvas);
    };
    Node& left = side(0);
    Step();
    const float top = left.WorldRect().max.y * kCanvasPerWorld;
    const float edge = left.WorldRect().min.x * kCanvasPerWorld;
    const auto topLeftOf = [&](Node& column, const char* name) {
        const Rect rect = column.Find(name)->WorldRect();
        return Vec2(rect.min.x * kCanvasPerWorld - edge, top - rect.max.y * kCanvasPerWorld);
    };
    EXPECT_EQ(topLeftOf(left, "a"), Vec2(0, 0));
    EXPECT_EQ(topLeftOf(left, "b"), Vec2(0, 120));
    // The narrow icon is centred in its column: (100 - 60) / 2 = 20.
    EXPECT_EQ(topLeftOf(left, "c"), Vec2(20, 240));
    EXPECT_EQ(topLeftOf(left, "d"), Vec2(120, 0));
    EXPECT_EQ(topLeftOf(left, "e"), Vec2(120, 120));

    left.Find("b")->SetActive(false);
    Step();
    // Without "b" the first column holds "a", "c" and "d", so "d" takes the third place and "e"
    // opens the second column.
    EXPECT_EQ(topLeftOf(left, "d"), Vec2(0, 240));
    EXPECT_EQ(topLeftOf(left, "e"), Vec2(120, 0));

    Node& right = side(1);
    Step();
    const float rightEdge = right.WorldRect().max.x * kCanvasPerWorld;
    const auto rightOf = [&](const char* name) {
        return rightEdge - right.Find(name)->WorldRect().max.x * kCanvasPerWorld;
    };
    // At the right edge the columns grow leftwards, so distances are taken from the group's right
    // side.
    EXPECT_FLOAT_EQ(rightOf("a"), 0);
    EXPECT_FLOAT_EQ(rightOf("d"), 120);
}

TEST_F(IconColumnsTest, IconsThatPassTheHeightByALittleCloseUpInOneColumnInstead) {
    // Three icons of 100 with 30 between them need 360: in 340 they close up to 20, in 310 they would need 5 and wrap.
    const auto column = [this](float height) -> Node& {
        return Group(Icon("a"), Icon("b"), Icon("c"))
            .With<Kavri::IconColumns>(0.0f, 30.0f)
            .Dock({0, 1})
            .Size(0, height)
            .Spawn(canvas);
    };
    const auto topLeftOf = [](Node& side, const char* name) {
        const Rect whole = side.WorldRect();
        const Rect rect = side.Find(name)->WorldRect();
        return Vec2(rect.min.x - whole.min.x, whole.max.y - rect.max.y) * kCanvasPerWorld;
    };
    Node& closed = column(340);
    Node& wrapped = column(310);
    Step();
    EXPECT_EQ(topLeftOf(closed, "b"), Vec2(0, 120));
    EXPECT_EQ(topLeftOf(closed, "c"), Vec2(0, 240));
    // A wrapped column keeps the full gap, so it starts at 100 + 30 = 130.
    EXPECT_NEAR(topLeftOf(wrapped, "c").x, 130, 0.01f) << "a second column";
    EXPECT_NEAR(topLeftOf(wrapped, "c").y, 0, 0.01f);
}

}  // namespace
