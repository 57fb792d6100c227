// The whole set of levels, with the lists and tables that name them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levels/authoring/Generator.h"

namespace levels {

/// In the order of their recipes.
using LevelSet = std::vector<MadeLevel>;

/// Texts, by their paths under the assets folder.
using Files = std::map<std::filesystem::path, std::string>;

/// A level for each recipe, no two alike. The result does not depend on `jobs`.
LevelSet GenerateSet(const std::vector<Recipe>& recipes, uint64_t seed, int jobs);

/// The level files, the level lists and the tables in config/.
Files FilesOf(const LevelSet& set, int jobs);

/// An SVG picture of difficulty against level number.
std::string PlotDifficulty(const LevelSet& set);

/// The levels whose names begin so, without their easier variants.
std::vector<const MadeLevel*> Series(const LevelSet& set, std::string_view prefix);

}  // namespace levels
