/*
 * Turns two clock readings into whole seconds away, and those into lives earned and the countdown
 * left, working in 64 bits and narrowing the results by clamping.
 */
#include "play/game/LifeRefill.h"

#include <algorithm>
#include <limits>

#include "base/DateTime.h"

namespace Kavri {

int64_t SecondsAway(int64_t lastSaveTicks, int64_t nowTicks) {
    if (lastSaveTicks <= 0 || nowTicks <= lastSaveTicks) return 0;
    return (nowTicks - lastSaveTicks) / base::TimeSpan::kTicksPerSecond;
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

LifeRefill RefillFor(int64_t away, int timeRefillLeft, int timeRefill) {
    if (away < timeRefillLeft) return {.lives = 0, .timeRefillLeft = ClampToInt(timeRefillLeft - away)};
    // The floor of 1 keeps a period of zero out of the division.
    const int64_t period = std::max(timeRefill, 1);
    int64_t lives = 1;
    // The first life costs just the running countdown. With 750 seconds away, 100 left and a
    // period of 300, the rest is 650: three lives, and 250 seconds to the next.
    int64_t rest = away - timeRefillLeft;
    if (rest > period) {
        lives += rest / period;
        rest %= period;
    }
    return {.lives = ClampToInt(lives), .timeRefillLeft = ClampToInt(period - rest)};
}

}  // namespace Kavri
