// The parts of a tube, built from its glassware.
#include "board/liquid/FakeBottle.h"
#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeLiquid.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/TubeShape.h"
#include "board/liquid/WaterFlowPipe.h"
#include "board/liquid/WaterSteam.h"
#include "board/liquid/WaterUpController.h"
#include "board/obstacle/BoardUnits.h"
#include "board/rescue/PropVariant.h"
#include "board/tube/Bottle.h"
#include "engine/particles/Particles.h"
#include "ui/kit/Theme.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

// The order of each part at rest, from the back.
constexpr int kBackOrder = 1;
// The skeleton and the fake copy share this order, since only one of them shows at a time.
constexpr int kLiquidOrder = 2;
// The rising columns, pipes and streams lie over the skeleton's water but behind the glass at 4.
constexpr int kRiseOrder = 3;
constexpr int kGlassOrder = 4;
constexpr int kOverlayOrder = 5;
constexpr int kEffectOrder = 6;
constexpr int kElementOrder = 8;
constexpr int kTapOrder = 11;

/// Sparks in the tube's colour, which the completion sets.
ParticleSpec Sparkles(Vec2 area, int count, float delay = 0) {
    // One burst releases all the sparks at the start. The emitters are built inactive, so with
    // playOnEnable switching one on is what plays it. The sparks live in world space, so they do
    // not follow a tube that moves.
    return {.playOnEnable = true,
            .delay = delay,
            .duration = 0.4f,
            .bursts = {{0, count}},
            .lifetime = {0.5f, 1.0f},
            .area = area,
            .speed = {260, 640},
            .direction = 90,
            .spread = 70,
            .gravity = {0, -700},
            .drag = 1.2f,
            .spin = {-200, 200},
            .size = {22, 48},
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0}},
            .sprites = {Sprite("kit/sparkle")},
            .blend = Blend::Additive,
            .space = Space::World};
}

ParticleSpec Bubbles(Vec2 area, bool loop) {
    return {.playOnEnable = true,
            .duration = loop ? 1.0f : 1.2f,
            .loop = loop,
            .rate = loop ? 5.0f : 16.0f,
            .lifetime = {0.7f, 1.3f},
            .area = area,
            .speed = {40, 110},
            .direction = 90,
            .spread = 20,
            .sway = 12,
            .size = {10, 24},
            .sizeOverLife = {{0, 0.2f}, {0.3f, 1}, {1, 0.8f}},
            .alphaOverLife = {{0, 0}, {0.2f, 0.8f}, {0.8f, 0.8f}, {1, 0}},
            .sprites = {Sprite("kit/soap_bubble")}};
}

// The glow is sized by the longer side plus a fifth, so 300 by 700 gives 840. At 2.5 a second and
// 1.6 seconds each, about four overlap, and the light does not go out between them.
ParticleSpec Glow(Vec2 size) {
    return {.playOnEnable = true,
            .duration = 1.6f,
            .loop = true,
            .rate = 2.5f,
            .lifetime = 1.6f,
            .size = std::max(size.x, size.y) * 1.2f,
            .sizeOverLife = {{0, 0.85f}, {0.5f, 1}, {1, 0.85f}},
            .alphaOverLife = {{0, 0}, {0.5f, 0.35f}, {1, 0}},
            .sprites = {Sprite("kit/glow")},
            .blend = Blend::Additive};
}

// Turns the tube's world units into the units of the emitters' areas and sizes: a band 0.25 high
// becomes 48.
constexpr float kCanvasPerWorld = 192;
/// Of the rescued animal's path in the aquarium, in board units.
constexpr float kRescueFloorClearance = 0.45f;
constexpr float kRescueSurfaceClearance = 0.3f;
constexpr float kRescueSway = 0.35f;

/// The testers' label of the tube's id, just inside its mouth, where the rows of a board leave it room: its size on the
/// board, and how far below the mouth it stands, in world units.
constexpr float kIdSize = 72;
constexpr float kIdBelowMouth = 0.4f;

}  // namespace

const TubeShape& Bottle::Shape() const {
    return TubeShape::Of(model);
}

// Never less than 1, so that the skeleton and the lists with one entry per slot get at least one
// slot even if the shape states none.
int Bottle::RigCapacity() const {
    return std::max(Shape().capacity, 1);
}

float Bottle::TapHalfWidth() const {
    const TubeShape& shape = Shape();
    // Starts from the mouth plus 0.1 and widens to the widest row plus 0.15 of any chamber. A
    // mouth of 0.4 and a row of 0.6 give 0.75.
    float half = shape.MouthHalfWidth() + 0.1f;
    for (const Chamber& chamber : shape.chambers) {
        for (const Vessel::Row& row : chamber.vessel.Rows()) half = std::max(half, row.halfWidth + 0.15f);
    }
    return half;
}

Layout Bottle::Build() {
    const float height = Shape().height;
    const float widest = 2 * TapHalfWidth();
    // C++ does not fix the order in which these four arguments are evaluated, so no builder may
    // rely on a field that another one binds. The origin is the tube's mouth and the tube hangs
    // below it: for a height of 3 the button is 3.5 high with its centre at -1.55, and so reaches
    // from 0.2 above the mouth to 0.3 below the bottom.
    return Group(Layout("Body").Bind(body).Children(BuildGlass(), BuildWater(), BuildEffects(), BuildLocks()),
                 Layout("Button")
                     .Size(widest, height + 0.5f)
                     .At(0, 0.2f - (height + 0.5f) / 2)
                     .With<Graphic>()
                     .Configure<Graphic>([](Graphic& area) { area.blocksPointer = true; })
                     .Bind(m_Btn),
                 Layout("Streams").OrderOffset(kRiseOrder).Bind(parentStream),
                 // The tube's id, for testers; hidden until they ask for it.
                 Label("", kit::Outlined(OnBoard(kIdSize))).At(0, -kIdBelowMouth).Inactive().Bind(txtId));
}

Layout Bottle::BuildGlass() {
    const TubeShape& shape = Shape();
    const int capacity = RigCapacity();
    // Filled by the Bind in the next statement, so the mounts and the glass parts further down can
    // use the skeleton only after the figure has been made.
    Ref<Skeleton> skeleton;
    Layout figure = Layout("Skeleton")
                        .OrderOffset(kLiquidOrder)
                        .With<Skeleton>(rig::TubeSkeleton(model, capacity), 1.0f)
                        .With<SkeletonAnimationWorldOT>()
                        .With<TubeLiquid>(shape, capacity)
                        .Bind(skeleton)
                        .Bind(skeletonAnim)
                        .Bind(m_Liquid);
    // Mounted on the rig, this node moves with the lip through every clip. Streams follow it, and
    // Land compares against it to find the streams of this tube.
    Node& lip = skeleton->Mount(rig::kLip);
    lip.SetName("Lip");
    boneFollowStream = lip;
    Node& elements = skeleton->Mount(rig::kElements);
    elements.SetName("Elements");
    // The node's order adds to that of the skeleton it sits on, so it is given the difference: 8 -
    // 2 = 6.
    elements.orderOffset = kElementOrder - kLiquidOrder;
    parentElement = elements;

    const auto glassPart = [&](const char* name, TubeGlass::Part part, int order) {
        // Every glass part is given the same skeleton as the water. The reference is captured by
        // value, so it does not depend on this function's local variable.
        return Layout(name)
            .OrderOffset(order)
            .With<TubeGlass>(shape, part)
            .Configure<TubeGlass>([skeleton](TubeGlass& glass) { glass.skeleton = skeleton; });
    };
    return Group(
        Layout("Shadow")
            .With<Image>(Sprite("kit/shadow"))
            .Size(2 * shape.MouthHalfWidth() + 0.1f, 0.12f)
            .At(0, -shape.height + 0.01f)
            .Tint(Color::Hex(0x0A0524, 0.18f))
            .OrderOffset(0)
            .Bind(m_Shadow),
        glassPart("Back", TubeGlass::Part::Back, kBackOrder).Bind(tubeback), std::move(figure),
        Make<FakeBottle>(shape, capacity)
            .Named("Fake")
            .OrderOffset(kLiquidOrder)
            .Bind(fakeBottle)
            .Bind(fakeBottleRoot)
            .Inactive(),
        glassPart("Light", TubeGlass::Part::Front, kGlassOrder).Bind(sprLightTube).Bind(m_Glass),
        glassPart("Outline", TubeGlass::Part::Outline, kGlassOrder).Bind(outLine).Inactive(),
        Layout("Tap")
            .At(0, -shape.height - 0.02f)
            .OrderOffset(kTapOrder)
            .With<Skeleton>(rig::TapSkeleton(), 1.0f)
            .Configure<Skeleton>([](Skeleton& tap) {
                // The valve has no picture of its own: it is drawn in code, and the "open" channel
                // is read anew at each drawing, so the handle follows whichever clip is playing.
                tap.GetSlot("valve").draw = [&tap](DrawList& list, const Affine&, Color) {
                    glass::DrawTap(list, tap.Channel("open"));
                };
                tap.Play("idle", true);
            })
            .With<SkeletonAnimationWorldOT>()
            .Bind(animTap)
            .Inactive(),
        Group(Times(capacity, [&](int slot) { return Layout("Layer").At(0, tube::SlotY(slot)).Bind(m_ListWater); }))
            .Named("Layers"),
        Group(Times(capacity, [&](int slot) {
            // Bound in slot order, because ResetWaterColor switches marker i together with layer
            // i. They start inactive until a layer turns out to be hidden.
            return WorldPicture(Sprite("icons/question"))
                .Size(0.3f, 0.3f)
                .At(0, tube::SlotY(slot))
                .OrderOffset(kOverlayOrder)
                .Bind(m_ListBlind)
                .Inactive();
        })).Named("Blinds"));
}

Layout Bottle::BuildWater() {
    const TubeShape& shape = Shape();
    std::vector<Layout> parts;
    // The floors that fill first, then the main one.
    for (size_t i = 0; i < shape.chambers.size(); ++i) {
        // The last chamber is the main one, and all before it are floors. Three chambers give two
        // floors and the main; a single chamber leaves the list of floors empty.
        const bool isMain = i + 1 == shape.chambers.size();
        Layout floor = Make<WaterUpController>(shape.chambers[i]).OrderOffset(kRiseOrder);
        floor.Named(isMain ? "Water" : "Floor");
        if (isMain) {
            floor.Bind(waterUpController);
        } else {
            // The order of this list is the order of filling: FillOf and BuildMultiFloorSteps
            // count the layers below a floor from the entries before it.
            floor.Bind(listWaterUpPriority);
        }
        parts.push_back(std::move(floor));
    }
    for (const auto& path : shape.pipes) {
        // Pipe i has to lead on from floor i, since the pour steps and the resting picture pair
        // the two lists by index.
        parts.push_back(Layout("Pipe").OrderOffset(kRiseOrder).With<WaterFlowPipe>(path).Bind(listFlowPipes));
    }
    // A single giant holds the animal of a rescue level, which swims from its floor up to where the full tube stands.
    if (model == TubeModel::Flask || model == TubeModel::Heart || model == TubeModel::Aquarium) {
        // Heights run downwards from the mouth, so a tube 5 high puts the lower end of the path at
        // -4.55; a full level of -0.5 puts the upper end at -0.8.
        const float floor = -shape.height + kRescueFloorClearance;
        const float top = shape.Main().fullLevel - kRescueSurfaceClearance;
        parts.push_back(Make<PropVariant>(floor, top, kRescueSway).Named("Rescue").OrderOffset(kRiseOrder + 1));
    }
    return Group(std::move(parts)).Named("Liquid");
}

Layout Bottle::BuildEffects() {
    const TubeShape& shape = Shape();
    const float height = shape.height;
    // Measured from the rows alone, without the margin that TapHalfWidth adds, so that effects
    // stay within the water's width.
    float widest = 0;
    for (const Chamber& chamber : shape.chambers) {
        for (const Vessel::Row& row : chamber.vessel.Rows()) widest = std::max(widest, row.halfWidth);
    }
    // For a half width of 0.5 and a height of 3, this is 1 by 2.4 world units, or 192 by 460.8 for
    // the emitter.
    const Vec2 area = Vec2(2 * widest, height * 0.8f) * kCanvasPerWorld;
    // The sparks of a completion spring from the surface of the full tube and fly out of its mouth.
    const float top = shape.Main().fullLevel;
    // A shallow strip four fifths as wide as the tube: for a half width of 0.5 it is 153.6 by 48.
    const Vec2 mouth = Vec2(2 * widest * 0.8f, 0.25f) * kCanvasPerWorld;
    const auto effect = [&](const char* name, ParticleSpec spec, float y) {
        // Built inactive on purpose: the specs play when enabled, so an active emitter would go
        // off as soon as the tube is built.
        return WorldEmitter(std::move(spec)).Named(name).At(0, y).OrderOffset(kEffectOrder).Inactive();
    };
    return Group(
        effect("Done1", Sparkles(mouth, 22), top).Bind(vfxDone1_v1),
        effect("Done2", Sparkles(Vec2(shape.MouthHalfWidth() * 2 * kCanvasPerWorld, 20), 14), 0.1f).Bind(vfxDone2_v1),
        effect("Done1V2", Sparkles(mouth, 30), top).Bind(vfxDone1_v2),
        effect("Done2V2", Bubbles(area * 0.8f, false), -height * 0.6f).Bind(vfxDone2_v2),
        effect("DoneIdle", Glow(Vec2(2 * widest + 0.6f, height) * kCanvasPerWorld), -height / 2).Bind(vfxDoneIlde),
        effect("Bubbles", Bubbles(Vec2(widest * 1.2f, height * 0.3f) * kCanvasPerWorld, true), -height * 0.8f)
            .Bind(vfxBubble),
        Group(Times(RigCapacity(), [&](int slot) {
            // Unlike the other effects these stay active, so playing on enable is turned off;
            // otherwise every slot would sparkle when the tube appears. There is one for each
            // slot, bound in slot order.
            ParticleSpec reveal = Sparkles(Vec2(0.4f, 0.3f) * kCanvasPerWorld, 10);
            reveal.playOnEnable = false;
            return WorldEmitter(std::move(reveal))
                .At(0, tube::SlotY(slot))
                .OrderOffset(kEffectOrder)
                .Bind(lstVfxUnLockBlind);
        })).Named("Reveals"));
}

Layout Bottle::BuildLocks() {
    const int capacity = RigCapacity();
    const float middle = -Shape().height / 2;
    // The pictures and the group of covers all start hidden. The covers themselves are active
    // inside their inactive holder, so switching the holder on shows them together.
    return Group(WorldPicture(Sprite("icons/ad"))
                     .Size(0.5f, 0.5f)
                     .At(0, middle)
                     .OrderOffset(kOverlayOrder)
                     .Bind(adsObject)
                     .Inactive(),
                 WorldPicture(Sprite("icons/lock"))
                     .Size(0.45f, 0.45f)
                     .At(0, middle)
                     .OrderOffset(kOverlayOrder)
                     .Bind(lockObject)
                     .Inactive(),
                 Group(Times(capacity,
                             [&](int slot) {
                                 // The covers are listed from the top down: with a capacity of 4,
                                 // the first lies at slot 3 and the last at slot 0. The other
                                 // lists run upwards, so an index into one does not fit the other.
                                 return WorldPicture(Sprite("tube/slot_cover"))
                                     .Size(0.5f, 0.37f)
                                     .At(0, tube::SlotY(capacity - 1 - slot))
                                     .OrderOffset(kOverlayOrder)
                                     .Bind(lstWaterAds);
                             }))
                     .Named("WaterAds")
                     .Bind(waterAdsHoler)
                     .Inactive());
}

}  // namespace Kavri
