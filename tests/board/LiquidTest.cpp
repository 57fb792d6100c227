/*
 * Checks the shape of the liquid in a tube and the timing of the clips that pours rely on. A
 * LiquidState holds bands of colour, each with an area, and the direction that is up;
 * LiquidMesh::Update fits it into a vessel and yields patches and a surface level. Amounts are
 * areas, with one layer of an ordinary tube being LayerArea(4), so the tests can add up the
 * patches and compare. The later tests cover the skeletons' clips and events, the rising column,
 * the choice of tube model and the path of the flow pipe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "board/level/BottleData.h"
#include "board/liquid/LiquidMesh.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/TubeShape.h"
#include "board/liquid/WaterFlowPipe.h"
#include "board/liquid/WaterUpController.h"
#include "core/record/RecordFixture.h"

namespace Kavri {
namespace {

using engine::SkeletonData;

// The liquid is worked out in the tube's own frame, so a tube leaning clockwise sees up turn the
// other way. At 30 degrees up is about (-0.5, 0.87), and at 90 it is (-1, 0).
Vec2 UpAfterTilt(float degreesClockwise) {
    return {-std::sin(Radians(degreesClockwise)), std::cos(Radians(degreesClockwise))};
}

/// Of the patches drawn first: those of the top band, which reach from the floor to the surface.
float TopBandArea(const LiquidMesh& mesh, size_t pieces) {
    // Patches after these lie over the same liquid and would count it twice. The size is tested as
    // well, since a mesh may have fewer patches than the vessel has pieces.
    float area = 0;
    for (size_t i = 0; i < pieces && i < mesh.Patches().size(); ++i) area += PolygonArea(mesh.Patches()[i].corners);
    return area;
}

const Color kRed = Color::Hex(0xF0323C);
const Color kBlue = Color::Hex(0x2467F5);

TEST(Liquid, KeepsItsAmountAndStaysLevelWhileTheTubeLeans) {
    const Chamber& chamber = TubeShape::Of(TubeModel::Ordinary).Main();
    const float layer = chamber.LayerArea(4);
    for (const float layers : {0.5f, 1.0f, 2.5f, 4.0f}) {
        // At 100 degrees the tube leans past the horizontal, so its mouth points slightly
        // downwards.
        for (const float tilt : {0.0f, 20.0f, 45.0f, 80.0f, 100.0f}) {
            LiquidState state;
            state.up = UpAfterTilt(tilt);
            state.spills = true;
            state.hasSurface = false;
            state.Add(layers * layer, {kRed, kRed, kRed});
            LiquidMesh mesh;
            // The last argument is the size of a pixel. At 0 the pieces get no overlap, which the
            // sum of areas below depends on.
            mesh.Update(chamber.vessel, state, 0);
            // A leaning tube may hold less than was put in, and with spills set the mesh keeps
            // only what fits.
            const float held = std::min(layers * layer, chamber.vessel.Holds(state.up));
            EXPECT_NEAR(mesh.Amount(), held, 1e-4f) << layers << " layers at " << tilt;
            // Without overlaps the top band's pieces tile the liquid exactly.
            EXPECT_NEAR(TopBandArea(mesh, chamber.vessel.Pieces().size()), held, 2e-3f) << layers << " at " << tilt;
            for (const auto& patch : mesh.Patches()) {
                for (const Vec2 corner : patch.corners) {
                    // The dot product with up is a corner's height as the world sees it, whichever
                    // way the tube leans.
                    EXPECT_LE(glm::dot(corner, state.up), mesh.SurfaceLevel() + 1e-4f) << layers << " at " << tilt;
                }
            }
        }
    }
}

TEST(Liquid, RunsOverTheLipOnlyOnceItLeansFarEnough) {
    const TubeShape& shape = TubeShape::Of(TubeModel::Ordinary);
    const Vessel& vessel = shape.Main().vessel;
    const float full = 4 * shape.Main().LayerArea(4);
    // Upright, the tube must hold all four layers, or a full one would spill while standing still.
    EXPECT_GE(vessel.Holds({0, 1}), full);
    // Each pour starts where the tube can just hold what it has.
    for (int layers = 1; layers <= 4; ++layers) {
        // The tilt is given in degrees clockwise and is where the tube's limit equals the layers
        // in it.
        const float tilt = rig::TiltHolding(shape, 4, static_cast<float>(layers));
        EXPECT_NEAR(vessel.Holds(UpAfterTilt(tilt)), layers * shape.Main().LayerArea(4), 1e-3f);
        // Three degrees to either side the limit must differ, larger before and smaller after, so
        // the tilt marks a real crossing and not a flat stretch.
        EXPECT_GT(vessel.Holds(UpAfterTilt(tilt - 3)), vessel.Holds(UpAfterTilt(tilt + 3)));
    }
    // Leaning clockwise lowers the right side of the mouth, so the lip has a positive x.
    EXPECT_EQ(vessel.Lip(UpAfterTilt(60)).x, vessel.MouthHalfWidth());
}

TEST(Liquid, EachBandIsAsLargeAsItsShareWhicheverWayTheTubeLeans) {
    const Chamber& chamber = TubeShape::Of(TubeModel::Ordinary).Main();
    const float layer = chamber.LayerArea(4);
    for (const float tilt : {0.0f, 35.0f, -35.0f}) {
        LiquidState state;
        state.up = UpAfterTilt(tilt);
        state.hasSurface = false;
        // Only the third colour differs from red, so an exact match on kRed leaves the patches
        // drawn in it out of the sum.
        state.Add(layer, {kRed, kRed, kWhite});
        state.Add(2 * layer, {kBlue, kBlue, kWhite});
        LiquidMesh mesh;
        mesh.Update(chamber.vessel, state, 0);
        // The red band's body; its strip of light is laid over it.
        float red = 0;
        for (const auto& patch : mesh.Patches()) {
            if (patch.color == kRed) red += PolygonArea(patch.corners);
        }
        EXPECT_NEAR(red, layer, 2e-3f) << tilt;
    }
}

TEST(Liquid, AColumnDrawsOnlyAboveWhatItStandsOn) {
    const Chamber& chamber = TubeShape::Of(TubeModel::Ordinary).Main();
    const float layer = chamber.LayerArea(4);
    LiquidState state;
    // The column stands on two layers that it does not draw. The first band takes up just that
    // area, which leaves the blue one as the part to be seen.
    state.hidden = 2 * layer;
    state.Add(2 * layer, {});
    state.Add(layer, {kBlue, kBlue, kBlue});
    LiquidMesh mesh;
    mesh.Update(chamber.vessel, state, 0);
    ASSERT_FALSE(mesh.Patches().empty());
    // The level that two layers reach in an upright tube, below which no corner may lie.
    const float floor = chamber.vessel.LevelFor({0, 1}, 2 * layer);
    for (const auto& patch : mesh.Patches()) {
        for (const Vec2 corner : patch.corners) EXPECT_GE(corner.y, floor - 1e-4f);
    }
}

// Compares floats exactly on purpose: both meshes should come from the same calculation, so even a
// tiny difference means that something old was kept. The sizes are compared first, which makes the
// shared index valid for both.
bool SamePatches(const LiquidMesh& a, const LiquidMesh& b) {
    if (a.Patches().size() != b.Patches().size() || a.SurfaceLevel() != b.SurfaceLevel()) return false;
    for (size_t i = 0; i < a.Patches().size(); ++i) {
        const auto& one = a.Patches()[i];
        const auto& other = b.Patches()[i];
        if (one.corners != other.corners || one.color != other.color) return false;
    }
    return true;
}

// A mesh that lives on between updates may reuse earlier work. Each step changes one input,
// updates the kept mesh and compares it with a new mesh given the same input, so a change that the
// kept mesh overlooks shows up under its own name.
TEST(Liquid, AMeshKeptFromUpdateToUpdateIsTheMeshMadeAfresh) {
    const Chamber& chamber = TubeShape::Of(TubeModel::Ordinary).Main();
    const Chamber& flask = TubeShape::Of(TubeModel::Flask).Main();
    const float layer = chamber.LayerArea(4);
    LiquidState two;
    two.Add(layer, {kRed, kRed, kWhite});
    two.Add(layer, {kBlue, kBlue, kWhite});
    struct Step {
        const char* change;
        std::function<void(LiquidState&)> apply;
        // Null stands for the ordinary chamber, so only the step that changes the vessel has to
        // name one.
        const Chamber* in = nullptr;
        float pixel = 0.01f;
    };
    const Step steps[] = {
        {"as it was", [](LiquidState&) {}},
        {"finer pixels", [](LiquidState&) {}, nullptr, 0.005f},
        {"another vessel", [](LiquidState&) {}, &flask},
        {"leaning", [](LiquidState& state) { state.up = UpAfterTilt(30); }},
        {"sloshing", [](LiquidState& state) { state.slosh = 4; }},
        {"a band of another colour", [&](LiquidState& state) { state.bands[1].colors.body = kWhite; }},
        {"a band more",
         [&](LiquidState& state) {
             state.Add(layer, {kRed, kRed, kWhite});
         }},
        {"a band fewer", [](LiquidState& state) { state.count = 1; }},
        {"no surface", [](LiquidState& state) { state.hasSurface = false; }},
        {"a column over it", [&](LiquidState& state) { state.hidden = layer; }},
        {"lit from the right", [](LiquidState& state) { state.lightSide = 1; }},
    };
    LiquidMesh kept;
    kept.Update(chamber.vessel, two, 0.01f);
    for (const Step& step : steps) {
        // Works on a copy, so that the changes of one step do not reach the next.
        LiquidState state = two;
        step.apply(state);
        const Vessel& vessel = (step.in ? *step.in : chamber).vessel;
        kept.Update(vessel, state, step.pixel);
        LiquidMesh fresh;
        fresh.Update(vessel, state, step.pixel);
        EXPECT_TRUE(SamePatches(kept, fresh)) << step.change;
        // Back to where each step starts from.
        kept.Update(chamber.vessel, two, 0.01f);
    }
}

class TubeClips : public RecordFixture {};

TEST_F(TubeClips, EveryPourCarriesItsEventsInOrderAndStartsAtOneTime) {
    // Event times are in the clip's own time; dividing by this speed gives the seconds a player
    // waits.
    const float speed = config.timeScaleAnimBottle();
    for (const auto& [model, capacity] : {std::pair{TubeModel::Ordinary, 4}, {TubeModel::Tiny, 1}}) {
        const auto data = rig::TubeSkeleton(model, capacity);
        // Goes through each pour that leaves fewer layers than it found. Capacity 4 gives ten
        // pairs, from 1-0 to 4-3, and capacity 1 gives only 1-0.
        for (int before = 1; before <= capacity; ++before) {
            for (int after = 0; after < before; ++after) {
                for (const std::string& name : {rig::PourClip(before, after), rig::PourClip(before, -1)}) {
                    // The clip for -1 depends only on the layers before the pour, so it is checked
                    // once for each such number. With 3 before, it is skipped at 0 and 1 after and
                    // checked at 2.
                    if (name == rig::PourClip(before, -1) && before - after != 1) continue;
                    const engine::Clip* clip = data->FindClip(name);
                    // Asserted and not just expected, since the lines below go through the
                    // pointer.
                    ASSERT_NE(clip, nullptr) << name;
                    const auto pour = clip->EventTime(rig::kPourEvent);
                    const auto stop = clip->EventTime(rig::kStopEvent);
                    const auto back = clip->EventTime(rig::kReturnEvent);
                    ASSERT_TRUE(pour && stop && back) << name;
                    // The same start for each pour lets a caller time the stream without knowing
                    // which clip is playing.
                    EXPECT_EQ(*pour, rig::kPourStart) << name;
                    EXPECT_GE(*pour / speed, 0.3f);
                    EXPECT_LE(*pour / speed, 0.55f);
                    // Pour, stop and return must come in this order, and the return no later than
                    // the clip's end, or it would lie beyond what is played.
                    EXPECT_LT(*pour, *stop) << name;
                    EXPECT_LT(*stop, *back) << name;
                    EXPECT_LE(*back, clip->length) << name;
                }
                EXPECT_NE(data->FindClip(fmt::format("ver 2/rot nuoc/{}-{}", before, after)), nullptr);
            }
        }
        // Starts at 0 because an empty tube needs its settle and idle clips as well.
        for (int layers = 0; layers <= capacity; ++layers) {
            EXPECT_NE(data->FindClip(rig::SettleClip(layers)), nullptr) << layers;
            EXPECT_NE(data->FindClip(rig::IdleClip(layers)), nullptr) << layers;
        }
    }
}

TEST_F(TubeClips, EveryTubeHasBothCorksAndTheNewerOneBubbles) {
    for (const TubeModel model :
         {TubeModel::Ordinary, TubeModel::Tiny, TubeModel::Long10, TubeModel::Long16, TubeModel::Long20,
          TubeModel::Flask, TubeModel::Heart, TubeModel::Aquarium, TubeModel::TwoFloors, TubeModel::ThreeFloors}) {
        // Keeps the number of layers at 1 or more in case a shape gives 0 as its capacity.
        const auto data = rig::TubeSkeleton(model, std::max(TubeShape::Of(model).capacity, 1));
        ASSERT_NE(data->FindClip(rig::kCloseTube), nullptr);
        const engine::Clip* newer = data->FindClip(rig::kCloseTube2);
        ASSERT_NE(newer, nullptr);
        EXPECT_TRUE(newer->EventTime(rig::kBubbleEvent));
        EXPECT_NE(data->FindClip("idle"), nullptr);
    }
}

TEST_F(TubeClips, TheStreamTheSurfaceAndTheObstaclesHaveTheClipsThatAreWaitedOn) {
    const auto has = [](const SkeletonData& data, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const engine::Clip* clip = data.FindClip(name);
            // A clip of no length fails just as a missing one does, for a wait on it would be over
            // at once. The message names the skeleton, since several go through this one check.
            EXPECT_TRUE(clip && clip->length > 0) << data.name << " lacks " << name;
        }
    };
    has(*rig::StreamSkeleton(), {"in", "idle", "out"});
    has(*rig::SurfaceSkeleton(), {"idle", "test/do nuoc 1", "test/do nuoc 2_3", "test/do nuoc 4", "song sanh"});
    has(*SkeletonData::Load("bag"), {"open", "close"});
    has(*SkeletonData::Load("ice"), {"cracking"});
    has(*SkeletonData::Load("ice_staged"), {"crack", "crack5"});
    has(*SkeletonData::Load("refiller"), {"animation"});
}

class RisingWater : public RecordFixture {
protected:
    WaterUpController& column = engine::Spawn<WaterUpController>(nullptr, TubeShape::Of(TubeModel::Ordinary).Main());
};

TEST_F(RisingWater, MeasuresLayersAndTakesLongerForMore) {
    column.maxCapacity = 4;
    const float unit = WaterUpController::kLayerUnit;
    // A single layer is measured as one and a half units, while two layers are exactly 2 units.
    EXPECT_FLOAT_EQ(column.CalculateHeightOfWater(1, 4), 1.5f * unit);
    EXPECT_FLOAT_EQ(column.CalculateHeightOfWater(2, 4), 2 * unit);
    EXPECT_EQ(column.CalculateHeightOfWater(0, 4), 0);
    column.isWaterUpPriority = true;
    // With priority set, the extra half for a single layer is dropped.
    EXPECT_FLOAT_EQ(column.CalculateHeightOfWater(1, 4), unit);
    // Nine layers are cut to the capacity, so the height is that of 4.
    EXPECT_FLOAT_EQ(column.CalculateHeightOfWater(9, 4), 4 * unit);

    const float speed = config.timeScaleWaterUp();
    const struct {
        int layers;
        float seconds;
    } rises[] = {{1, 11.0f / 30}, {2, 17.0f / 30}, {3, 0.6f}, {5, 1}};
    // One layer takes about 0.37 s and two about 0.57 s before the division by speed. The rows for
    // 3 and 5 fit 0.2 s a layer.
    for (const auto& [layers, seconds] : rises) {
        EXPECT_FLOAT_EQ(column.CalculateTimeWaterUp(layers, false, 0), seconds / speed) << layers;
    }
    // A pour that cuts in waits for its own stream, less a share of the stream's tail for each layer on the way.
    column.currentNumClrUp = 3;
    // One reading of the clock serves both calls, so the stream's end is exactly 1 s ahead in the
    // first and already reached in the second. With three layers on the way the share is 0.3 s,
    // which adds 1 - 0.3 = 0.7 s to the rise. At 0 s ahead the share would make the wait negative,
    // and the plain rise time is expected instead.
    const auto now = static_cast<float>(engine::Time::Game());
    EXPECT_FLOAT_EQ(column.CalculateTimeWaterUp(3, true, now + 1), 0.6f / speed + 1 - 0.3f);
    EXPECT_FLOAT_EQ(column.CalculateTimeWaterUp(3, true, now), 0.6f / speed);
}

TEST(TubeModel, ComesFromTheRecordsKindAndSize) {
    // The layers are left at their defaults, as only their number matters for the model.
    const auto record = [](bool isLong, bool isBig, int shape, int layers, bool isSpawn = false) {
        BottleData data;
        data.isLongBottle = isLong;
        data.isBigBottle = isBig;
        data.bigBottleShapeId = shape;
        data.C.resize(static_cast<size_t>(layers));
        if (isSpawn) data.OBIM.push_back({.Id = BottleSpecial::kSpawn});
        return data;
    };
    const struct {
        BottleData data;
        int version;
        TubeModel model;
    } cases[] = {
        {record(false, false, 0, 4), 1, TubeModel::Ordinary},    {record(false, false, 0, 1, true), 1, TubeModel::Tiny},
        {record(true, false, 0, 16), 1, TubeModel::Long16},      {record(true, false, 0, 20), 1, TubeModel::Long20},
        {record(true, false, 0, 12), 1, TubeModel::Long10},      {record(false, true, 1, 12), 1, TubeModel::Flask},
        {record(false, true, 2, 12), 1, TubeModel::Heart},       {record(false, true, 3, 16), 1, TubeModel::Aquarium},
        {record(false, true, 3, 16), 2, TubeModel::ThreeFloors}, {record(false, true, 4, 12), 1, TubeModel::TwoFloors},
    };
    // A long tube of 12 layers takes the Long10 model, not the next larger one. Shape 3 is the row
    // where the version decides: the same record is an Aquarium in version 1 and ThreeFloors in
    // version 2.
    for (const auto& [data, version, model] : cases) {
        EXPECT_EQ(TubeModelFor(data, version), model) << data.C.size() << " layers, shape " << data.bigBottleShapeId;
    }
}

TEST(FlowPipe, RoundsItsCornersAndSamplesItsRuns) {
    const Vec2 straight[] = {{0, 0}, {0.1f, 0}};
    // A run of 0.1 sampled every 0.02 has five parts, hence six points with both ends.
    EXPECT_EQ(WaterFlowPipe::GenerateRoundedCornerPath(straight, 0.15f, 0.02f).size(), 6U);

    const Vec2 corner[] = {{0, 0}, {0.2f, 0}, {0.2f, 0.2f}};
    // The cut of 0.08 is two fifths of each 0.2 run, below the 0.15 passed in. The arc therefore
    // starts at (0.12, 0) and ends at (0.2, 0.08).
    const std::vector<Vec2> path = WaterFlowPipe::GenerateRoundedCornerPath(corner, 0.15f, 0.02f);
    // The corner is cut 0.08 from its point, and the arc is 8 points to its exit.
    const auto entry = std::ranges::find_if(path, [](Vec2 p) { return std::abs(p.x - 0.12f) < 1e-5f && p.y == 0; });
    ASSERT_NE(entry, path.end());
    const auto exit = std::ranges::find_if(path, [](Vec2 p) { return std::abs(p.y - 0.08f) < 1e-5f; });
    ASSERT_NE(exit, path.end());
    EXPECT_EQ(exit - entry, 8);
    // The ends are compared exactly, because rounding may move only the corners between them.
    EXPECT_EQ(path.front(), corner[0]);
    EXPECT_EQ(path.back(), corner[2]);
    EXPECT_TRUE(WaterFlowPipe::GenerateRoundedCornerPath({}, 0.15f, 0.02f).empty());
}

}  // namespace
}  // namespace Kavri
