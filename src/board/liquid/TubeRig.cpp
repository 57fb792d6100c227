/*
 * Makes in code the skeletons and clips of the tubes, the water surface, the tap and the stream.
 * For a tube, Build lays out the bone, slots and channels, then adds a clip for each pour, tap
 * pour, settling and rest that its capacity allows. Pour takes its tilts from TiltHolding and its
 * length from PourSeconds, so the lean follows the glass and the amount. The finished data is kept
 * in function statics and handed out as shared const pointers, so later requests get the same
 * object.
 */
#include "board/liquid/TubeRig.h"

#include <cmath>
#include <map>

#include "board/liquid/TubeShape.h"
#include "fmt/format.h"

namespace Kavri::rig {

using namespace base;
using engine::Clip;
using engine::Ease;
using engine::Key;
using engine::SkeletonData;

namespace {

/// Where the lip sits, below the tube's origin, while it pours.
constexpr float kLipDrop = 0.05f;
/// A tube that pours out everything leans this far at most.
constexpr float kSteepest = 118;
/// Between the stream's end and the flight home.
constexpr float kReturnDelay = 0.12f;
/// How long the tube takes to stand up again after "return": a little less than the flight home.
constexpr float kStandUp = 0.42f;
// Seconds into a closing clip when the cork is seated; the squash, the swing, the bubbles and the
// clip's length are all timed from it.
constexpr float kCorkDrop = 0.42f;

// The world's up as the turned tube sees it: at 90 degrees clockwise it is (-1, 0), the tube's
// left side.
Vec2 UpWhenTilted(float degreesClockwise) {
    return {-std::sin(Radians(degreesClockwise)), std::cos(Radians(degreesClockwise))};
}

/// The move that puts the lip at its pouring place for a tilt.
Vec2 PourOffset(float lipHalfWidth, float degreesClockwise) {
    const float c = std::cos(Radians(degreesClockwise));
    const float s = std::sin(Radians(degreesClockwise));
    // A lip at (h, 0) turned clockwise lands at (h * c, -h * s). Taking that from the fixed point
    // (kLipReachX, -kLipDrop) leaves the move, so the lip stays on that point at whatever tilt.
    return {kLipReachX - lipHalfWidth * c, -kLipDrop + lipHalfWidth * s};
}

/// A swing that dies away, starting at `from`.
std::vector<Key> Swing(float from, float amplitude, float period, int swings) {
    std::vector<Key> keys{{from, 0}};
    float size = amplitude;
    for (int i = 0; i < swings; ++i) {
        keys.push_back({from + period * (static_cast<float>(i) + 0.5f), size, Ease::InOutSine});
        // The sign flips and the size shrinks each time. Swing(0, 5, 0.26f, 4) peaks at 5, -2.75,
        // 1.51 and -0.83, at 0.13, 0.39, 0.65 and 0.91, and rests at 1.17. Neighbouring peaks are
        // one `period` apart, so a full there and back takes two.
        size *= -0.55f;
    }
    keys.push_back({from + period * (static_cast<float>(swings) + 0.5f), 0, Ease::InOutSine});
    return keys;
}

/// Layers up to `layers` full, the rest empty, throughout.
void HoldFills(Clip& clip, int capacity, int layers) {
    for (int w = 1; w <= capacity; ++w) clip.Keys(FillChannel(w), {{0, w <= layers ? 1.0f : 0.0f}});
}

// Needs before > after, because the layers' shares of the time are divided by the difference; the
// loops in Build keep to this. The tube leans until its liquid reaches the lip at kPourStart,
// leans on while it runs, and is upright again at the clip's end.
Clip Pour(const TubeShape& shape, int capacity, int before, int after) {
    Clip clip(PourClip(before, after));
    const float start = TiltHolding(shape, capacity, static_cast<float>(before));
    // A tube that empties has no layer left to aim for, so it leans to where 0.03 of a layer would
    // stay, plus 6 degrees. If that tilt were 115, the sum of 121 would be cut to 118.
    const float end = after > 0 ? TiltHolding(shape, capacity, static_cast<float>(after))
                                : std::min(kSteepest, TiltHolding(shape, capacity, 0.03f) + 6);
    const float stop = kPourStart + PourSeconds(before - after);
    const float back = stop + kReturnDelay;
    const float upright = back + kStandUp;
    const float lip = shape.MouthHalfWidth();

    // The tilts are counted clockwise and the bone turns the other way, hence the minus signs.
    clip.Keys(
        "tube.rotate",
        {{0, 0}, {kPourStart, -start, Ease::InOutSine}, {stop, -end, Ease::InSine}, {upright, 0, Ease::InOutSine}});
    // The lip would drift between keys as the tilt turns it, so the move is keyed more densely while liquid runs.
    std::vector<Key> move{{0, Vec2(0)}};
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // This must use the same ease as the rotation's key at `stop`; otherwise the offset would
        // belong to another tilt than the one shown, and the lip would wander.
        const float tilt = Lerp(start, end, Evaluate(Ease::InSine, t));
        // The first key shares the rotation's ease for the lift. The later ones are linear because
        // the curve is already in their sampled values.
        move.push_back({Lerp(kPourStart, stop, t), PourOffset(lip, tilt), i == 0 ? Ease::InOutSine : Ease::Linear});
    }
    move.push_back({upright, Vec2(0), Ease::InOutSine});
    clip.Keys("tube.move", std::move(move));

    // The top layer runs out first, each in its share of the time.
    const int poured = before - after;
    for (int w = 1; w <= capacity; ++w) {
        if (w <= after || w > before) {
            clip.Keys(FillChannel(w), {{0, w <= after ? 1.0f : 0.0f}});
            continue;
        }
        // With before 4 and after 2 the run lasts 0.71 seconds: layer 4 drains in the first 0.355
        // and layer 3 in the rest. One layer's `to` is the next one's `from`, so there is no gap
        // between them.
        const float from = Lerp(kPourStart, stop, static_cast<float>(before - w) / static_cast<float>(poured));
        const float to = Lerp(kPourStart, stop, static_cast<float>(before - w + 1) / static_cast<float>(poured));
        clip.Keys(FillChannel(w), {{from, 1}, {to, 0}});
    }

    std::vector<Key> slosh{{0, 0},
                           {0.22f, -6, Ease::InOutSine},
                           {kPourStart, 2.5f, Ease::InOutSine},
                           {kPourStart + 0.2f, 0, Ease::InOutSine}};
    // The swing dies away by the time the tube stands upright again, since landing puts it at rest.
    for (const Key& key : Swing(stop, 5, (upright - stop) / 2.5f, 2)) {
        // The last key of a two-swing Swing comes 2.5 periods after its start, which is why the
        // period is the remaining time divided by 2.5: it ends exactly at `upright`. The test
        // keeps the key times rising where the two lists join.
        if (key.time > slosh.back().time) slosh.push_back(key);
    }
    clip.Keys(kSlosh, std::move(slosh));
    // The return event comes 0.12 after the stop event, when the tube is already turning upright,
    // and leaves kStandUp for the rest of that turn.
    clip.Event(kPourEvent, kPourStart).Event(kStopEvent, stop).Event(kReturnEvent, back).Lasting(upright);
    // From whatever swing the lift left, which holds the same layers.
    clip.mix = 0.15f;
    return clip;
}

/// Tap mode: the tube stands, and its lowest layers run out of the tap at its foot.
Clip TapPour(int capacity, int before, int after) {
    Clip clip(fmt::format("ver 2/rot nuoc/{}-{}", before, after));
    const int poured = before - after;
    const float seconds = 0.25f + 0.2f * static_cast<float>(poured);
    for (int w = 1; w <= capacity; ++w) {
        if (w > before) {
            clip.Keys(FillChannel(w), {{0, 0}});
        } else if (w > poured) {
            clip.Keys(FillChannel(w), {{0, 1}});
        } else {
            // From 3 layers to 1, `poured` is 2 and `seconds` 0.65: layer 1 drains from 0.2 to
            // 0.525, layer 2 from there to 0.85, and layer 3 stays full. This is the reverse of
            // Pour, where the highest layer goes first.
            const float from = 0.2f + seconds * static_cast<float>(w - 1) / static_cast<float>(poured);
            clip.Keys(FillChannel(w), {{from, 1}, {from + seconds / static_cast<float>(poured), 0}});
        }
    }
    // The swing starts at the moment the last poured layer is gone.
    clip.Keys(kSlosh, Swing(0.2f + seconds, 2.5f, 0.3f, 2));
    return clip;
}

Clip Settle(int capacity, int layers) {
    Clip clip(SettleClip(layers));
    HoldFills(clip, capacity, layers);
    clip.Keys(kSlosh, Swing(0, 5, 0.26f, 4));
    return clip;
}

Clip Idle(std::string name, int capacity, int layers, float cork = 0) {
    Clip clip(std::move(name));
    HoldFills(clip, capacity, layers);
    clip.Keys(kCork, {{0, cork}});
    // The keys all stand at time 0, so the clip's length has to be given here.
    clip.Lasting(1);
    return clip;
}

Clip Close(std::string name, int capacity, bool hasBubbles) {
    Clip clip(std::move(name));
    HoldFills(clip, capacity, capacity);
    // OutBack carries the cork a little beyond its seat before it comes to rest at 1.
    clip.Keys(kCork, {{0.1f, 0}, {kCorkDrop, 1, Ease::OutBack}});
    // The squash begins just before the cork is seated: the tube is widest and shortest at 0.50
    // and has its own size again at 0.72.
    clip.Keys("tube.scale", {{kCorkDrop - 0.02f, Vec2(1)},
                             {kCorkDrop + 0.08f, Vec2(1.05f, 0.96f), Ease::OutQuad},
                             {kCorkDrop + 0.3f, Vec2(1), Ease::OutBack}});
    clip.Keys(kSlosh, Swing(kCorkDrop, 3, 0.24f, 2));
    if (hasBubbles) clip.Event(kBubbleEvent, kCorkDrop + 0.05f);
    clip.Lasting(kCorkDrop + 0.5f);
    return clip;
}

SkeletonData Build(TubeModel model, int capacity) {
    const TubeShape& shape = TubeShape::Of(model);
    const bool hasLayers =
        !shape.isGiant && model != TubeModel::Long10 && model != TubeModel::Long16 && model != TubeModel::Long20;
    SkeletonData data;
    data.name = fmt::format("tube {}", capacity);
    data.AddBone({.name = kTube});
    // Slots that draw nothing carry the colours that the game paints, and the liquid reads them back.
    const auto addSlot = [&](std::string name) { data.AddSlot({.name = std::move(name), .parent = kTube}); };
    for (int w = 1; w <= capacity; ++w) {
        if (hasLayers) {
            addSlot(BodySlot(w));
            addSlot(fmt::format("mat nuoc {} idle", w));
            if (w > 1) addSlot(fmt::format("VachNgan/Mn{}", w));
            addSlot(SurfaceSlot(w));
            addSlot(HighlightSlot(w));
        }
        // Tubes without layer slots get these channels too, since their settling, idle and closing
        // clips key them through HoldFills.
        data.AddChannel(FillChannel(w));
    }
    if (!hasLayers) addSlot("waterr");
    for (int k = 2; k <= capacity + 1; ++k) addSlot(fmt::format("mat nuoc{}", k));
    addSlot("rot nuoc 1");
    addSlot("rot nuoc 2");
    addSlot(kLiquid);
    // The right end of the mouth at height 0, the same point that PourOffset turns. The two must
    // agree, or the stream would leave from beside the place where the lip is held.
    data.AddSlot({.name = kLip, .parent = kTube, .at = {shape.MouthHalfWidth(), 0}});
    addSlot(kElements);
    data.AddChannel(kSlosh);
    data.AddChannel(kCork);

    // Long and giant tubes are never lifted, so they never pour.
    for (int before = 1; hasLayers && before <= capacity; ++before) {
        // With a capacity of 4 this gives 10 pairs, so 10 pours and 10 tap pours, and 4 more
        // copies for the pours of a single layer.
        for (int after = 0; after < before; ++after) {
            Clip pour = Pour(shape, capacity, before, after);
            // The copy differs only in its name, so a pour of one layer can also be found by
            // `before` alone.
            if (before - after == 1) {
                Clip single = pour;
                single.name = PourClip(before, -1);
                data.AddClip(std::move(single));
            }
            data.AddClip(std::move(pour));
            data.AddClip(TapPour(capacity, before, after));
        }
    }
    for (int n = 0; n <= capacity; ++n) {
        data.AddClip(Settle(capacity, n));
        data.AddClip(Idle(IdleClip(n), capacity, n));
    }
    data.AddClip(Idle("idle", capacity, 0));
    data.AddClip(Idle(kIdleDone, capacity, capacity, 1));
    data.AddClip(Close(kCloseTube, capacity, false));
    data.AddClip(Close(kCloseTube2, capacity, true));
    return data;
}

}  // namespace

// Build and TubeLiquid both get their names from these functions, so a changed format reaches
// both. Layers count from 1 at the bottom.
std::string FillChannel(int layer) {
    return fmt::format("fill{}", layer);
}
std::string BodySlot(int layer) {
    return fmt::format("W{}/Normal color/body", layer);
}
std::string SurfaceSlot(int layer) {
    return fmt::format("W{}/LightColor/surface", layer);
}
std::string HighlightSlot(int layer) {
    return fmt::format("highlight {}", layer);
}
// A negative `after` asks for the short name, without the count that is left.
std::string PourClip(int before, int after) {
    return after < 0 ? fmt::format("Rot nuoc/RotNuoc{}", before) : fmt::format("Rot nuoc/RotNuoc{}-{}", before, after);
}
std::string SettleClip(int layers) {
    return fmt::format("Song sanh/Water {}", layers);
}
// The names count from 1, so an empty tube rests in "Idle/1" and one with four layers in "Idle/5".
std::string IdleClip(int layers) {
    return fmt::format("Idle/{}", layers + 1);
}

float PourSeconds(int layers) {
    // As long as the receiving tube takes to rise by as much, at the tube's own speed.
    static constexpr float kByLayers[] = {0.46f, 0.71f, 0.75f};
    // Beyond the table each layer counts 0.25, so four take 1 second; zero layers take no time.
    return layers >= 1 && layers <= 3 ? kByLayers[layers - 1] : 0.25f * static_cast<float>(layers);
}

// Finds the tilt at which the vessel holds just `layers` by halving the range from 0 to kSteepest,
// which relies on it holding less the further it leans. An amount it cannot hold even upright ends
// near 0, and one it still holds at the steepest ends near kSteepest. A capacity of 0 or less
// means the shape's own.
float TiltHolding(const TubeShape& shape, int capacity, float layers) {
    const Chamber& chamber = shape.chambers.front();
    const float area = layers * chamber.LayerArea(capacity > 0 ? capacity : shape.capacity);
    float low = 0;
    float high = kSteepest;
    // Twenty halvings narrow 118 degrees to about 0.0001.
    for (int i = 0; i < 20; ++i) {
        const float middle = (low + high) / 2;
        (chamber.vessel.Holds(UpWhenTilted(middle)) > area ? low : high) = middle;
    }
    return (low + high) / 2;
}

std::shared_ptr<const SkeletonData> TubeSkeleton(TubeModel model, int capacity) {
    static std::map<std::pair<TubeModel, int>, std::shared_ptr<const SkeletonData>> made;
    // The first request for a pair puts in a null pointer, which the next line fills; later
    // requests skip the building.
    auto& data = made[{model, capacity}];
    if (!data) data = std::make_shared<const SkeletonData>(Build(model, capacity));
    return data;
}

std::shared_ptr<const SkeletonData> SurfaceSkeleton() {
    static const auto data = [] {
        auto surface = std::make_shared<SkeletonData>();
        surface->name = "water surface";
        surface->AddChannel(kSlosh);
        surface->AddChannel("splash");
        for (const char* slot : {"W1/LightColor/surface", "highlight"}) surface->AddSlot({.name = slot});
        surface->AddClip(Clip("idle").Lasting(1));
        // One `size` sets both the splash and the swing: 0.7 gives a splash of 0.7 and swings of
        // 1.75 and then -0.96.
        const auto splash = [&](const char* name, float seconds, float size) {
            Clip clip(name);
            clip.Keys("splash", {{0, 0}, {0.12f, size, Ease::OutQuad}, {seconds, 0, Ease::InOutSine}});
            clip.Keys(kSlosh, Swing(0.1f, 2.5f * size, 0.3f, 2));
            surface->AddClip(std::move(clip.Lasting(seconds)));
        };
        splash("test/do nuoc 1", 0.6f, 0.7f);
        splash("test/do nuoc 2_3", 0.9f, 0.85f);
        splash("test/do nuoc 4", 1.067f, 1);
        // The same motion as "test/do nuoc 1" under a second name.
        splash("do nuoc 1", 0.6f, 0.7f);
        Clip settle("song sanh");
        settle.Keys(kSlosh, Swing(0, 2.5f, 0.28f, 2));
        surface->AddClip(std::move(settle));
        return std::shared_ptr<const SkeletonData>(std::move(surface));
    }();
    return data;
}

std::shared_ptr<const SkeletonData> TapSkeleton() {
    static const auto data = [] {
        auto tap = std::make_shared<SkeletonData>();
        tap->name = "tap";
        tap->AddChannel("open");
        tap->AddSlot({.name = "valve"});
        tap->AddClip(Clip("idle").Keys("open", {{0, 0}}).Lasting(1));
        // Played as open, water out, close, each clip starts at the value where the last one
        // ended, so the valve does not jump. OutBack takes the channel briefly past 1 on the way.
        tap->AddClip(Clip("open").Keys("open", {{0, 0}, {0.5f, 1, Ease::OutBack}}));
        tap->AddClip(Clip("water out").Keys("open", {{0, 1}}).Lasting(0.267f));
        tap->AddClip(Clip("close").Keys("open", {{0, 1}, {0.4f, 0, Ease::InOutSine}}));
        return std::shared_ptr<const SkeletonData>(std::move(tap));
    }();
    return data;
}

std::shared_ptr<const SkeletonData> StreamSkeleton() {
    static const auto data = [] {
        auto stream = std::make_shared<SkeletonData>();
        stream->name = "water stream";
        // How far down the head and the tail have come, from 0 at the lip to 1 at the surface.
        stream->AddChannel("head");
        stream->AddChannel("tail");
        stream->AddChannel("wobble");
        // The head runs down, gaining speed, while the tail waits at the lip; in "out" the tail
        // follows the same way until it meets the head at the surface and no length is left.
        stream->AddClip(Clip("in").Keys("head", {{0, 0}, {0.5f, 1, Ease::InQuad}}).Keys("tail", {{0, 0}}));
        // The wobble starts and ends at 0, so the clip can repeat without a jump.
        stream->AddClip(
            Clip("idle").Keys("head", {{0, 1}}).Keys("wobble", {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}}));
        stream->AddClip(Clip("out").Keys("head", {{0, 1}}).Keys("tail", {{0, 0}, {0.5f, 1, Ease::InQuad}}));
        return std::shared_ptr<const SkeletonData>(std::move(stream));
    }();
    return data;
}

}  // namespace Kavri::rig
