// Interpolation, rounding and random indices.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/Math.h"
#include "core/util/RandomHelper.h"

namespace Kavri::MathHelper {

// None of these three is clamped.

constexpr float Lerp(float from, float to, float rel) {
    return to * rel + (1 - rel) * from;
}

constexpr float InvLerp(float from, float to, float value) {
    return (value - from) / (to - from);
}

constexpr float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value) {
    return Lerp(targetFrom, targetTo, InvLerp(origFrom, origTo, value));
}

/// `max` wins when the limits cross.
constexpr int ClampInt(int value, int min, int max) {
    return std::min(std::max(value, min), max);
}

inline base::Vec3 DivideVector(base::Vec3 a, base::Vec3 b) {
    return a / b;
}

inline base::Vec3 MultiplyVector(base::Vec3 a, base::Vec3 b) {
    return a * b;
}

/// Positive halves go up, negative ones to the even neighbour.
int RoundCeilToInt(float f);
/// The same, with 1 in place of 0.
int RoundCeilToIntGreaterZero(float f);

/// Reseeds the world's random source.
void SetRandomSeed(int seed);
/// An index below `itemCount` that is not in `listUsed`. Throws std::out_of_range when there is none.
int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount);

/// An index, as likely as its ratio; any below `itemLength` when no ratio is positive.
template <class Number>
int GetRandomIndexByRatioList(const std::vector<Number>& ratio, int itemLength) {
    const float draw = ratio.empty() ? 0 : RandomHelper::Range(0.0f, std::accumulate(ratio.begin(), ratio.end(), 0.0f));
    float sum = 0;
    for (size_t index = 0; index < ratio.size(); ++index) {
        if (ratio[index] <= 0) continue;
        sum += static_cast<float>(ratio[index]);
        if (sum >= draw) return static_cast<int>(index);
    }
    return RandomHelper::Range(0, itemLength);
}

}  // namespace Kavri::MathHelper
