#pragma once

#include "levels/authoring/LevelRole.h"
#include "levels/authoring/Recipe.h"

namespace levels {

/// A level that needs a longer search than this is not kept, so that checking the whole set stays quick.
inline constexpr int kAuthoringPositionLimit = 20'000;

/// A finished level, with what was measured of it.
struct MadeLevel {
    std::string name;
    Grade grade = Grade::Normal;
    Kavri::LevelData data;
    float stuckRate = 0;
    int moves = 0;

    LevelRole Role() const { return LevelRole::Of(name); }
    /// From 0 to 100: mostly the stuck rate, and partly the length of the solution.
    int Difficulty() const;
};

/// Deals candidates, and keeps the sound one whose stuck rate is nearest the recipe's. The same recipe and seed give
/// the same level. Throws std::runtime_error when the recipe yields nothing.
MadeLevel Generate(const Recipe& recipe, uint64_t seed);

/// A seed of the level's own, so that changing one recipe leaves the other levels as they are.
uint64_t SeedFor(std::string_view name, uint64_t setSeed);

}  // namespace levels
