#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace base {

/// A seeded generator (SplitMix64) that gives the same numbers with every compiler and standard library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : m_State(seed) {}

    uint64_t Next() {
        uint64_t z = m_State += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
        return z ^ (z >> 31U);
    }

    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 40U) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From `min` up to, but not including, `max`; `min` when there is nothing between them.
    int Range(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
    }

    /// The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Next() % std::size(list)];
    }

    template <class List>
    void Shuffle(List& list) {
        for (size_t count = std::size(list); count > 1; --count) std::swap(list[count - 1], list[Next() % count]);
    }

private:
    uint64_t m_State;
};

}  // namespace base
