/*
 * Raises and draws one column of liquid from three numbers: the foot, the height and the ceiling.
 * LayersAt turns them into a layer count that both the mesh and the surface node use, which keeps
 * the two at one level. For an animated pour, Setup comes first and fixes the counts, and
 * AnimateWaterUp then reads them and tweens the height; ResetVisual shows a fill without a rise.
 * The splash runs beside the tween and holds its own callback, which is released when the surface
 * settles or the column is hidden.
 */
#include "board/liquid/WaterUpController.h"

#include <algorithm>

#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeLiquid.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/TubeShape.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

// In an ordinary tube this is below kBase, so the column shows nothing above its foot until the
// rise begins.
constexpr float kEmptyStart = 0.05f;

// Takes the number of layers less one: 0 is a single layer, 1 and 2 are two or three, and any
// other value gets the largest splash.
const char* SplashClip(int k) {
    if (k == 0) return "test/do nuoc 1";
    return k == 1 || k == 2 ? "test/do nuoc 2_3" : "test/do nuoc 4";
}

// The lengths belong to the clips chosen above and must change with them, because a rise that cuts
// in derives its playing speed from them.
float SplashSeconds(int k) {
    if (k == 0) return 0.6f;
    return k == 1 || k == 2 ? 0.9f : 1.067f;
}

}  // namespace

/// Draws the column in its chamber, leaning as the body does.
class WaterUpController::Column : public Graphic {
public:
    explicit Column(const WaterUpController& owner) : m_Owner(owner) {}

    void Draw(DrawList& list) const override {
        if (m_Owner) m_Owner->DrawColumn(list, TubePlace(GetNode(), m_Owner->m_Body.Get()));
    }

private:
    Ref<const WaterUpController> m_Owner;
};

// Column and surface both hang under the holder, so Show and Hide switch them together, while
// objSurface can still be turned off alone when another floor's liquid covers it.
Layout WaterUpController::Build() {
    return Group(Layout("Holder")
                     .Bind(waterUpHolder)
                     .Children(Layout("Column").With<Column>(*this),
                               Layout("Surface")
                                   .Bind(objSurface)
                                   .Children(Layout("Skeleton")
                                                 .With<Skeleton>(rig::SurfaceSkeleton(), 1.0f)
                                                 .With<SkeletonAnimationWorldOT>()
                                                 .Bind(m_Surface)
                                                 .Bind(animWaterSurface))));
}

void WaterUpController::Init(bool isGiant, std::vector<Ref<WaterUpController>> floors) {
    isGiantBottle = isGiant;
    priorityFloors = std::move(floors);
    if (animWaterSurface) animWaterSurface->SetAnimation("idle", false);
    lastNumClrUp = currentNumClrUp = 0;
    // Cleared before hiding, as Hide may run a waiting callback, which then finds the column
    // already empty.
    m_Foot = m_Height = m_Ceiling = 0;
    Hide();
}

void WaterUpController::Show() {
    SetActive(waterUpHolder, true);
}

void WaterUpController::Hide() {
    SetActive(waterUpHolder, false);
    // A hidden surface never settles, so what waits on its settling runs now.
    if (Action settled = std::exchange(m_OnSettled, {})) settled();
}

void WaterUpController::ResetState() {
    KillTweens();
    lastNumClrUp = currentNumClrUp = 0;
}

// The rise's height tween is tied to this object and its completion delay to the holder, so both
// have to be stopped. A height tween left running would overwrite whatever height is set next.
void WaterUpController::KillTweens() {
    TweenControl::KillAllTweenTrans(waterUpHolder);
    engine::KillTweens(*this);
}

// Outside priority mode the layers are squeezed to fit the column: with a capacity of 4 and a
// maxColor of 8 a layer is 0.4025 high, so 3 layers give 1.2075. A single layer gets half a unit
// more. Priority mode keeps full-size layers and stops at the capacity.
float WaterUpController::CalculateHeightOfWater(int colorCount, int maxColor) const {
    if (colorCount <= 0 || maxColor <= 0) return 0;
    // The markers lie a layer apart, from the foot up to one past the last layer.
    if (isWaterUpPriority) return kLayerUnit * static_cast<float>(std::min(colorCount, maxCapacity));
    const float unit = kLayerUnit * static_cast<float>(maxCapacity) / static_cast<float>(maxColor);
    return unit * static_cast<float>(colorCount) + (colorCount == 1 ? unit / 2 : 0);
}

// Before the time scale, one layer takes about 0.37 seconds, two 0.57, three 0.6, and from four on
// 0.2 each, so five take 1.0.
float WaterUpController::CalculateTimeWaterUp(int numColor, bool isOtherBottleCutInLine, float deltaTimeMove) const {
    float base = 0;
    if (numColor <= 1) {
        base = 11.0f / 30;
    } else if (numColor == 2) {
        base = 17.0f / 30;
    } else if (numColor == 3) {
        base = 0.6f;
    } else {
        base = static_cast<float>(numColor) * 6 / 30;
    }
    base /= Config().timeScaleWaterUp();
    if (!isOtherBottleCutInLine) return base;
    const auto now = static_cast<float>(Time::Game());
    // deltaTimeMove is compared with the game clock, so it is a moment and not a length. With a
    // base of 0.6, a moment 0.5 ahead and a deduction of 0.1 the rise takes 1.0; a moment already
    // past can't make it shorter than the base.
    return std::max(base, base + (deltaTimeMove - now) -
                              static_cast<float>(currentNumClrUp) * Config().timeAnimWaterStreamOut() / 5);
}

// In an ordinary tube kBase is taken off first: with a foot of 2 and a ceiling of 3, a height of
// 0.5275 gives 2 + 0.4025 / 0.805 = 2.5 layers. The upper bound is never below the foot, because
// std::clamp needs its bounds in order.
float WaterUpController::LayersAt(float height) const {
    const float above = isGiantBottle || isWaterUpPriority ? height / kLayerUnit : (height - kBase) / kLayerUnit;
    return std::clamp(m_Foot + above, m_Foot, std::max(m_Ceiling, m_Foot));
}

float WaterUpController::ShownLayers() const {
    return IsShown() ? LayersAt(m_Height) : 0;
}

float WaterUpController::SurfaceY() const {
    const float layers = ShownLayers();
    return layers > 0 ? m_Chamber.LevelOf(layers, maxCapacity) : m_Chamber.vessel.Bottom();
}

// An id missing from a table gives white. The column's colours are stored before the skeleton is
// checked, so the mesh is tinted even without one.
void WaterUpController::SetColors(int colorId) {
    const auto& game = Game();
    const auto find = [](const std::map<int, Color>& table, int id) {
        const auto found = table.find(id);
        return found == table.end() ? kWhite : found->second;
    };
    m_Colors = {find(game.dictColor, colorId), find(game.dictTopColor, colorId),
                find(game.dictHighLightColor, colorId)};
    if (!m_Surface) return;
    for (Skeleton::Slot& slot : m_Surface->Slots()) {
        if (slot.name.find("W1/LightColor/") != std::string_view::npos) slot.tint = m_Colors.surface;
        if (slot.name.find("highlight") != std::string_view::npos) slot.tint = m_Colors.highlight;
    }
}

// Height and surface node change together; writing m_Height alone would leave the surface at its
// old level.
void WaterUpController::SetHeight(float height) {
    m_Height = height;
    PlaceSurface();
}

void WaterUpController::PlaceSurface() {
    if (!objSurface) return;
    objSurface->SetLocalPosition(Vec2(0, SurfaceY()));
}

void WaterUpController::DrawColumn(DrawList& list, const Affine& place) const {
    const float layers = LayersAt(m_Height);
    // With a foot and nothing above it, the body already draws all the liquid there is.
    if (layers <= m_Foot && m_Foot > 0) return;
    const float area = m_Chamber.LayerArea(maxCapacity);
    LiquidState state;
    state.spills = true;
    const Affine toWorld = GetNode().ToWorld() * place;
    state.up = TubeLiquid::UpIn(toWorld);
    // A negative determinant means the tube is mirrored, so the light changes side in local space
    // to stay on the same side on screen.
    state.lightSide = toWorld.Determinant() < 0 ? 1.0f : -1.0f;
    state.slosh = m_Surface ? m_Surface->Channel(rig::kSlosh) : 0;
    state.hidden = m_Foot * area;
    constexpr Color kNone{0, 0, 0, 0};
    // A clear layer stands in for the liquid below the foot and lifts the column's own to its
    // proper level. With a foot of 2 and 2.5 layers shown, two layers' area is clear and half a
    // layer's is coloured.
    state.Add(m_Foot * area, {kNone, kNone, kNone});
    state.Add((layers - m_Foot) * area, m_Colors);
    m_Mesh.Draw(list, m_Chamber.vessel, state, place);
}

void WaterUpController::ResetVisual(int fillCount, int topColorId) {
    if (fillCount <= 0) return Hide();
    // A rise still running would overwrite the height set below.
    KillTweens();
    SetColors(topColorId);
    m_Foot = 0;
    m_Ceiling = static_cast<float>(fillCount);
    // Three layers in an ordinary tube give 0.125 + 2.415 = 2.54, which LayersAt reads back as
    // exactly 3. The extra half unit that a lone layer gets in a giant tube is cut off by the
    // ceiling of 1.
    SetHeight(isGiantBottle || isWaterUpPriority ? CalculateHeightOfWater(fillCount, maxCapacity)
                                                 : kBase + kLayerUnit * static_cast<float>(fillCount));
    SetActive(objSurface, true);
    Show();
    CheckDisablePrioritySurfaces();
}

// Turns off the surface of every listed floor that is level with this one or lower, by world
// height. It never turns one on again; ResetVisual and AnimateWaterUp do that for their own
// surface.
void WaterUpController::CheckDisablePrioritySurfaces() {
    if (priorityFloors.empty() || !objSurface) return;
    const float here = objSurface->Position().y;
    for (const Ref<WaterUpController>& floor : priorityFloors) {
        if (!floor || !floor->objSurface || !floor->objSurface->IsActiveSelf()) continue;
        if (floor->objSurface->Position().y <= here) SetActive(floor->objSurface, false);
    }
}

void WaterUpController::Setup(bool isOtherBottleCutInLine, int numColorCanAdd, int totalFillCount, bool isSpecialBottle,
                              int topColorId) {
    // A pour that joins a running one adds to its count: 1 layer rising and 2 more give 3, with 1
    // kept in lastNumClrUp. Foot, ceiling and height stay as they are.
    if (isOtherBottleCutInLine) {
        KillTweens();
        lastNumClrUp = currentNumClrUp;
        currentNumClrUp += numColorCanAdd;
    } else {
        currentNumClrUp = numColorCanAdd;
        const bool wasEmpty = numColorCanAdd == totalFillCount;
        // A special tube that already holds liquid skips this, since the column is all its liquid
        // and resetting the height would make that vanish. In an ordinary tube, 1 layer added for
        // a total of 3 gives a foot of 2 and a ceiling of 3.
        if (wasEmpty || !isSpecialBottle) {
            // The layers below the pour are the body's; the column carries only what comes.
            m_Foot = isSpecialBottle ? 0 : static_cast<float>(totalFillCount - numColorCanAdd);
            m_Ceiling = static_cast<float>(totalFillCount);
            if (totalFillCount > 0) SetColors(topColorId);
            SetHeight(kEmptyStart);
        }
    }
    CheckDisablePrioritySurfaces();
}

void WaterUpController::PlaySurface(int numColor, Action onSettled, float timeScale) {
    // With no surface to animate, the callback runs at once so that its owner isn't left waiting.
    if (!animWaterSurface || !m_Surface) {
        if (onSettled) onSettled();
        return;
    }
    const int k = numColor - 1;
    m_Surface->timeScale = timeScale;
    // Kept in a member and not in the lambda, so that Hide can run it early. It is emptied before
    // each run, so it can't run twice.
    m_OnSettled = std::move(onSettled);
    const Ref<WaterUpController> self = *this;
    animWaterSurface->SetAnimation(SplashClip(k), false, [self] {
        if (!self || !self->animWaterSurface) return;
        // Only the splash is stretched or hurried; the settling clip runs at normal speed.
        self->m_Surface->timeScale = 1;
        self->animWaterSurface->SetAnimation("song sanh", false, [self] {
            if (!self) return;
            if (Action settled = std::exchange(self->m_OnSettled, {})) settled();
        });
    });
}

void WaterUpController::AnimateWaterUp(Rise rise) {
    SetColors(rise.colorId);
    // Prefers the count left by Setup, which includes the layers of a pour that this one joined.
    const int c = currentNumClrUp >= 1 ? currentNumClrUp : rise.numColor;
    const int k = c - 1;
    const float splash = SplashSeconds(k);
    const bool isNormal = !rise.isSpecialBottle && !rise.isGiantBottle;
    const bool wasEmpty = rise.numColor == rise.totalFillCount;

    float start = rise.beginHeight;
    // Into an empty ordinary tube the rise starts below the foot, so the liquid appears a moment
    // after the tween begins.
    if (isNormal) start += wasEmpty ? -0.15f : kBase;
    m_Ceiling = static_cast<float>(rise.totalFillCount);
    SetHeight(start);

    // The target may pass the top marker slightly: 1 layer onto 3 aims at 0.945, which is 4.02
    // layers, and the ceiling holds it at 4.
    float target = (rise.totalFillCount == 3 ? 0.115f : kBase) + (wasEmpty ? 0 : 0.015f) + kLayerUnit * c;
    // A special tube's column also holds the layers under the pour, so they are added: 2 poured
    // for a total of 5 gives five units.
    if (c < rise.totalFillCount && rise.isSpecialBottle)
        target += kLayerUnit * static_cast<float>(rise.totalFillCount - c);
    if (rise.isGiantBottle) target = CalculateHeightOfWater(rise.totalFillCount, maxCapacity);

    const float duration =
        CalculateTimeWaterUp(c > 0 ? c : rise.numColor, rise.isOtherBottleCutInLine, rise.deltaTimeMove);
    // When cutting in, the splash is timed to end 0.33 seconds after the rise: a clip of 0.9
    // seconds over a rise of 1.17 plays at 0.6 speed and lasts 1.5.
    PlaySurface(c, rise.onActiveFakeBottle, rise.isOtherBottleCutInLine ? splash / (duration + 0.33f) : 1);

    // Another floor's rise may have turned this surface off.
    SetActive(objSurface, true);
    const Ref<WaterUpController> self = *this;
    Tween(*this)
        .Value(m_Height, target, duration,
               [self](float height) {
                   if (!self) return;
                   self->SetHeight(height);
                   // Checked at every step, because the surface passes those of other floors as it
                   // climbs.
                   self->CheckDisablePrioritySurfaces();
               })
        .Ease(rise.waterUpCurve);

    // Completion waits for what is left of the splash when cutting in, for example 1.067 - 0.8 =
    // 0.267 seconds, and otherwise for the configured stream-in time. An intermediate step
    // completes as soon as its rise ends.
    float extra = 0;
    if (!rise.isIntermediate) {
        extra =
            rise.isOtherBottleCutInLine ? std::clamp(splash - duration, 0.0f, 99.0f) : Config().timeAnimWaterStreamIn();
    }
    TweenControl::DelayCall(waterUpHolder, duration + extra, std::move(rise.onComplete));
    Show();
}

// Plays the splash and the settling clip without touching the height or the waiting callback. It
// takes the layer count itself, so 0 gets the smallest splash here.
void WaterUpController::PlayPourAnimationOnly(int colorId, int numColor) {
    if (!animWaterSurface) return;
    SetColors(colorId);
    animWaterSurface->SetAnimation(numColor <= 1   ? "test/do nuoc 1"
                                   : numColor <= 3 ? "test/do nuoc 2_3"
                                                   : "test/do nuoc 4",
                                   false, [self = Ref<WaterUpController>(*this)] {
                                       if (self && self->animWaterSurface) {
                                           self->animWaterSurface->SetAnimation("song sanh", false);
                                       }
                                   });
}

float WaterUpController::AnimateDemo(float beginHeight, float seconds) {
    m_Colors = {Color{1, 0, 0, 1}, Color{1, 0.35f, 0.35f, 1}, Color{1, 0.6f, 0.6f, 1}};
    if (m_Surface) {
        for (Skeleton::Slot& slot : m_Surface->Slots()) {
            if (slot.name.find("W1/LightColor/") != std::string_view::npos) slot.tint = Color{1, 0, 0, 1};
        }
    }
    m_Foot = 0;
    m_Ceiling = static_cast<float>(maxCapacity);
    Show();
    SetHeight(beginHeight);
    if (!animWaterSurface) return 0;
    animWaterSurface->SetAnimation("do nuoc 1", true);
    constexpr float kTop = 1.72f;
    const Ref<WaterUpController> self = *this;
    Tween(*this)
        .Value(m_Height, kTop * kLayerUnit * static_cast<float>(maxCapacity) / kTop, seconds,
               [self](float height) {
                   if (self) self->SetHeight(height);
               })
        .Ease(Ease::Linear);
    return seconds;
}

}  // namespace Kavri
