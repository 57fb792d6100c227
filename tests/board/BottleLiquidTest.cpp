/*
 * Plays whole pours between real tubes by stepping the world at 60 frames a second, then looks at
 * what is left: layers, flags, streams and clips. Tubes are built from colour lists through Record
 * and Tube, and Pour stands in for the level, moving the layers in the data first and starting the
 * stream later. The remaining tests cover the timing queries, the lending of streams and the
 * hand-over from the corked body to its still copy.
 */
#include <gtest/gtest.h>

#include "board/level/BottleData.h"
#include "board/liquid/FakeBottle.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/WaterSteam.h"
#include "board/liquid/WaterUpController.h"
#include "board/tube/Bottle.h"
#include "core/motion/TweenControl.h"
#include "core/record/RecordFixture.h"
#include "support/LogCapture.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

// Colours go bottom first. Slots past the end of the list keep a null BIM and count as empty, so
// {1, 2, 2} fills three slots; colours beyond kOrdinaryCapacity are ignored.
std::shared_ptr<BottleData> Record(std::vector<int> colours) {
    auto data = std::make_shared<BottleData>();
    for (int i = 0; i < BottleData::kOrdinaryCapacity; ++i) {
        WaterData& slot = data->C.emplace_back();
        if (i < std::ssize(colours)) {
            slot.BIM = std::make_shared<ColorData>();
            slot.BIM->CI = colours[static_cast<size_t>(i)];
        }
    }
    return data;
}

class BottleLiquid : public RecordFixture {
protected:
    Ref<Bottle> Tube(std::vector<int> colours, float x = 0) {
        Ref<Bottle> bottle;
        Make<Bottle>(TubeModel::Ordinary).Bind(bottle).Spawn(nullptr);
        bottle->Init(Record(std::move(colours)), Vec3(x, 0, 0), ++m_Count, {});
        bottle->SetPos(x, 0);
        return bottle;
    }

    void Wait(double seconds) {
        // Rounds to whole frames, so 4 seconds is 240 steps and a product just under a whole
        // number loses none.
        for (long i = std::lround(seconds * 60); i > 0; --i) world.Step(1 / 60.0);
    }

    /// What the level does for a pour, in its order.
    void Pour(const Ref<Bottle>& from, const Ref<Bottle>& to, int layers) {
        // Read before RemoveColor, which takes this layer off the top.
        const int colour = from->LastColor();
        from->RemoveColor(layers, true, false, to);
        from->isMoving = true;
        const Ref<WaterSteam> stream = to->FreeStream();
        // Marked at once, because FreeStream hands out a stream that is not assigned and a second
        // pour could otherwise get the same one.
        stream->isAssigned = true;
        stream->posFollow = from->boneFollowStream;
        from->waterStreamBottleIn = stream;
        to->AddColor(colour, layers, true);
        to->isWaterUp = true;
        to->SetupWaterUp(false, layers);
        // The layers were added above, so ColorCount() inside the callback already includes those
        // being poured. The captured Refs are copies, as the locals are gone when it runs.
        TweenControl::DelayCall(to, from->TimeToWaterPour(layers), [to, stream, colour, layers] {
            stream->isFollow = true;
            stream->ActiveAndStartPour(false, colour, to->ColorCount(), layers, to->m_MaxColor, 0, false, false,
                                       to->GetNumWaterToFullTube(), to->GetFirstFloorMaxCapacity());
            to->ActiveWaterStream(colour, layers, false, false, false, false, true);
        });
    }

private:
    int m_Count = 0;
};

TEST_F(BottleLiquid, EveryPourLetsLiquidLeaveAtOneTimeAndAMissingClipReadsAsNone) {
    // One layer is left after each of these pours.
    const Ref<Bottle> tube = Tube({1});
    for (int layers = 1; layers <= 3; ++layers) {
        // The same time is expected for one, two and three layers; dividing by the time scale
        // turns clip time into played time.
        EXPECT_FLOAT_EQ(tube->TimeToWaterPour(layers), rig::kPourStart / config.timeScaleAnimBottle()) << layers;
    }
    LogCapture log(base::LogLevel::Warning);
    // Both a missing clip and a missing event give -1, so callers must check for it before using
    // the result as a delay.
    EXPECT_EQ(tube->TimeToEvent("Rot nuoc/RotNuoc9", rig::kPourEvent), -1);
    EXPECT_TRUE(log.Contains("TimeToEvent: animation 'Rot nuoc/RotNuoc9' not found"));
    EXPECT_EQ(tube->TimeToEvent(rig::PourClip(3, -1), "no such event"), -1);
}

TEST_F(BottleLiquid, ATubeWhoseStreamsAreAllLentMakesAnother) {
    const Ref<Bottle> tube = Tube({});
    const Ref<WaterSteam> first = tube->FreeStream();
    first->isAssigned = true;
    const Ref<WaterSteam> second = tube->FreeStream();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(second->currentBottle.Get(), tube.Get());
    EXPECT_EQ(tube->lstWaterStream.size(), 2U);
}

TEST_F(BottleLiquid, APourEndsWithTheLayersMovedTheStreamFreeAndTheTubesAtRest) {
    const Ref<Bottle> from = Tube({1, 2, 2}, -1);
    const Ref<Bottle> to = Tube({2}, 1);
    Pour(from, to, 2);
    Wait(4);
    EXPECT_EQ(from->ColorCount(), 1);
    EXPECT_EQ(to->ColorCount(), 3);
    EXPECT_FALSE(from->isMoving || to->isMoving || to->isWaterUp);
    for (const Ref<WaterSteam>& stream : to->lstWaterStream) EXPECT_FALSE(stream->isAssigned);
    // The pouring tube has to come back exactly to where it started, with no drift from its
    // motion.
    EXPECT_EQ(from->GetNode().Position(), from->startPos());
    EXPECT_EQ(from->skeletonAnim->thisSkeletonControl()->ClipName(), rig::IdleClip(1));
}

TEST_F(BottleLiquid, ACompletedTubeCorksOnceAndTheStillCopyWaitsForTheCork) {
    // The newer cork outlasts the settling of the rise, which once swapped the body out from under it.
    game.isHaveFakeTube = true;
    game.isHaveAnimBottleDoneV2 = true;
    const Ref<Bottle> from = Tube({3}, -1);
    // Three layers of colour 3 plus the one poured fill the tube with a single colour, which
    // completes it.
    const Ref<Bottle> to = Tube({3, 3, 3}, 1);
    Pour(from, to, 1);
    const Ref<Skeleton> body = to->skeletonAnim->thisSkeletonControl();
    int corkFrames = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        world.Step(1 / 60.0);
        // Only frames in which the cork clip is running count; before and after it the body may be
        // hidden.
        if (body->ClipName() != rig::kCloseTube2 || !body->IsPlaying()) continue;
        ++corkFrames;
        ASSERT_TRUE(body->GetNode().IsActiveSelf()) << "the still copy cut the cork short at frame " << frame;
    }
    // Without this the test would pass even if the cork never played, since the loop would then
    // check nothing.
    EXPECT_GT(corkFrames, 10);
    EXPECT_TRUE(to->isDone);
    EXPECT_FALSE(to->isInProgressDone);
    EXPECT_FALSE(body->GetNode().IsActiveSelf()) << "the still copy stands in once the cork is in";
    EXPECT_TRUE(to->fakeBottle->closeTransform->IsActiveSelf()) << "with its cork";
}

}  // namespace
}  // namespace Kavri
