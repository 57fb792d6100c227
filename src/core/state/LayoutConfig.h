#pragma once

#include <utility>
#include <vector>

#include "base/Math.h"
#include "base/Record.h"

namespace Kavri {

/// Where two rows of tubes stand.
struct LayoutByNumBottle {
    base::Vec2 rowPosY{0};
    base::Vec2 minPosX{0};
    float scale = 0;
    FIELDS(rowPosY, minPosX, scale)
};

/// Board layouts by the number of tubes, for a board whose tubes bring no positions of their own.
struct LayoutConfig {
    int maxBottleInGame = 18;
    std::vector<LayoutByNumBottle> listLayoutByNumBottle;  ///< From two tubes up.
    FIELDS(maxBottleInGame, listLayoutByNumBottle)

    /// How many tubes stand in the first row, and how many in the second.
    static std::pair<int, int> GetBottlePerRow(int numBottle) {
        constexpr int kLongestSingleRow = 6;
        if (numBottle <= kLongestSingleRow) return {numBottle, 0};
        return {numBottle - numBottle / 2, numBottle / 2};
    }

    const LayoutByNumBottle* GetLayout(int numBottle) const {
        const int index = numBottle - 2;
        if (index < 0 || numBottle > maxBottleInGame || index >= std::ssize(listLayoutByNumBottle)) return nullptr;
        return &listLayoutByNumBottle[index];
    }
};

}  // namespace Kavri
