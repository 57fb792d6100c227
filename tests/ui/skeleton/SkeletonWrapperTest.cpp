/*
 * Checks the wrappers that play skeleton clips by name and keep callbacks for them. Doors supplies
 * two clips of half a second, and Add puts a skeleton and the wrapper under test on one node. The
 * order of the words in `heard` shows which callbacks ran.
 */
#include "support/LogCapture.h"
#include "support/Stage.h"
#include "ui/skeleton/SkeletonAnimOT.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

using namespace engine;
using namespace Kavri;

namespace {

class SkeletonWrapperTest : public Stage {
protected:
    static std::shared_ptr<SkeletonData> Doors() {
        auto data = std::make_shared<SkeletonData>();
        data->AddClip(Clip("in").Lasting(0.5f).Event("knock", 0.1f));
        data->AddClip(Clip("out").Lasting(0.5f));
        return data;
    }

    template <class Wrapper>
    Wrapper& Add() {
        return *Group(Layout().With<Skeleton>(Doors())).With<Wrapper>().Spawn(canvas).template Get<Wrapper>();
    }
};

TEST_F(SkeletonWrapperTest, CallbacksBelongToTheNameAndTheLastOneHolds) {
    auto& anim = Add<SkeletonAnimOT>();
    anim.SetAnimation("out", false, Note("silenced"));
    anim.SetAnimation("out");
    Wait(1);

    anim.SetAnimation("in", false, [&, word = std::string("in, once and no more ")] {
        // The callback drops itself while it runs and still reads `word` afterwards, so the
        // wrapper has to keep the callable alive until it returns.
        anim.AddCallBack("in", nullptr);
        anim.SetAnimation("out", true, Note("loop"), Note("start"));
        heard += word;
    });
    // "in" ends at 0.5 and the loop of "out" at 1.0 and 1.5. The next end, at 2.0, falls outside
    // the wait, hence two loops.
    Wait(1.7);
    EXPECT_EQ(heard, "in, once and no more start loop loop ");
}

TEST_F(SkeletonWrapperTest, OnlyTheWorldsWrapperForgetsWhenHidden) {
    Add<SkeletonAnimOT>().SetAnimation("out", false, Note("ui"));
    Add<SkeletonAnimationWorldOT>().SetAnimation("out", false, Note("world"));
    // Hidden before the clips end: the UI wrapper still calls back, the world's one does not.
    canvas.SetActive(false);
    canvas.SetActive(true);
    Wait(1);
    EXPECT_EQ(heard, "ui ");
}

TEST_F(SkeletonWrapperTest, ListenersOutliveAChangeOfData) {
    auto& anim = Add<SkeletonAnimOT>();
    anim.onEventAction.Subscribe(canvas, Note("event"));
    anim.AddCallBack("in", Note("done"));
    anim.SetSkeletonDataAsset(Doors());
    // Played through the control, not the wrapper, so what is heard comes from the listeners added
    // before the data changed.
    anim.thisSkeletonControl()->Play("in");
    Wait(1);
    EXPECT_EQ(heard, "event done ");
}

TEST_F(SkeletonWrapperTest, WithoutASkeletonItOnlySaysSo) {
    const LogCapture log(LogLevel::Info);
    canvas.Add<SkeletonAnimOT>().SetAnimation("in");
    EXPECT_TRUE(log.Contains("null skeleton"));
}

}  // namespace
