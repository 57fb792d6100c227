#include "play/game/LifeRefill.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/DateTime.h"

namespace Kavri {
namespace {

constexpr int64_t kSecond = base::TimeSpan::kTicksPerSecond;

TEST(LifeRefill, TimeAwayEarnsLivesAndMovesTheCountdown) {
    const struct {
        int64_t away;
        int left, period;
        LifeRefill expected;
    } cases[] = {
        {250, 30, 100, {3, 80}},  // a life for the 30 s, two for the next 200, and 20 s towards the next
        {20, 30, 100, {0, 10}},
        {130, 30, 100, {1, 0}},             // exactly one period past: the second life comes with the next tick
        {1'000'000, 30, 100, {10000, 30}},  // the wallet's maximum clamps these
        {0, 30, 100, {0, 30}},
    };
    for (const auto& [away, left, period, expected] : cases) {
        const LifeRefill refill = RefillFor(away, left, period);
        EXPECT_EQ(refill.lives, expected.lives) << away << " s away";
        EXPECT_EQ(refill.timeRefillLeft, expected.timeRefillLeft) << away << " s away";
    }
}

TEST(LifeRefill, NoSaveOrAClockSetBackCountsAsNoTimeAway) {
    const int64_t now = base::DateTime::Of(2026, 12, 26, 12).ticks;
    EXPECT_EQ(SecondsAway(0, now), 0);
    EXPECT_EQ(SecondsAway(now + 3600 * kSecond, now), 0);
    EXPECT_EQ(SecondsAway(now - 90 * kSecond - kSecond / 2, now), 90);
    // Years away do not wrap round in 32 bits.
    const int64_t decades = SecondsAway(base::DateTime::Of(1990, 1, 1).ticks, now);
    EXPECT_GT(decades, std::numeric_limits<int>::max() / 2);
    EXPECT_EQ(ClampToInt(int64_t{1} << 40), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Kavri
