/*
 * Hardens a level in place for one loop cycle: layers are hidden from the front of a list in tube
 * order, and once the whole list is due, ice goes onto seeded tubes. ProcessBlindWaters drives
 * both halves and hands AddFrozenLoopLevel the cycle at which the ice begins.
 */
#include "board/level/LoopEscalation.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/RandomSource.h"

namespace Kavri {
namespace {

/// The visible layers below each tube's top. Tubes that only receive could never reveal theirs.
std::vector<ColorData*> LayersToHide(const LevelData& levelData) {
    std::vector<ColorData*> eligible;
    for (const auto& tube : levelData.B) {
        if (tube->isBlock() || tube->isIceFreeze()) continue;
        ColorData* below = nullptr;
        for (const WaterData& slot : tube->C) {
            if (!slot.BIM || slot.BIM->CI == 0) continue;
            // A layer is listed only when another is found above it, so the top one is left out
            // and a tube with one layer adds nothing.
            if (below && !below->IsBlind()) eligible.push_back(below);
            below = slot.BIM.get();
        }
    }
    return eligible;
}

int CyclesToHideAll(const LoopPace& pace) {
    // At least 1, because both callers divide by it.
    return std::max(pace.weightFrozenLoop - 1, 1);
}

/// Ice waits for the cycle after the one that hides the last layer.
int StartFrozenCycle(int layers, const LoopPace& pace) {
    constexpr int kCyclesSearched = 20;
    const int earliest = pace.numCycleCanAddFrozen;
    if (earliest == pace.weightFrozenLoop) return earliest;
    for (int cycle = 1; cycle < earliest + kCyclesSearched; ++cycle) {
        const auto share = static_cast<int>(std::ceil(1.0 * layers * cycle / CyclesToHideAll(pace) - 0.5));
        if (std::max(share, cycle) >= layers) return std::max(cycle + 1, earliest);
    }
    return earliest;
}

bool CanFreeze(const BottleData& tube) {
    const bool holdsLiquid = !tube.C.empty() && tube.C[0].BIM;
    return holdsLiquid && !tube.hasVideo && !tube.isFrozen() && !tube.isCover() && !tube.isBlock() &&
           !tube.isIceFreeze();
}

}  // namespace

void ProcessBlindWaters(LevelData& levelData, int cycles, int level, const LoopPace& pace, bool canAddFrozen) {
    const std::vector<ColorData*> eligible = LayersToHide(levelData);
    const int size = static_cast<int>(eligible.size());
    // With 10 layers and 5 cycles to hide them, cycle 3 gives 30 / 5 = 6. The product is taken in
    // 64 bits so that it cannot overflow.
    const auto share = static_cast<int>(std::min<int64_t>(int64_t{size} * cycles / CyclesToHideAll(pace), size));
    const int hidden = std::min(std::max(share, cycles), size);

    if (size == 0) base::LogInfo("No eligible waters found to make blind!");
    // A level with nothing to hide passes this too, so it can still freeze.
    if (hidden == size && canAddFrozen) {
        AddFrozenLoopLevel(levelData, cycles, level, StartFrozenCycle(size, pace), pace.maxFrozenPerBottle);
    }
    if (size == 0) return;

    base::LogInfo("In cycles : {0} Making {1} waters blind of {2}", cycles, hidden, size);
    for (int i = 0; i < hidden; ++i) eligible[i]->Id = ColorData::kHidden;
}

void AddFrozenLoopLevel(LevelData& levelData, int cycles, int level, int startFrozenCycle, int maxFrozenPerBottle) {
    const int perTube = std::max(maxFrozenPerBottle, 1);
    // Cycle 9 from a start at 6 makes 4 steps; at 3 a tube, two tubes take 3 and 1. Before the
    // start no tube is picked.
    const int steps = std::clamp(cycles, 0, kLastFrozenCycle) - startFrozenCycle + 1;
    const int tubes = std::max(steps + perTube - 1, 0) / perTube;

    std::vector<BottleData*> candidates;
    for (const auto& tube : levelData.B) {
        if (CanFreeze(*tube)) candidates.push_back(tube.get());
    }
    base::LogInfo("Add {0} Frozen in {1} bottle! Have {2} can add Frozen", steps, tubes, candidates.size());

    for (int i = 0; i < tubes && !candidates.empty(); ++i) {
        // The seed leaves out the cycle, so with the same candidates a later cycle picks the same
        // tubes first.
        const int pick = base::RandomSource(level + i).Range(0, static_cast<int>(candidates.size()) - 1);
        candidates[pick]->AddFrozen(std::min(steps - i * perTube, perTube));
        candidates.erase(candidates.begin() + pick);
    }
}

}  // namespace Kavri
