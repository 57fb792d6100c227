#include "core/util/RandomHelper.h"

#include "engine/scene/World.h"

namespace Kavri::RandomHelper {

int Range(int min, int max) {
    return engine::Random().Range(min, max);
}

float Range(float min, float max) {
    return engine::Random().Range(min, max);
}

size_t Index(size_t count) {
    return Range(0, static_cast<int>(count));
}

int RangeWithSeed(int seed, int min, int max) {
    return RandomPro(seed).Range(min, max);
}

base::Vec3 RandomPointInBounds(base::Vec3 min, base::Vec3 max) {
    return base::Vec3{Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

base::Vec3 GetRandomPointInsideCollider(base::Vec3 centre, base::Vec3 size, const base::Affine& toWorld) {
    const base::Vec3 point = centre + RandomPointInBounds(size * -0.5f, size * 0.5f);
    return {toWorld * base::Vec2(point), point.z};
}

}  // namespace Kavri::RandomHelper

namespace Kavri::RandomUtils {

RandomPro& rng() {
    struct Shared {
        RandomPro generator;
    };
    return engine::PerWorld<Shared>().generator;
}

int WeightRandom(std::span<const float> weights) {
    return IndexAtWeight(weights, RandomHelper::Range(0.0f, TotalWeight(weights)));
}

}  // namespace Kavri::RandomUtils
