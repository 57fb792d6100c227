// The reorders of the shuffle helper, apart from any tube so that they can be tried alone.
#pragma once

#include <functional>
#include <random>

#include "board/tube/Bottle.h"

namespace Kavri::shuffle {

/// Uniform in 0 .. n - 1.
using Random = std::function<int(int n)>;

/// Two hidden layers count as alike whatever their colours, since the player cannot tell them apart.
bool ListsAreEqual(const Layers& list1, const Layers& list2);

/// A new order of the same layers that the player can see is different, where there is one. Before its first reveal
/// (`hasRevealed`) a tube with hidden layers keeps its order.
Layers ShuffleListOptimized(const Layers& start, bool hasRevealed, Random& random);

// Its steps.
Layers ShuffleWithoutConstraints(const Layers& start, Random& random);
/// Keeps a layer that shows on top.
Layers ShuffleWithConstraint(const Layers& start, Random& random);
/// For when chance has found nothing: it may still give the starting order back.
Layers ApplyGuaranteedDifferentList(const Layers& start, Random& random);

}  // namespace Kavri::shuffle
