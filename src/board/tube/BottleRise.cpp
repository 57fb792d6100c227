// Liquid arriving in a tube: setting the rise up, running it, and what follows its end.
#include "board/liquid/FakeBottle.h"
#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeLiquid.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/TubeShape.h"
#include "board/liquid/WaterFlowPipe.h"
#include "board/liquid/WaterSteam.h"
#include "board/liquid/WaterUpController.h"
#include "board/rescue/PropFloatInsideBottle.h"
#include "board/rescue/PropVariant.h"
#include "board/tube/Bottle.h"
#include "board/tube/ITubeHost.h"
#include "core/audio/SoundController.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

constexpr float kStreamInStart = 0.05f;
constexpr float kDelayedDrop = 0.12f;
/// The demo tube fills its glass in this many of the body's seconds.
constexpr float kDemoSeconds = 2;

/// Fast at first, as the stream lands, and settling at the top: for a level that has authored none.
const Curve& DefaultRiseCurve() {
    static const Curve curve{{{0, 0, 0, 1.7f}, {1, 1, 0.2f, 0}}};
    return curve;
}

}  // namespace

// The level's own curve is used only if it has keys; with no host or an empty curve the default
// steps in, so callers get a curve that can be played.
Curve Bottle::RiseCurve() const {
    return m_Host && !m_Host->RiseCurve().keys.empty() ? m_Host->RiseCurve() : DefaultRiseCurve();
}

float Bottle::RiseArrival() const {
    return m_Host ? m_Host->RiseArrival() : 0;
}

namespace {}  // namespace

// Readies the liquid parts for a level. The order matters: floors are initialised before the
// body's controller, which is given their list, and the pipes come last because they link the two.
void Bottle::InitLiquid() {
    const TubeShape& shape = Shape();
    isMultiFloor = shape.chambers.size() > 1;
    const Ref<Skeleton> skeleton = skeletonAnim ? skeletonAnim->thisSkeletonControl() : Ref<Skeleton>();
    // A configured scale of zero or less leaves the skeleton's own speed in place, so it cannot
    // freeze the body.
    if (skeleton && Config().timeScaleAnimBottle() > 0) skeleton->timeScale = Config().timeScaleAnimBottle();
    if (m_Liquid) {
        m_Liquid->drawsLayers = !isSpecialBottle();
        m_Liquid->cover = waterUpHolder();
    }
    if (m_Glass) m_Glass->isCorked = false;

    for (const Ref<WaterSteam>& stream : lstWaterStream) {
        if (!stream) continue;
        stream->currentBottle = *this;
        stream->Init();
    }
    if (lstWaterStream.empty()) FreeStream();

    int floorsHold = 0;
    for (size_t i = 0; i < listWaterUpPriority.size(); ++i) {
        const Ref<WaterUpController>& floor = listWaterUpPriority[i];
        if (!floor) continue;
        floor->isWaterUpPriority = true;
        // Floor i takes its capacity from chamber i, so the shape needs at least as many chambers
        // as there are floors in the list.
        floor->maxCapacity = shape.chambers[i].capacity;
        floor->numWaterToFullTube = shape.chambers[i].capacity;
        floor->Follow(skeleton);
        floor->Init(isGiantBottle);
        floorsHold += floor->maxCapacity;
    }
    if (waterUpController) {
        waterUpController->maxCapacity = m_MaxColor;
        waterUpController->Follow(skeleton);
        waterUpController->Init(isGiantBottle,
                                isMultiFloor ? listWaterUpPriority : std::vector<Ref<WaterUpController>>{});
        // Init ran with the whole tube's capacity; from here on the body counts only what the
        // floors do not hold. A tube of 6 with two floors of 2 leaves it 2, and the result is kept
        // at 1 or more.
        waterUpController->maxCapacity = std::max(m_MaxColor - floorsHold, 1);
        waterUpController->Hide();
    }
    for (size_t i = 0; i < listFlowPipes.size(); ++i) {
        const Ref<WaterFlowPipe>& pipe = listFlowPipes[i];
        if (!pipe) continue;
        // Pipes chain the floors in order, and the last one leads into the body. With two floors,
        // pipe 0 joins floor 0 to floor 1, and pipe 1 joins floor 1 to waterUpController.
        pipe->fromFloor = i < listWaterUpPriority.size() ? listWaterUpPriority[i] : Ref<WaterUpController>();
        pipe->toFloor = i + 1 < listWaterUpPriority.size() ? listWaterUpPriority[i + 1] : waterUpController;
        pipe->Init();
    }
    _multiFloorSeqId = 0;
    _pendingMultiFloorColors = 0;
    // InitLiquid can run again on the same tube; the flag keeps the subscription single, or each
    // body event would be handled twice.
    if (skeletonAnim && !m_IsListeningToBody) {
        m_IsListeningToBody = true;
        skeletonAnim->onEventAction.Subscribe(*this, [this](const ClipEvent& event) { HandleSkeletonEvent(event); });
    }
    prop = propVariant ? propVariant->GetProp(bottleData->propIndex) : Ref<PropFloatInsideBottle>();
    if (prop) {
        // Reset first, then attached to the liquid's surface node.
        prop->ResetProp();
        if (waterUpController) prop->SetTarget(waterUpController->objSurface);
    }
}

// Switching the node off and on again makes the effect start afresh even if it was already
// showing.
void Bottle::RestartBubbles() {
    if (!Game().isHaveAnimBottleDoneV2 || !vfxBubble) return;
    SetActive(vfxBubble, false);
    SetActive(vfxBubble, true);
}

Ref<Node> Bottle::waterUpHolder() const {
    return waterUpController ? waterUpController->waterUpHolder : Ref<Node>();
}

int Bottle::lastNumClrUp() const {
    return waterUpController ? waterUpController->lastNumClrUp : 0;
}

int Bottle::currentNumClrUp() const {
    return waterUpController ? waterUpController->currentNumClrUp : 0;
}

// Picks the height a falling stream should reach, trying the moving liquid first and the still
// layers after it. An empty tube gives the bottom of its first chamber.
float Bottle::SurfaceHeight() const {
    // A stream falls onto the first floor, under the mouth, which overflows into the others; or onto the body's
    // liquid.
    if (isMultiFloor && !listWaterUpPriority.empty() && listWaterUpPriority[0]) {
        return listWaterUpPriority[0]->SurfaceY();
    }
    const Ref<WaterUpController> active = GetActiveWaterUpController();
    // An ordinary tube's controller counts only while it is shown, since ActiveWaterStream and
    // InitLiquid hide it; a special tube's is used regardless.
    if (active && (isSpecialBottle() || active->IsShown())) return active->SurfaceY();
    const Chamber& chamber = Shape().chambers.front();
    const float layers = m_Liquid ? m_Liquid->Layers() : 0;
    return layers > 0 ? chamber.LevelOf(layers, m_MaxColor) : chamber.vessel.Bottom();
}

void Bottle::SetupWaterUp(bool isOtherBottleCutInLine, int numColorCanAdd) {
    if (isMultiFloor) return SetupMultiFloorWaterUp(isOtherBottleCutInLine, numColorCanAdd);
    if (!waterUpController) return;
    // LastColor() is asked for only when the tube has a colour; an empty one passes 0.
    waterUpController->Setup(isOtherBottleCutInLine, numColorCanAdd, ColorCount(), isSpecialBottle(),
                             IsEmpty() ? 0 : LastColor());
}

// Prepares a pour and starts the rise once the stream has had time to land. It settles three
// things: the starting height, the delay, and whether the pour joins a rise already running. The
// unnamed flag is not used.
void Bottle::ActiveWaterStream(int colorId, int numColor, bool, bool isDelay, bool isOtherBottleCutInLine, bool isUndo,
                               bool haveSound) {
    ActiveFakeBottle(false);
    const Ref<WaterUpController> active = GetActiveWaterUpController();
    if (!active) return;
    // An ordinary tube starts its new rise just above zero, while a special one continues from the
    // height it already has.
    float height = isSpecialBottle() ? active->GetCurrentHeight() : kStreamInStart;
    const float delay = isUndo ? 0 : Config().timeAnimWaterStreamIn();
    bool cutIn = false;
    if (isDelay) {
        // When the tube's whole count equals this pour, there is nothing beneath it and the height
        // is kept; otherwise the rise starts 0.12 lower. This case is tested first, so a delayed
        // pour is not treated as cutting in.
        height = active->GetCurrentHeight() - (ColorCount() == numColor ? 0 : kDelayedDrop);
    } else if (isOtherBottleCutInLine) {
        height = active->GetCurrentHeight();
        cutIn = true;
    } else {
        // An undo has no stream to wait for, so its delay is 0 and the tube is marked as moving at
        // once. OnDoneWaterUp clears the mark.
        if (isUndo) isMoving = true;
        if (!isSpecialBottle()) active->Hide();
    }
    const Ref<Bottle> self = *this;
    const Ref<Node> holder = active->waterUpHolder;
    // A pour that cuts in carries on from where the running rise has got to by the time its stream lands, not from
    // where it was when the stream set off, or the liquid would drop back.
    TweenControl::DelayCall(holder ? AnyNode(holder) : AnyNode(*this), delay,
                            [self, active, colorId, numColor, height, cutIn] {
                                if (!self) return;
                                const float from = cutIn && active ? active->GetCurrentHeight() : height;
                                self->OnAnimWaterUp(colorId, numColor, from, cutIn);
                            });
    if (haveSound) {
        // The sound is chosen from both the layers poured and the tube's count, and starts now
        // instead of waiting for the rise.
        if (const auto sound = soundController()) {
            sound->PlaySound(Config().soundConfig->GetWaterSound(numColor, ColorCount()), 1, Game().soundVer > 0);
        }
    }
}

// Runs the rise itself. A tube with floors plays it as a chain of steps built from the pending
// colours and does not use beginHeight; others hand one animation to the body's controller.
void Bottle::OnAnimWaterUp(int colorId, int numColor, float beginHeight, bool isOtherBottleCutInLine) {
    if (isMultiFloor) {
        // A fresh number goes to each chain of steps, so one chain can be told from another.
        // Running animations are cancelled unless this pour is joining them.
        ++_multiFloorSeqId;
        if (!isOtherBottleCutInLine) CancelMultiFloorAnimations();
        return AnimateMultiFloorWaterUpSteps(0, BuildMultiFloorSteps(_pendingMultiFloorColors), colorId,
                                             isOtherBottleCutInLine, _multiFloorSeqId);
    }
    if (!waterUpController) return;
    RestartBubbles();
    const Ref<Bottle> self = *this;
    waterUpController->AnimateWaterUp({.colorId = colorId,
                                       .numColor = numColor,
                                       .isOtherBottleCutInLine = isOtherBottleCutInLine,
                                       .totalFillCount = ColorCount(),
                                       .isSpecialBottle = isSpecialBottle(),
                                       .isGiantBottle = isGiantBottle,
                                       .waterUpCurve = RiseCurve(),
                                       .beginHeight = beginHeight,
                                       .deltaTimeMove = RiseArrival(),
                                       .onActiveFakeBottle =
                                           [self] {
                                               // While another pour is on its way in, the still tube would show
                                               // layers that have not landed, in colours not yet painted.
                                               if (self && !self->isInProgressDone && !self->m_IsCorking &&
                                                   !self->isWaterUp) {
                                                   self->ActiveFakeBottle(true, false, self->IsFullSameColor());
                                               }
                                           },
                                       .onComplete =
                                           [self] {
                                               // The end of the rise comes back to OnDoneWaterUp,
                                               // which clears the flags set for the pour.
                                               if (self) self->OnDoneWaterUp();
                                           },
                                       .isIntermediate = false});
}

// Closes a rise. Counters and flags are cleared before the tube is checked for being done, and the
// host is told last, when the tube's own state is settled.
void Bottle::OnDoneWaterUp() {
    if (waterUpController) waterUpController->lastNumClrUp = waterUpController->currentNumClrUp = 0;
    for (const Ref<WaterUpController>& floor : listWaterUpPriority) {
        if (floor) floor->lastNumClrUp = floor->currentNumClrUp = 0;
    }
    _pendingMultiFloorColors = 0;
    isWaterUp = false;
    isMoving = false;
    ResetAfterAddColor();
    CheckTubeDone();
    if (m_Host) m_Host->OnRiseEnded(*this);
}

// Plays a demo fill from the given height, then does the closing work itself instead of calling
// OnDoneWaterUp, so the host is not notified.
void Bottle::OnAnimWaterUpServiceFixbug(float beginHeight) {
    if (!waterUpController) return;
    const float speed = Config().timeScaleAnimBottle() > 0 ? Config().timeScaleAnimBottle() : 1;
    // The time shrinks with the part still to fill. At speed 1 a fill from zero takes 2 * 1 / 2 =
    // 1 second, and one from half height takes 0.5; at speed 2 both are halved. A speed of zero or
    // less was replaced by 1 above, which keeps the division valid.
    const float seconds = kDemoSeconds * (1 - beginHeight / (WaterUpController::kLayerUnit * m_MaxColor)) / (2 * speed);
    waterUpController->AnimateDemo(beginHeight, seconds);
    const Ref<Bottle> self = *this;
    TweenControl::DelayCall(waterUpController->waterUpHolder, seconds + Config().timeAnimWaterStreamIn(), [self] {
        if (!self) return;
        if (self->waterUpController) {
            self->waterUpController->lastNumClrUp = self->waterUpController->currentNumClrUp = 0;
        }
        self->isWaterUp = false;
        self->ResetAfterAddColor();
        self->CheckTubeDone();
        if (const auto surface =
                self->waterUpController ? self->waterUpController->animWaterSurface : Ref<SkeletonAnimationWorldOT>()) {
            // The liquid is hidden only when the surface clip has ended, while the streams are
            // switched off and the body's closing clip starts straight away.
            surface->SetAnimation("song sanh", false, [self] {
                if (self && self->waterUpController) self->waterUpController->Hide();
            });
        }
        for (const Ref<WaterSteam>& stream : self->lstWaterStream) SetActive(stream, false);
        if (self->skeletonAnim) self->skeletonAnim->SetAnimation(rig::kCloseTube, false);
    });
}

// Starts a rise of one layer of colour 1 from the current height, with no stream or delay before
// it.
void Bottle::TestWaterUp() {
    const Ref<WaterUpController> active = GetActiveWaterUpController();
    OnAnimWaterUp(1, 1, active ? active->GetCurrentHeight() : 0, false);
}

// Finds the part of the tube that is filling: the first floor with room, or the body once the
// floors are full. With two floors of 2 and a count of 3, floor 0 is full, floor 1 holds 1, and
// floor 1 is returned. At a count of 4 it is the body.
Ref<WaterUpController> Bottle::GetActiveWaterUpController() const {
    if (!isMultiFloor || !waterUpController) return waterUpController;
    int before = 0;
    for (const Ref<WaterUpController>& floor : listWaterUpPriority) {
        if (!floor) continue;
        if (GetFloorFillCount(floor, before) < floor->maxCapacity) return floor;
        before += floor->maxCapacity;
    }
    return waterUpController;
}

// Works out how many of the tube's layers lie in one floor. For a floor, accumulatedBefore must be
// the total capacity of the floors before it; for the body it is ignored and the sum is made here.
int Bottle::GetFloorFillCount(Ref<WaterUpController> floor, int accumulatedBefore) const {
    if (!floor) return 0;
    if (floor == waterUpController) {
        int floors = 0;
        for (const Ref<WaterUpController>& lower : listWaterUpPriority) floors += lower ? lower->maxCapacity : 0;
        // With floors holding 4, a count of 5 leaves 1 for the body, and a count of 3 would give
        // -1, which is raised to 0.
        return std::max(ColorCount() - floors, 0);
    }
    // With a capacity of 2 and 2 layers before it, a count of 3 gives 1, a count of 1 gives 0, and
    // a count of 6 stops at 2.
    return std::clamp(ColorCount() - accumulatedBefore, 0, floor->maxCapacity);
}

// A tube without floors answers with its whole capacity, so callers need not ask which kind it is.
int Bottle::GetFirstFloorMaxCapacity() const {
    if (isMultiFloor && !listWaterUpPriority.empty() && listWaterUpPriority[0]) {
        return listWaterUpPriority[0]->maxCapacity;
    }
    return m_MaxColor;
}

// Right after InitLiquid this equals GetFirstFloorMaxCapacity, since both fields are filled from
// the same chamber, but it reads a separate field.
int Bottle::GetNumWaterToFullTube() const {
    if (isMultiFloor && !listWaterUpPriority.empty() && listWaterUpPriority[0]) {
        return listWaterUpPriority[0]->numWaterToFullTube;
    }
    return m_MaxColor;
}

}  // namespace Kavri
