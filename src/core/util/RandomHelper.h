// Draws from the world's random source, and from the shared reproducible generator.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Math.h"
#include "core/util/RandomPro.h"

namespace Kavri::RandomHelper {

/// `max` is left out, unless it equals `min`.
int Range(int min, int max);
float Range(float min, float max);
/// A position in a list of that size.
size_t Index(size_t count);
/// A position in the list of weights, as likely as its weight, which counts as 0 below 0; any position, each as likely,
/// when none weighs anything. Draws once, from a sum of the weights, never one entry per unit of weight.
size_t WeightedIndex(std::span<const int64_t> weights);
/// Depends on nothing but its arguments.
int RangeWithSeed(int seed, int min, int max);
base::Vec3 RandomPointInBounds(base::Vec3 min, base::Vec3 max);
/// A point of a box, given in the box's own space, in the space of the world.
base::Vec3 GetRandomPointInsideCollider(base::Vec3 centre, base::Vec3 size, const base::Affine& toWorld);

}  // namespace Kavri::RandomHelper

namespace Kavri::RandomUtils {

/// The generator behind Shuffle.
RandomPro& rng();
int WeightRandom(std::span<const float> weights);

template <class T>
const T& Sample(const std::vector<T>& list) {
    return list.at(RandomHelper::Index(list.size()));
}

/// Reseeds the shared generator, so that later shuffles continue this seed's sequence.
template <class T>
const T& SampleWithSeed(const std::vector<T>& list, int seed) {
    rng() = RandomPro(seed);
    return rng().Sample(list);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    rng().Shuffle(list);
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

}  // namespace Kavri::RandomUtils
