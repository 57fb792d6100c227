// How a level grows harder each time the loop comes round: more of its layers are hidden, and then tubes freeze.
//
// The level tool runs these same functions to prove the looped levels solvable and to fill the ignore-ice tables,
// so a change here calls for `fizzora-levels generate`.
#pragma once

#include "board/level/LevelData.h"

namespace Kavri {

/// The design version's pace, as in Game's fields of the same names.
struct LoopPace {
    int numCycleCanAddFrozen = 6;  ///< The first cycle that may have ice.
    int weightFrozenLoop = 6;      ///< Every layer is hidden by the cycle before this one.
    int maxFrozenPerBottle = 3;
};

/// The ice grows no more after this cycle.
inline constexpr int kLastFrozenCycle = 16;

/// Hides the share of the layers that is due in loop cycle `cycles` (from 1). Once all are hidden it adds ice too, if
/// `canAddFrozen`. `level` is the number of the level in the loop, and seeds the choice of tubes.
void ProcessBlindWaters(LevelData& levelData, int cycles, int level, const LoopPace& pace, bool canAddFrozen);

/// Spreads one thaw step for each cycle since `startFrozenCycle` over as few tubes as will hold them.
void AddFrozenLoopLevel(LevelData& levelData, int cycles, int level, int startFrozenCycle, int maxFrozenPerBottle);

}  // namespace Kavri
