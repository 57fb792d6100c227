#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/scene/World.h"

namespace engine {
namespace {

/// A row of squares, as many as asked, drawn through a recording if it caches.
struct Squares : Graphic {
    int count = 1;
    bool caches = true;
    mutable DrawList::Recording recording;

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
        list.Cached(recording, inputs, draw);
    }
};

template <typename T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

TEST(DrawList, RecordingsAddedAgainWhereTheyLayOrElsewhereAreTheListDrawnAfresh) {
    World world;
    const auto squares = [&](float y) -> Squares& {
        Node& node = world.Root().AddChild();
        node.SetLocalPosition(Vec2(-2, y));
        return node.Add<Squares>();
    };
    Squares& first = squares(2);
    first.caches = false;
    Squares& middle = squares(0);
    middle.count = 2;
    squares(-2);

    DrawList lists[2];
    DrawList fresh;
    fresh.SetReplaying(false);
    struct Frame {
        int firstCount;
        bool isMiddleShown;
        int list;
    };
    const Frame frames[] = {{1, true, 0},
                            {1, true, 0},
                            {1, true, 0},
                            // What comes before grows, and then what follows lies further on.
                            {3, true, 0},
                            {3, true, 0},
                            // The last squares lie for a frame where the middle ones lay.
                            {3, false, 0},
                            {3, true, 0},
                            // Another list of the same world, in turns.
                            {3, true, 1},
                            {3, true, 0},
                            {3, true, 1},
                            {2, true, 0},
                            {2, true, 1}};
    for (size_t i = 0; i < std::size(frames); ++i) {
        first.count = frames[i].firstCount;
        middle.GetNode().SetActive(frames[i].isMiddleShown);
        DrawList& list = lists[frames[i].list];
        list.Build(world);
        fresh.Build(world);
        EXPECT_TRUE(SameBytes(list.Vertices(), fresh.Vertices())) << "frame " << i;
        EXPECT_TRUE(SameBytes(list.Indices(), fresh.Indices())) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine
