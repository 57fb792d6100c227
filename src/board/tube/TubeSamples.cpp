// Every kind of tube, and pours that repeat, to be looked at without a level.
#include <memory>

#include "board/level/BottleData.h"
#include "board/liquid/WaterSteam.h"
#include "board/tube/Bottle.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/gallery/Gallery.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

// The stage node is scaled by this, so one unit of a tube's position spans 192 canvas units at
// scale 1, and about 119 at the 0.62 that ShowGiants uses.
constexpr float kCanvasPerWorld = 192;

/// A tube's record, from the colour of each layer, bottom first; 0 leaves a slot empty.
std::shared_ptr<BottleData> Record(std::vector<int> colours, int capacity = 4) {
    auto data = std::make_shared<BottleData>();
    // The loop runs over the capacity, not over the colours, so C has exactly `capacity` slots:
    // Record({5, 6, 7}) gives three filled slots and an empty one on top. Colours beyond the
    // capacity are dropped.
    for (int i = 0; i < capacity; ++i) {
        WaterData& slot = data->C.emplace_back();
        // std::ssize is signed, which keeps the comparison with the int index free of sign
        // conversion.
        if (i < std::ssize(colours) && colours[static_cast<size_t>(i)] > 0) {
            slot.BIM = std::make_shared<ColorData>();
            slot.BIM->CI = colours[static_cast<size_t>(i)];
        }
    }
    return data;
}

// The layers share one colour and lie at the bottom: Long(13, 6, 10) has six slots of colour 13
// under four empty ones. `layers` is cast to an unsigned size, so it must not be negative.
std::shared_ptr<BottleData> Long(int colour, int layers, int capacity) {
    auto data = Record(std::vector<int>(static_cast<size_t>(layers), colour), capacity);
    data->isLongBottle = true;
    return data;
}

// Filled like a long tube, with a shape id besides. Zero layers is valid and gives an empty tube
// of the full capacity, which ShowFloors relies on.
std::shared_ptr<BottleData> Giant(int shape, int colour, int layers, int capacity) {
    auto data = Record(std::vector<int>(static_cast<size_t>(layers), colour), capacity);
    data->isBigBottle = true;
    data->bigBottleShapeId = shape;
    return data;
}

/// Colour ids 1 to 14 are the palette in order, as a level with every colour would map them.
void PaintPalette() {
    auto& game = IDataExt::Game();
    const GameConfig& config = IDataExt::Config();
    for (size_t i = 0; i < config.listColor.size(); ++i) {
        // Ids start at 1 because Record reads 0 as an empty slot.
        const int id = static_cast<int>(i) + 1;
        // The other lists may be shorter than listColor. A missing top colour falls back to the
        // main colour of the same id, a missing highlight or bubble colour to white.
        const auto pick = [i](const std::vector<Color>& list, Color fallback) {
            return i < list.size() ? list[i] : fallback;
        };
        game.dictColor[id] = config.listColor[i];
        game.dictTopColor[id] = pick(config.listTopColor, config.listColor[i]);
        game.dictHighLightColor[id] = pick(config.listHighLightColor, kWhite);
        game.dictBobbleColor[id] = pick(config.listBobbleColor, kWhite);
    }
}

/// The board of a sample: world units, on the gallery's night sky.
class TubeStage : public Component {
public:
    // Spawns a tube under the stage and sets it up with its record. Ids count up from 1 in the
    // order of the calls, and the set-up functions given to Loop repeat those same ids when they
    // call Init again.
    Ref<Bottle> Add(TubeModel model, std::shared_ptr<BottleData> data, Vec2 at) {
        Ref<Bottle> bottle;
        Make<Bottle>(model).Bind(bottle).Spawn(GetNode());
        // Placed in the stage's units, which its scale may shrink.
        const Vec2 world = GetNode().ToWorld() * at;
        bottle->Init(std::move(data), Vec3(world, 0), ++m_Count, {});
        bottle->SetPos(world.x, world.y);
        return bottle;
    }

    /// What the level does for a pour, in its order.
    static void Pour(const Ref<Bottle>& from, const Ref<Bottle>& to, int layers, bool isLeft) {
        // Both tubes may have gone by the time a lifted tube gets here, and an empty one has
        // nothing to pour.
        if (!from || !to || from->IsEmpty()) return;
        const bool isTap = IDataExt::Game().specialGameplay == SpecialGameplay::Tap;
        // Read before RemoveColor changes the source tube. Tap mode takes the colour from the
        // other end of the tube's contents.
        const int colour = isTap ? from->FirstColor() : from->LastColor();
        // This and isCutIn describe the target before this pour touches it. Read after isWaterUp
        // is set below, every pour would count as one that cuts in on another.
        const int lastNumClr = to->isWaterUp ? to->currentNumClrUp() : 0;
        const bool isCutIn = to->isWaterUp;
        from->RemoveColor(layers, true, isLeft, to);
        from->isMoving = true;
        const Ref<WaterSteam> stream = to->FreeStream();
        // The stream is claimed at once, although its water starts only after the delay below.
        stream->isAssigned = true;
        // In Tap mode the stream follows the tap's node if the tube has one, otherwise the bone of
        // the source tube.
        stream->posFollow = isTap && from->animTap ? Ref<Node>(from->animTap->GetNode()) : from->boneFollowStream;
        from->waterStreamBottleIn = stream;
        to->AddColor(colour, layers, true);
        to->isWaterUp = true;
        to->SetupWaterUp(isCutIn, layers);
        // The refs are held by value and tested again, since either may be gone when the delay
        // ends. ColorCount is read only then, so it includes layers that other pours have added
        // meanwhile, while lastNumClr and isCutIn keep their values from the start of this pour.
        TweenControl::DelayCall(
            to, from->TimeToWaterPour(layers), [to, stream, colour, layers, isLeft, lastNumClr, isCutIn] {
                if (!to || !stream) return;
                stream->isFollow = true;
                stream->ActiveAndStartPour(isLeft, colour, to->ColorCount(), layers, to->m_MaxColor, lastNumClr,
                                           to->isGiantBottle, to->isMultiFloor, to->GetNumWaterToFullTube(),
                                           to->GetFirstFloorMaxCapacity());
                to->ActiveWaterStream(colour, layers, isLeft, false, isCutIn, false, true);
            });
    }

    /// Lifts the tube, and pours once it is up.
    static void LiftAndPour(const Ref<Bottle>& from, const Ref<Bottle>& to, int layers, bool isLeft) {
        // Only the source is needed for the lift; Pour tests both tubes when the lift has
        // finished.
        if (!from) return;
        from->OnMoveUp([from, to, layers, isLeft] { Pour(from, to, layers, isLeft); });
    }

    /// Sets the tubes up again and runs the pours, over and over.
    void Loop(std::function<void()> setUp, std::vector<std::pair<float, Action>> steps, float period) {
        // Run reads these members between its waits, so they are stored before it starts. Call
        // this once per stage: replacing m_Steps under a running routine would invalidate the loop
        // that walks it.
        m_SetUp = std::move(setUp);
        m_Steps = std::move(steps);
        m_Period = period;
        StartRoutine(Run());
    }

    SpecialGameplay mode = SpecialGameplay::None;

private:
    // Step times count from the set-up, not from the step before, so each wait is a difference.
    // Steps at 0.2 and 3.0 with a period of 6 wait 0.2, 2.8 and 3.0 seconds. Steps must be sorted
    // by time, and the period must not be shorter than the last of them.
    Routine Run() {
        for (;;) {
            m_SetUp();
            float at = 0;
            for (const auto& [time, step] : m_Steps) {
                co_await Seconds(time - at);
                at = time;
                step();
            }
            co_await Seconds(m_Period - at);
        }
    }

    // The game state outlives the stage, so the flags that samples switch on are put back here.
    // The mini tube flags are not among them because ShowKinds restores those itself.
    void OnDestroy() override {
        IDataExt::Game().specialGameplay = SpecialGameplay::None;
        IDataExt::Game().isHaveFakeTube = false;
    }

    int m_Count = 0;
    std::function<void()> m_SetUp;
    std::vector<std::pair<float, Action>> m_Steps;
    float m_Period = 0;
};

// The palette is written before any tube exists, and the bound ref is used by callers as soon as
// this returns. Samples set their game flags after this call; a stage destroyed later than that
// would reset them in OnDestroy.
Ref<TubeStage> Stage(float scale = 1) {
    PaintPalette();
    Ref<TubeStage> stage;
    Gallery::Exhibit(Layout("Tubes").Scale(kCanvasPerWorld * scale).With<TubeStage>().Bind(stage));
    return stage;
}

void ShowKinds(bool isFake) {
    const Ref<TubeStage> stage = Stage();
    IDataExt::Game().isHaveFakeTube = isFake;
    stage->Add(TubeModel::Ordinary, Record({1, 2, 3, 4}), {-2.1f, 3.6f});
    auto hidden = Record({5, 6, 7});
    // C starts at the bottom, so the two lowest layers are hidden and the top one, colour 7, stays
    // visible. BIM exists here because Record creates it for every colour above 0.
    hidden->C[0].BIM->Id = ColorData::kHidden;
    hidden->C[1].BIM->Id = ColorData::kHidden;
    stage->Add(TubeModel::Ordinary, hidden, {-0.7f, 3.6f});
    stage->Add(TubeModel::Ordinary, Record({8}), {0.7f, 3.6f});
    auto& game = IDataExt::Game();
    // The mini tube flags are on for the next Add only. They are saved and restored so that the
    // other tubes of the sample, and whatever runs later, see the former values.
    const bool hadMini = game.isHaveMiniTube;
    const int miniVersion = game.miniTubeVer;
    game.isHaveMiniTube = true;
    game.miniTubeVer = 1;
    auto mini = Record({});
    mini->hasVideo = true;
    stage->Add(TubeModel::Ordinary, mini, {2.1f, 3.6f});
    game.isHaveMiniTube = hadMini;
    game.miniTubeVer = miniVersion;
    // A tube with a single slot, whose special entry carries two more colours, 10 and 11.
    auto spawn = Record({9}, 1);
    spawn->OBIM.push_back({.Id = BottleSpecial::kSpawn, .NC = {10, 11}});
    stage->Add(TubeModel::Tiny, spawn, {-2.1f, 1.5f});
    const Ref<Bottle> done = stage->Add(TubeModel::Ordinary, Record({12, 12, 12}), {-0.7f, 0.6f});
    stage->Add(TubeModel::Long10, Long(13, 6, 10), {0.7f, 1.2f});
    stage->Add(TubeModel::Long16, Long(14, 11, 16), {2.1f, 1.5f});
    stage->Add(TubeModel::Long20, Long(2, 20, 20), {-2.1f, -0.85f});
    // Poured once and without a lift: the one layer joins the three of the same colour in `done`,
    // which fills its four slots.
    TubeStage::Pour(stage->Add(TubeModel::Ordinary, Record({12}), {0.7f, -2.2f}), done, 1, true);
}

void ShowGiants() {
    // The smaller scale makes room for the large tubes: a height of 7.2 lies about 857 canvas
    // units up instead of 1382.
    const Ref<TubeStage> stage = Stage(0.62f);
    stage->Add(TubeModel::Flask, Giant(1, 1, 7, 12), {-2.1f, 7.2f});
    stage->Add(TubeModel::Heart, Giant(2, 7, 9, 12), {2.0f, 7.2f});
    stage->Add(TubeModel::Aquarium, Giant(3, 8, 10, 16), {-2.2f, 1.8f});
    stage->Add(TubeModel::ThreeFloors, Giant(3, 3, 9, 16), {2.2f, 2.0f});
    stage->Add(TubeModel::TwoFloors, Giant(4, 4, 6, 12), {0, -3.4f});
}

/// One tube pours into another and back, to one side and then the other.
void ShowPourBackAndForth(const std::vector<int>& first, const std::vector<int>& second, int layers) {
    const Ref<TubeStage> stage = Stage(1.4f);
    const Ref<Bottle> left = stage->Add(TubeModel::Ordinary, Record(first), {-1, 1.5f});
    const Ref<Bottle> right = stage->Add(TubeModel::Ordinary, Record(second), {1, 1.5f});
    stage->Loop(
        [left, right, first, second] {
            // Pours change what the tubes hold, so each round starts from new records. P passes
            // each tube its own current position.
            left->Init(Record(first), left->P, 1, {});
            right->Init(Record(second), right->P, 2, {});
        },
        {{0.2f, [left, right, layers] { TubeStage::LiftAndPour(left, right, layers, false); }},
         {3.0f, [left, right, layers] { TubeStage::LiftAndPour(right, left, layers, true); }}},
        6);
}

/// A full tube pours all it has, to the right and then, from the other side, to the left.
void ShowPourAll(int colour) {
    const Ref<TubeStage> stage = Stage(1.4f);
    const Ref<Bottle> left = stage->Add(TubeModel::Ordinary, Record({}), {-1, 1.5f});
    const Ref<Bottle> right = stage->Add(TubeModel::Ordinary, Record({}), {1, 1.5f});
    // Shared, because the set-up and the step are separate closures that must see the same count;
    // an int captured by value would give each its own.
    auto turn = std::make_shared<int>(0);
    const std::vector<int> full(4, colour);
    stage->Loop(
        [left, right, full, turn] {
            // The set-up runs before the step, so the first round has turn 1, which is odd, and
            // starts with the left tube full.
            const bool isFromLeft = ++*turn % 2 == 1;
            left->Init(Record(isFromLeft ? full : std::vector<int>{}), left->P, 1, {});
            right->Init(Record(isFromLeft ? std::vector<int>{} : full), right->P, 2, {});
        },
        {{0.2f,
          [left, right, turn] {
              // Must use the same parity as the set-up, or the empty tube would be lifted and Pour
              // would return without doing anything.
              if (*turn % 2 == 1) {
                  TubeStage::LiftAndPour(left, right, 4, false);
              } else {
                  TubeStage::LiftAndPour(right, left, 4, true);
              }
          }}},
        4);
}

void ShowPourTwice() {
    const Ref<TubeStage> stage = Stage(1.2f);
    const Ref<Bottle> a = stage->Add(TubeModel::Ordinary, Record({3, 6, 6}), {-1.6f, 2});
    const Ref<Bottle> b = stage->Add(TubeModel::Ordinary, Record({6}), {0, 2});
    const Ref<Bottle> c = stage->Add(TubeModel::Ordinary, Record({2, 6}), {1.6f, 2});
    // The second pour starts 0.55 seconds after the first and goes into the same tube. If its
    // isWaterUp is still set by then, Pour treats the second as a cut-in. The middle tube ends
    // full: 1 + 2 + 1 layers.
    stage->Loop(
        [a, b, c] {
            a->Init(Record({3, 6, 6}), a->P, 1, {});
            b->Init(Record({6}), b->P, 2, {});
            c->Init(Record({2, 6}), c->P, 3, {});
        },
        {{0.2f, [a, b] { TubeStage::LiftAndPour(a, b, 2, false); }},
         {0.75f, [b, c] { TubeStage::LiftAndPour(c, b, 1, true); }}},
        4.5f);
}

void ShowTap() {
    const Ref<TubeStage> stage = Stage(1.4f);
    // Set before the tubes are added and before the loop starts, as Pour reads it for each pour.
    IDataExt::Game().specialGameplay = SpecialGameplay::Tap;
    // The two layers of colour 8 lie beneath a 4, and match the 8 in the other tube.
    const Ref<Bottle> left = stage->Add(TubeModel::Ordinary, Record({8, 8, 4}), {-1, 0.5f});
    const Ref<Bottle> right = stage->Add(TubeModel::Ordinary, Record({8}), {1, 0.5f});
    stage->Loop(
        [left, right] {
            left->Init(Record({8, 8, 4}), left->P, 1, {});
            right->Init(Record({8}), right->P, 2, {});
        },
        {{0.2f, [left, right] { TubeStage::LiftAndPour(left, right, 2, false); }}}, 4);
}

void ShowFloors() {
    const Ref<TubeStage> stage = Stage(0.9f);
    // Starts empty with eight slots. Two pours of three layers bring it to six, the second one 2.4
    // seconds after the first.
    const Ref<Bottle> giant = stage->Add(TubeModel::TwoFloors, Giant(4, 4, 0, 8), {0.6f, -0.6f});
    const Ref<Bottle> a = stage->Add(TubeModel::Ordinary, Record({4, 4, 4}), {-2.2f, 3.4f});
    const Ref<Bottle> b = stage->Add(TubeModel::Ordinary, Record({4, 4, 4}), {-0.9f, 3.4f});
    stage->Loop(
        [giant, a, b] {
            giant->Init(Giant(4, 4, 0, 8), giant->P, 1, {});
            a->Init(Record({4, 4, 4}), a->P, 2, {});
            b->Init(Record({4, 4, 4}), b->P, 3, {});
        },
        {{0.2f, [a, giant] { TubeStage::LiftAndPour(a, giant, 3, false); }},
         {2.6f, [b, giant] { TubeStage::LiftAndPour(b, giant, 3, false); }}},
        7);
}

/// Ordinary tubes filling a long tube and a giant one.
void ShowPourIntoLarge() {
    const Ref<TubeStage> stage = Stage(0.9f);
    const Ref<Bottle> tall = stage->Add(TubeModel::Long10, Long(13, 4, 10), {-1.6f, 0.6f});
    const Ref<Bottle> flask = stage->Add(TubeModel::Flask, Giant(1, 7, 2, 8), {1.4f, 0.4f});
    const Ref<Bottle> a = stage->Add(TubeModel::Ordinary, Record({13, 13, 13}), {-2.4f, 4.4f});
    const Ref<Bottle> b = stage->Add(TubeModel::Ordinary, Record({7, 7, 7, 7}), {0.2f, 4.4f});
    // The pours overlap, but each has its own target: the long tube goes from 4 to 7 of 10 layers,
    // the flask from 2 to 6 of 8.
    stage->Loop(
        [tall, flask, a, b] {
            tall->Init(Long(13, 4, 10), tall->P, 1, {});
            flask->Init(Giant(1, 7, 2, 8), flask->P, 2, {});
            a->Init(Record({13, 13, 13}), a->P, 3, {});
            b->Init(Record({7, 7, 7, 7}), b->P, 4, {});
        },
        {{0.2f, [a, tall] { TubeStage::LiftAndPour(a, tall, 3, false); }},
         {0.6f, [b, flask] { TubeStage::LiftAndPour(b, flask, 4, true); }}},
        5);
}

}  // namespace

// Registers the samples without building anything: a stage is made only when an entry's function
// is called. Functions that take arguments are wrapped in lambdas that fix them.
void AddTubeSamples(Samples& samples) {
    samples.push_back({"Bottle.Kinds", Stage::Home, [] { ShowKinds(false); }, {}, 2.5f});
    samples.push_back({"Bottle.KindsStill", Stage::Home, [] { ShowKinds(true); }, {}, 2.5f});
    samples.push_back({"Bottle.Giants", Stage::Home, ShowGiants, {}, 1});
    samples.push_back({"Bottle.Pour", Stage::Home, [] { ShowPourBackAndForth({1, 2, 3}, {3}, 1); }, {}, 0.1f});
    samples.push_back({"Bottle.Pour4", Stage::Home, [] { ShowPourAll(5); }, {}, 0.1f});
    samples.push_back({"Bottle.PourTwice", Stage::Home, ShowPourTwice, {}, 0.1f});
    samples.push_back({"Bottle.PourTap", Stage::Home, ShowTap, {}, 0.1f});
    samples.push_back({"Bottle.Floors", Stage::Home, ShowFloors, {}, 0.1f});
    samples.push_back({"Bottle.PourLarge", Stage::Home, ShowPourIntoLarge, {}, 0.1f});
}

}  // namespace Kavri
