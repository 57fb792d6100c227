/*
 * Offers small list helpers, of which SwapIndex edits the caller's list while the others return a
 * new one.
 */
#pragma once

#include <span>
#include <vector>

#include "core/util/RandomHelper.h"

namespace Kavri {

/// Copies and rearrangements of lists.
template <class T>
struct FunctionCommon {
    static std::vector<T> CloneList(const std::vector<T>& list) { return list; }
    static std::vector<T> ArrayToList(std::span<const T> array) { return {array.begin(), array.end()}; }

    // Both positions are checked by at(), so a bad index throws std::out_of_range before anything
    // moves.
    static std::vector<T>& SwapIndex(std::vector<T>& list, int index1, int index2) {
        RandomUtils::Swap(list, index1, index2);
        return list;
    }

    /// The same items in a random order.
    static std::vector<T> Swap(std::vector<T> list) {
        // Each round settles the last open place with an item drawn from the places up to and
        // including it.
        for (size_t count = list.size(); count > 1; --count)
            std::swap(list[count - 1], list[RandomHelper::Index(count)]);
        return list;
    }
};

}  // namespace Kavri
