// Weighted picks from the world's random source.
#pragma once

#include <vector>

#include "base/Log.h"
#include "core/util/RandomHelper.h"

namespace Kavri {

template <class T>
struct ProbabilityItem {
    T Item;
    int Probability = 0;
};

template <class T>
struct WeightedItem {
    T Item;
    float Weight = 0;
};

namespace ProbabilityRandomSystem {

/// When every probability is 0, every item is as likely; one below 0 counts as 0.
template <class T>
T RandomByProbability(const std::vector<ProbabilityItem<T>>& items) {
    // Needed before the draw: WeightedIndex returns 0 for an empty list, and items[0] would not
    // exist.
    if (items.empty()) {
        base::LogError("Probability items list is empty!");
        return T{};
    }
    std::vector<int64_t> weights;
    weights.reserve(items.size());
    // Entries of probability 0 are pushed too, so that positions in weights match those in items.
    for (const auto& entry : items) weights.push_back(entry.Probability);
    return items[RandomHelper::WeightedIndex(weights)].Item;
}

/// When every weight is 0, the first item.
template <class T>
T RandomByWeight(const std::vector<WeightedItem<T>>& items) {
    float total = 0;
    for (const auto& entry : items) total += entry.Weight;

    // With weights 1 and 3 the total is 4; a draw of 2.5 passes the first sum, 1, and stops at the
    // second, 4.
    const float draw = RandomHelper::Range(0.0f, total);
    float sum = 0;
    for (const auto& entry : items) {
        sum += entry.Weight;
        // The comparison includes equality, so a draw of 0 takes the first item even if its weight
        // is 0.
        if (sum >= draw) return entry.Item;
    }
    return items.empty() ? T{} : items.front().Item;
}

// The list is taken by value, so removing drawn items leaves the caller's list whole.
template <class T>
std::vector<T> RandomMultipleByProbability(std::vector<ProbabilityItem<T>> items, int count, bool allowDuplicates) {
    if (!allowDuplicates && std::ssize(items) < count) {
        // Only a warning: the loop below still returns as many as it can, such as 3 picks when 5
        // are asked of 3 distinct items.
        base::LogWarning("Cannot select {0} unique items from list of {1}", count, items.size());
    }
    std::vector<T> picks;
    while (std::ssize(picks) < count && !items.empty()) {
        picks.push_back(RandomByProbability(items));
        // Removes every entry equal to the pick, not just the drawn one, so an item listed twice
        // can't return. T therefore needs operator==.
        if (!allowDuplicates) std::erase_if(items, [&](const auto& entry) { return entry.Item == picks.back(); });
    }
    return picks;
}

}  // namespace ProbabilityRandomSystem
}  // namespace Kavri
