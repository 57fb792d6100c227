// The magic streak's multiplier as plain rules: what a win pays at a step, and the step after it.
#pragma once

namespace Kavri::MagicStreak {

/// The magic trophies of a win at step `step`: 1, 5, 10, 25, then 100.
constexpr int TrophiesOfStep(int step) {
    switch (step) {
        case -1:
        case 0: return 1;
        case 1: return 5;
        case 2: return 10;
        case 3: return 25;
        default: return 100;
    }
}

inline constexpr int kTopStep = 5;

constexpr int StepAfterWin(int step) {
    return step <= kTopStep - 1 ? step + 1 : step;
}

/// The multiplier shown at step `step`: what the last win paid.
constexpr int ShownMultiplier(int step) {
    return TrophiesOfStep(step - 1);
}

}  // namespace Kavri::MagicStreak
