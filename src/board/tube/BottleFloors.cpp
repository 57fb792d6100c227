// A tube of several floors: a pour fills the first floor that has room, overflows through its pipe into the next,
// and so on to the main floor.
#include "board/liquid/WaterFlowPipe.h"
#include "board/liquid/WaterUpController.h"
#include "board/tube/Bottle.h"
#include "core/state/Game.h"
#include "engine/particles/Particles.h"

namespace Kavri {
namespace {

/// A floor whose column is this close to where it should be is there already.
constexpr float kThere = 0.01f;

}  // namespace

// Adds up the capacities of the floors listed before this one, a null entry counting as nothing.
// The main floor is not in the list, so the loop runs to its end: with floors of 2 and 3, the main
// floor starts after 5 layers.
int Bottle::FillOf(Ref<WaterUpController> floor) const {
    int before = 0;
    for (const Ref<WaterUpController>& lower : listWaterUpPriority) {
        if (lower == floor) return GetFloorFillCount(floor, before);
        before += lower ? lower->maxCapacity : 0;
    }
    return GetFloorFillCount(floor, before);
}

// Expects the new colours to be in the tube already, so what was there before is ColorCount()
// minus numColorCanAdd. Take two floors of 2 and a tube that holds 5 after gaining 3: the first
// floor was full and gets no step, its pipe carries the water on, the second floor takes 2, its
// pipe follows, and the main floor takes the last 1.
Bottle::MultiFloorSteps Bottle::BuildMultiFloorSteps(int numColorCanAdd) const {
    MultiFloorSteps steps;
    int left = numColorCanAdd;
    int before = 0;
    for (size_t i = 0; i < listWaterUpPriority.size(); ++i) {
        const Ref<WaterUpController>& floor = listWaterUpPriority[i];
        if (!floor) continue;
        const int capacity = floor->maxCapacity;
        // The clamp keeps the earlier fill between empty and full. Floors of 2 with 3 old layers
        // give the first floor no room and the second one place.
        const int free = capacity - std::clamp(ColorCount() - numColorCanAdd - before, 0, capacity);
        if (free >= 1) {
            const int count = std::min(left, free);
            steps.push_back({floor, {}, count});
            left -= count;
        }
        // A pipe is used only when colours remain after its floor has had its share. Pipe i
        // belongs to floor i, so the two lists must keep the same order.
        if (left > 0 && i < listFlowPipes.size() && listFlowPipes[i]) steps.push_back({{}, listFlowPipes[i], 0});
        before += capacity;
    }
    if (left > 0 && waterUpController) steps.push_back({waterUpController, {}, left});
    return steps;
}

void Bottle::PrepareFirstFloor(const MultiFloorSteps& steps, size_t from, bool isOtherBottleCutInLine) {
    for (size_t i = from; i < steps.size(); ++i) {
        const MultiFloorStep& step = steps[i];
        if (!step.floor) continue;
        // The floor learns both how many layers are arriving and the fill it will have afterwards.
        // Pipe steps are passed over, and only the first floor found is prepared.
        step.floor->Setup(isOtherBottleCutInLine, step.count, FillOf(step.floor), isSpecialBottle(),
                          IsEmpty() ? 0 : LastColor());
        return;
    }
}

void Bottle::SetupMultiFloorWaterUp(bool isOtherBottleCutInLine, int numColorCanAdd) {
    if (isOtherBottleCutInLine) {
        // A pour that joins a running one is planned together with it: 2 pending and 1 more give
        // steps for 3. A fresh pour starts the count again.
        _pendingMultiFloorColors += numColorCanAdd;
        for (const Ref<WaterFlowPipe>& pipe : listFlowPipes) {
            if (pipe) pipe->ClearCompletedState();
        }
    } else {
        _pendingMultiFloorColors = numColorCanAdd;
        for (const Ref<WaterFlowPipe>& pipe : listFlowPipes) {
            if (pipe) pipe->ResetFlow();
        }
    }
    PrepareFirstFloor(BuildMultiFloorSteps(_pendingMultiFloorColors), 0, isOtherBottleCutInLine);
}

void Bottle::CancelMultiFloorAnimations() {
    if (waterUpController) waterUpController->KillTweens();
    for (const Ref<WaterUpController>& floor : listWaterUpPriority) {
        if (floor) floor->KillTweens();
    }
    for (const Ref<WaterFlowPipe>& pipe : listFlowPipes) {
        if (pipe) pipe->StopFlow();
    }
}

void Bottle::AnimateMultiFloorWaterUpSteps(size_t stepIndex, MultiFloorSteps steps, int colorId,
                                           bool isOtherBottleCutInLine, int seqId) {
    // The chain carries the number it was started with. Once _multiFloorSeqId has moved on, a late
    // callback ends here, without reporting the rise as done.
    if (seqId != _multiFloorSeqId) return;
    if (stepIndex >= steps.size()) return OnDoneWaterUp();
    const Ref<Bottle> self = *this;
    // The callbacks run after this call has returned, so the steps are copied into them. The
    // cut-in flag goes on as false, since it concerns the first step alone.
    const auto next = [self, stepIndex, steps, colorId, seqId] {
        if (self) self->AnimateMultiFloorWaterUpSteps(stepIndex + 1, steps, colorId, false, seqId);
    };
    const MultiFloorStep& step = steps[stepIndex];

    if (step.floor) {
        const Ref<WaterUpController> floor = step.floor;
        const int fill = FillOf(floor);
        const float there = floor->CalculateHeightOfWater(fill, floor->maxCapacity);
        // A filled floor that already stands within 0.01 of its height, such as 0.995 for a target
        // of 1, is passed over without an animation.
        if (fill >= 1 && floor->IsShown() && floor->GetCurrentHeight() >= there - kThere) return next();
        RestartBubbles();
        floor->KillTweens();
        // The rise begins at the column's present height, or at 0 if it is not shown, so a joining
        // pour goes on without a jump. Its completion starts the next step, and every step but the
        // last is marked as intermediate.
        floor->AnimateWaterUp({.colorId = colorId,
                               .numColor = step.count,
                               .isOtherBottleCutInLine = stepIndex == 0 && isOtherBottleCutInLine,
                               .totalFillCount = fill,
                               .isSpecialBottle = isSpecialBottle(),
                               .isGiantBottle = isGiantBottle,
                               .waterUpCurve = RiseCurve(),
                               .beginHeight = floor->IsShown() ? floor->GetCurrentHeight() : 0,
                               .deltaTimeMove = RiseArrival(),
                               .onActiveFakeBottle =
                                   [self] {
                                       // A tube that has just become full of one colour keeps its
                                       // skeleton in view.
                                       if (self && !self->IsFullSameColor()) self->ActiveFakeBottle(true);
                                   },
                               .onComplete = next,
                               .isIntermediate = stepIndex + 1 < steps.size()});
        return;
    }
    if (step.pipe) {
        const Ref<WaterFlowPipe> pipe = step.pipe;
        const Ref<WaterUpController> source = pipe->fromFloor;
        if (source && source->objSurface && !source->objSurface->IsActiveSelf() && source->IsShown()) return next();
        // The floor at the far end is set up before the flow starts, so it is ready when the water
        // gets there.
        PrepareFirstFloor(steps, stepIndex + 1, false);
        if (source && FillOf(source) >= source->maxCapacity) {
            source->PlayPourAnimationOnly(colorId, std::max(_pendingMultiFloorColors, 1));
        }
        const auto found = Game().dictColor.find(colorId);
        pipe->PlayFlow(found == Game().dictColor.end() ? kWhite : found->second, [self, seqId, next] {
            if (self && seqId == self->_multiFloorSeqId) next();
        });
        return;
    }
    // A step with neither floor nor pipe ends the chain.
}

void Bottle::ResetMultiFloorVisual() {
    int before = 0;
    const int layers = ColorCount();
    for (size_t i = 0; i < listWaterUpPriority.size(); ++i) {
        const Ref<WaterUpController>& floor = listWaterUpPriority[i];
        if (!floor) continue;
        const int fill = GetFloorFillCount(floor, before);
        if (fill == 0) {
            floor->Hide();
        } else {
            // The column takes the colour of the floor's topmost layer: with 2 layers below and a
            // fill of 2, that is index 3. The minimum keeps the index inside the list of colours.
            floor->ResetVisual(fill, m_ListColor[static_cast<size_t>(std::min(before + fill - 1, layers - 1))]->CI);
        }
        if (i < listFlowPipes.size() && listFlowPipes[i]) {
            // A pipe holds water only if its floor is full and there are layers beyond it. A floor
            // of 2 leaves the pipe empty with 2 layers in the tube and filled with 3.
            if (fill < floor->maxCapacity || before + fill >= layers) {
                listFlowPipes[i]->ResetFlow();
            } else {
                listFlowPipes[i]->SetFilled();
            }
        }
        before += floor->maxCapacity;
    }
    if (!waterUpController) return;
    // The main floor gets what the listed floors cannot hold: 5 layers over two floors of 2 leave
    // 1. A negative result means that the lower floors still have room.
    const int main = layers - before;
    if (main <= 0) {
        waterUpController->Hide();
    } else {
        waterUpController->ResetVisual(main, LastColor());
    }
}

}  // namespace Kavri
