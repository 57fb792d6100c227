// Finds pours that win, without helpers and without the locked tubes. It knows what the hidden layers are.
#pragma once

#include <vector>

#include "levels/solver/Position.h"

namespace levels {

enum class Verdict {
    Solved,
    Unsolvable,  ///< Every position that can be reached was tried.
    GaveUp,
};

struct Solution {
    Verdict verdict = Verdict::Unsolvable;
    std::vector<Move> moves;  ///< Short, though not always the shortest. Each is for a board at rest.
    int positionsSeen = 0;

    explicit operator bool() const { return verdict == Verdict::Solved; }
};

/// About a second's work.
inline constexpr int kDefaultPositionLimit = 500'000;

/// Gives up after `positionLimit` positions. Throws std::invalid_argument for a position beyond the rules, such as
/// two colours in a giant tube.
Solution Solve(const Position& position, int positionLimit = kDefaultPositionLimit);

}  // namespace levels
