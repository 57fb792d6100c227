/*
 * Rounds floats with a special case for halves, and draws on the world's random source.
 */
#include "core/util/MathHelper.h"

#include "core/util/SequenceHelper.h"
#include "engine/scene/World.h"

namespace Kavri::MathHelper {

int RoundCeilToInt(float f) {
    const float whole = std::trunc(f);
    // 2.5 leaves exactly 0.5 and becomes 3; -2.5 leaves -0.5 and so takes the ordinary rounding.
    return f - whole == 0.5f ? static_cast<int>(whole) + 1 : base::RoundToInt(f);
}

int RoundCeilToIntGreaterZero(float f) {
    const int rounded = RoundCeilToInt(f);
    // Only 0 is replaced; negative results pass through.
    return rounded == 0 ? 1 : rounded;
}

void SetRandomSeed(int seed) {
    engine::Random() = base::RandomSource(seed);
}

int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount) {
    std::vector<int> unused;
    // Gathering the free indices first means a single draw is enough, however many are used.
    for (int index = 0; index < itemCount; ++index) {
        if (!SequenceHelper::Contains(listUsed, index)) unused.push_back(index);
    }
    return RandomUtils::Sample(unused);
}

}  // namespace Kavri::MathHelper
