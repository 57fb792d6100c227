/*
 * Routes random draws to the current world's source, adding weighted picks and points in a box on
 * top of plain ranges. RangeWithSeed stands apart with a generator of its own. The shared
 * generator from rng() is separate state, kept per world, so drawing from one does not advance the
 * other once both exist.
 */
#include "core/util/RandomHelper.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Kavri::RandomHelper {

int Range(int min, int max) {
    return engine::Random().Range(min, max);
}

float Range(float min, float max) {
    return engine::Random().Range(min, max);
}

size_t Index(size_t count) {
    // As Range(0, count) draws, for a count of any size.
    return count == 0 ? 0 : static_cast<size_t>(engine::Random().Next() % count);
}

size_t WeightedIndex(std::span<const int64_t> weights) {
    uint64_t total = 0;
    // Negative weights are raised to 0 before the cast, which would turn them into huge unsigned
    // numbers.
    for (const int64_t weight : weights) total += static_cast<uint64_t>(std::max<int64_t>(weight, 0));
    // Also keeps the remainder below from dividing by zero.
    if (total == 0) return Index(weights.size());
    uint64_t draw = engine::Random().Next() % total;
    for (size_t index = 0; index < weights.size(); ++index) {
        const auto weight = static_cast<uint64_t>(std::max<int64_t>(weights[index], 0));
        // With weights 2, 0, 3 and a draw of 3, the first weight leaves 1, the 0 can't match, and
        // 1 < 3 selects index 2.
        if (draw < weight) return index;
        draw -= weight;
    }
    return weights.size() - 1;
}

int RangeWithSeed(int seed, int min, int max) {
    return RandomPro(seed).Range(min, max);
}

base::Vec3 RandomPointInBounds(base::Vec3 min, base::Vec3 max) {
    return base::Vec3{Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

base::Vec3 GetRandomPointInsideCollider(base::Vec3 centre, base::Vec3 size, const base::Affine& toWorld) {
    const base::Vec3 point = centre + RandomPointInBounds(size * -0.5f, size * 0.5f);
    // The transform is applied to x and y only; z keeps the value drawn in the box.
    return {toWorld * base::Vec2(point), point.z};
}

}  // namespace Kavri::RandomHelper

namespace Kavri::RandomUtils {

RandomPro& rng() {
    // A local type makes the object requested from PerWorld distinct from any plain RandomPro.
    struct Shared {
        RandomPro generator;
    };
    return engine::PerWorld<Shared>().generator;
}

int WeightRandom(std::span<const float> weights) {
    return IndexAtWeight(weights, RandomHelper::Range(0.0f, TotalWeight(weights)));
}

}  // namespace Kavri::RandomUtils
