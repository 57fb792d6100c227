// The arithmetic of lives earned while away, apart from the wallet so that a test can ask it.
#pragma once

#include <cstdint>

namespace Kavri {

struct LifeRefill {
    /// Before the wallet's clamp at the maximum.
    int lives = 0;
    int timeRefillLeft = 0;
};

/// Whole seconds from the last save to now. With no save yet, or a clock set back, none have passed.
int64_t SecondsAway(int64_t lastSaveTicks, int64_t nowTicks);
/// The lives that `away` seconds bring, and the countdown after them. `timeRefill` is the seconds per life.
LifeRefill RefillFor(int64_t away, int timeRefillLeft, int timeRefill);
int ClampToInt(int64_t value);

}  // namespace Kavri
