// The glass that a tube keeps from one frame to the next is the glass that a new tube in its place draws.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/TubeShape.h"
#include "core/record/RecordFixture.h"

namespace Kavri {
namespace {

struct Drawn {
    std::vector<DrawList::Vertex> vertices;
    std::vector<uint32_t> indices;

    bool operator==(const Drawn& other) const {
        return vertices.size() == other.vertices.size() && indices == other.indices &&
               (vertices.empty() ||
                std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(DrawList::Vertex)) == 0);
    }
};

class TubeGlassKept : public RecordFixture {
protected:
    TubeGlassKept() {
        tube.SetLocalPosition(Vec2(0, 2));
        skeleton = tube.Add<Skeleton>(rig::TubeSkeleton(TubeModel::Ordinary, 4), 1.0f);
        for (const TubeGlass::Part part : kParts) kept.push_back(Glass(part, shape));
    }

    Ref<TubeGlass> Glass(TubeGlass::Part part, const TubeShape& over) {
        Node& node = tube.AddChild();
        const Ref<TubeGlass> glass = node.Add<TubeGlass>(over, part);
        glass->skeleton = skeleton;
        return glass;
    }

    /// What the glass draws, from a list that keeps nothing of its own, so that only the glass's own shapes are reused.
    Drawn Draw(const Ref<TubeGlass>& glass) {
        for (const Ref<TubeGlass>& each : kept) each->GetNode().SetActive(each == glass);
        DrawList list;
        list.SetReplaying(false);
        list.Build(world);
        return {{list.Vertices().begin(), list.Vertices().end()}, {list.Indices().begin(), list.Indices().end()}};
    }

    /// Each part as the kept glass draws it and as a new one does.
    void ExpectAsNew(const std::string& step) {
        for (size_t i = 0; i < kParts.size(); ++i) {
            const Drawn before = Draw(kept[i]);
            // The tubes of a kind share their glass, so the new one is of a kind never drawn before. Every such kind
            // is kept for good, as the game's own are.
            static std::deque<TubeShape> kinds;
            const Ref<TubeGlass> fresh = Glass(kParts[i], kinds.emplace_back(shape));
            fresh->isCorked = kept[i]->isCorked;
            fresh->isCap = kept[i]->isCap;
            fresh->capColor = kept[i]->capColor;
            kept.push_back(fresh);
            EXPECT_TRUE(before == Draw(fresh)) << step << ", part " << i;
            kept.pop_back();
            fresh->GetNode().Destroy();
            world.Step(0);
        }
    }

    static constexpr std::array kParts{TubeGlass::Part::Back, TubeGlass::Part::Front, TubeGlass::Part::Cork,
                                       TubeGlass::Part::Outline};
    const TubeShape& shape = TubeShape::Of(TubeModel::Ordinary);
    Node& tube = world.Root().AddChild();
    Ref<Skeleton> skeleton;
    std::vector<Ref<TubeGlass>> kept;
};

TEST_F(TubeGlassKept, FollowsTheTiltTheMirrorTheCorkAndItsLook) {
    const Drawn upright = Draw(kept[1]);
    ExpectAsNew("upright");

    skeleton->Play(rig::PourClip(4, 2));
    skeleton->Seek(rig::kPourStart);
    ExpectAsNew("tilted");
    EXPECT_FALSE(Draw(kept[1]) == upright);

    tube.SetScale(Vec3(-1, 1, 1));
    ExpectAsNew("mirrored");
    tube.SetScale(Vec3(1));
    skeleton->Stop();
    EXPECT_TRUE(Draw(kept[1]) == upright);

    // The cork falls in and fades in as it does.
    skeleton->Play(rig::kCloseTube);
    for (const float time : {0.2f, 0.3f, 0.45f, 1.5f}) {
        skeleton->Seek(time);
        ExpectAsNew(fmt::format("corking at {}", time));
    }
    for (const Ref<TubeGlass>& glass : kept) glass->isCorked = true;
    ExpectAsNew("corked");
    const Drawn cork = Draw(kept[2]);
    for (const Ref<TubeGlass>& glass : kept) glass->isCap = true;
    ExpectAsNew("capped");
    EXPECT_FALSE(Draw(kept[2]) == cork);
    const Drawn white = Draw(kept[2]);
    for (const Ref<TubeGlass>& glass : kept) glass->capColor = Color::Hex(0x2467F5);
    ExpectAsNew("capped in blue");
    EXPECT_FALSE(Draw(kept[2]) == white);
}

}  // namespace
}  // namespace Kavri
