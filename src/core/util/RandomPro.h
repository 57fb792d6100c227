#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/Math.h"

namespace Kavri {

/// Knuth's subtractive generator. Levels and daily tasks are derived from its numbers, so a seed must give the same
/// sequence on every device and in every version.
class RandomPro {
public:
    /// Seeded from the world's random source.
    RandomPro();
    explicit RandomPro(int32_t seed);

    /// One step: from 0 to 2147483646.
    int32_t Next();

    bool BinaryChoice() { return Range(0, 2) == 1; }
    /// `max` is left out, unless it equals `min`. Throws std::invalid_argument when it is below `min`.
    int Range(int min, int max) { return NextInRange(min, max); }
    /// `max` is included.
    int RangeFromTo(int min, int max) { return NextInRange(min, int64_t{max} + 1); }
    float Range(float min, float max);
    /// Anywhere in the cube around the sphere, despite the name.
    base::Vec3 InsideUnitSphere();

    /// An index, as likely as its weight; 0 when no weight is positive.
    int WeightRandom(std::span<const float> weights);

    /// An entry of a table of (key, weight) pairs, which must not be empty.
    template <class Table>
    requires requires(const Table& table) { table.begin()->second; }
    auto WeightRandom(const Table& table) {
        std::vector<float> weights;
        for (const auto& entry : table) weights.push_back(static_cast<float>(entry.second));
        return *std::next(table.begin(), WeightRandom(weights));
    }

    template <class T>
    const T& Sample(const std::vector<T>& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class T, class Filter>
    std::optional<T> SampleWhere(const std::vector<T>& list, Filter filter) {
        m_ListIndex.resize(list.size());
        std::iota(m_ListIndex.begin(), m_ListIndex.end(), 0);
        Shuffle(m_ListIndex);
        for (const int index : m_ListIndex) {
            if (filter(list[index])) return list[index];
        }
        return std::nullopt;
    }

    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[Range(0, count)], list[count - 1]);
        }
    }

private:
    static constexpr int kLag = 55;

    double NextFraction();
    int NextInRange(int64_t min, int64_t max);

    /// Entry 0 is not used.
    std::array<int32_t, kLag + 1> m_Entries{};
    int m_Next = 0;
    int m_Partner = 21;
    std::vector<int> m_ListIndex;
};

/// Summed in double precision and rounded once.
float TotalWeight(std::span<const float> weights);
/// The first index at which the running sum of the weights passes `draw`; 0 when it never does.
int IndexAtWeight(std::span<const float> weights, float draw);

}  // namespace Kavri
