#pragma once

#include <optional>

#include "base/RandomSource.h"
#include "levels/authoring/Recipe.h"

namespace levels {

/// Deals one candidate for a recipe at random. `ease`, from 0 to 1, adds free room and makes like colours lie together.
/// The candidate may be faulty or unsolvable; there is none when its tubes could not be laid out.
std::optional<Kavri::LevelData> Deal(const Recipe& recipe, float ease, base::RandomSource& random);

}  // namespace levels
