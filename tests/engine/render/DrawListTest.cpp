#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "support/SamePicture.h"

namespace engine {
namespace {

/// A row of squares, as many as asked, drawn through a recording if it caches.
struct Squares : Graphic {
    int count = 1;
    bool caches = true;
    mutable DrawList::Recording own;
    DrawList::Recording* recording = &own;

    void Draw(DrawList& list) const override {
        const auto draw = [&] {
            for (int i = 0; i < count; ++i) {
                const auto x = static_cast<float>(i);
                const Vec2 corners[] = {{x, 0}, {x + 0.5f, 0}, {x + 0.5f, 0.5f}, {x, 0.5f}};
                list.AddPolygon(corners, kWhite);
            }
        };
        if (!caches) return draw();
        const float inputs[] = {static_cast<float>(count)};
        list.Cached(*recording, inputs, draw);
    }
};

TEST(DrawList, RecordingsAddedAgainFromWhereverTheListKeepsThemAreTheListDrawnAfresh) {
    World world;
    const auto squares = [&](float y) -> Squares& {
        Node& node = world.Root().AddChild();
        node.SetLocalPosition(Vec2(-2, y));
        return node.Add<Squares>();
    };
    Squares& first = squares(2);
    first.caches = false;
    Squares& middle = squares(0);
    // Drawn twice in each frame, through one recording.
    Squares& twin = middle.GetNode().Add<Squares>();
    twin.recording = middle.recording;
    squares(-2);

    DrawList lists[2];
    DrawList fresh;
    fresh.SetReplaying(false);
    struct Frames {
        int firstCount;
        /// None hides them.
        int middleCount;
        int list;
        int times;
    };
    const Frames frames[] = {
        // Drawn, recorded, then added again.
        {1, 2, 0, 3},
        // What comes before grows.
        {3, 2, 0, 2},
        // The middle squares are left out for a frame, and then for so long that the list lets their room go.
        {3, 0, 0, 1},
        {3, 2, 0, 1},
        {3, 0, 0, 90},
        {3, 2, 0, 2},
        // Made again and again, which leaves more and more of the kept vertices unused.
        {3, 3, 0, 3},
        {3, 1, 0, 3},
        {3, 4, 0, 3},
        {3, 2, 0, 3},
        // Another list of the same world, in turns.
        {3, 2, 1, 1},
        {3, 2, 0, 1},
        {3, 2, 1, 2},
        {2, 2, 0, 2},
        // Made again by one while the other keeps it, then drawn by the other.
        {2, 3, 1, 2},
        {2, 2, 0, 3},
        {2, 2, 1, 2},
        {2, 4, 0, 1},
        {2, 4, 1, 1},
        {2, 4, 0, 2},
        {2, 4, 1, 2},
        {3, 4, 0, 2},
        {2, 1, 1, 3},
        {2, 1, 0, 1},
    };
    int frame = 0;
    for (const Frames& row : frames) {
        for (int time = 0; time < row.times; ++time, ++frame) {
            first.count = row.firstCount;
            middle.count = twin.count = row.middleCount;
            middle.GetNode().SetActive(row.middleCount > 0);
            DrawList& list = lists[row.list];
            list.Build(world);
            fresh.Build(world);
            EXPECT_TRUE(SamePicture(list, fresh)) << "frame " << frame;
        }
    }
}

TEST(DrawList, ACopiedRecordingTakesRoomOfItsOwn) {
    World world;
    Squares& original = world.Root().AddChild().Add<Squares>();
    original.count = 3;
    Node& later = world.Root().AddChild();
    later.SetLocalPosition(Vec2(0, -2));
    later.SetActive(false);
    Squares& copy = later.Add<Squares>();

    DrawList list;
    DrawList fresh;
    fresh.SetReplaying(false);
    const auto both = [&] {
        list.Build(world);
        fresh.Build(world);
        return SamePicture(list, fresh);
    };
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(both());
    // Copied while the list keeps it; the copy is then made again, smaller and elsewhere.
    copy.own = original.own;
    copy.count = 2;
    later.SetActive(true);
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(both()) << "frame " << frame;
}

}  // namespace
}  // namespace engine
