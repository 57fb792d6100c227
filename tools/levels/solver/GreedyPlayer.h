// The yardstick of difficulty: a player who takes whichever pour looks best, sees only what is visible, plans nothing
// and never undoes.
#pragma once

#include "levels/solver/Position.h"

namespace levels {

/// The share of `games` in which that player is left with no pour that leads anywhere new. Always the same for the
/// same position.
float StuckRate(const Position& position, int games);

}  // namespace levels
