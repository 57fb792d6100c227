/*
 * Produces a reproducible number sequence from a table that the seed fills and each step rewrites
 * in place. Next is the sole source: fractions, ranges and weighted picks are all built on it, so
 * the number and order of calls decide every later result. Changing the arithmetic or adding a
 * draw changes what a seed yields.
 */
#include "core/util/RandomPro.h"

#include <limits>
#include <stdexcept>

#include "core/util/RandomHelper.h"

namespace Kavri {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kGoldenSeed = 161803398;

/// Large seeds overflow here, and the sequence depends on how they wrap.
int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t IntoRange(int32_t value) {
    return value < 0 ? value + kModulus : value;
}

}  // namespace

// The upper limit is left out, so the seed is from 0 to 2147483646.
RandomPro::RandomPro() : RandomPro(RandomHelper::Range(0, kModulus)) {}

RandomPro::RandomPro(int32_t seed) {
    // The lowest int has no positive counterpart, so it is replaced before std::abs. Seeds 5 and
    // -5 give the same sequence.
    const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed);
    int32_t previous = m_Entries[kLag] = kGoldenSeed - magnitude;
    int32_t current = 1;
    for (int i = 1; i < kLag; ++i) {
        // 21 and 55 share no factor, so the steps reach each of entries 1 to 54 once; entry 55 was
        // set above.
        m_Entries[21 * i % kLag] = current;
        // The difference is computed from the old pair before exchange moves current into
        // previous.
        previous = std::exchange(current, IntoRange(WrappingSubtract(previous, current)));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= kLag; ++i) {
            // The partner is 31 places on, wrapping within 1 to 55: entry 1 uses 32, entry 25 uses
            // 1. Later entries use ones already changed in this pass, so the loop order matters.
            m_Entries[i] = IntoRange(WrappingSubtract(m_Entries[i], m_Entries[1 + (i + 30) % kLag]));
        }
    }
}

int32_t RandomPro::Next() {
    // Both positions cycle through 1 to 55, and 55 is followed by 1. The first call pairs entries
    // 1 and 22.
    m_Next = m_Next % kLag + 1;
    m_Partner = m_Partner % kLag + 1;
    const int32_t difference = WrappingSubtract(m_Entries[m_Next], m_Entries[m_Partner]);
    // The result is stored for later steps. Lowering a difference equal to the modulus keeps
    // NextFraction below 1.
    return m_Entries[m_Next] = difference == kModulus ? kModulus - 1 : IntoRange(difference);
}

double RandomPro::NextFraction() {
    return Next() * (1.0 / kModulus);
}

int RandomPro::NextInRange(int64_t min, int64_t max) {
    if (min > max) throw std::invalid_argument("A random range's minimum is above its maximum");
    // Taken in 64 bits, since the distance between two ints may not fit in one.
    const int64_t width = max - min;
    double fraction = 0;
    if (width <= kModulus) {
        fraction = NextFraction();
    } else {
        // One step has too few bits for so wide a range: a second gives the sign.
        const double magnitude = Next();
        const double draw = Next() % 2 == 0 ? -magnitude : magnitude;
        // The shifted draw is from 0 to 4294967292 and the divisor is 4294967293, so the fraction
        // stays below 1.
        fraction = (draw + (kModulus - 1)) / (2.0 * kModulus - 1);
    }
    // Truncation happens before min is added, so negative ranges round down too: from -3 to 3, a
    // fraction of 0.25 gives 1.5, then 1, then -2. Equal limits return min but still use up a
    // step.
    return static_cast<int>(static_cast<int64_t>(fraction * static_cast<double>(width)) + min);
}

float RandomPro::Range(float min, float max) {
    return (max - min) * static_cast<float>(NextFraction()) + min;
}

base::Vec3 RandomPro::InsideUnitSphere() {
    // Braces, so that the three draws are made in order.
    return base::Vec3{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
}

int RandomPro::WeightRandom(std::span<const float> weights) {
    return IndexAtWeight(weights, Range(0.0f, TotalWeight(weights)));
}

float TotalWeight(std::span<const float> weights) {
    return static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0.0));
}

int IndexAtWeight(std::span<const float> weights, float draw) {
    float sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        // The strict comparison passes over a leading weight of 0: for weights 0 and 2, a draw of
        // 0 selects index 1.
        if (sum > draw) return static_cast<int>(index);
    }
    return 0;
}

}  // namespace Kavri
