// The designers' import of the stage and reward tables from a spreadsheet, given as rows of text cells. The game
// reads the tables from its configuration; this turns a sheet into those lists.
#pragma once

#include <string>
#include <vector>

#include "summer_ocean/SummerOceanConfig.h"

namespace Kavri::SummerOceanSheets {

using Rows = std::vector<std::vector<std::string>>;

/// Under a header with "stage", "size", "seashells" and "chance": a square stage per row, its shapes and chances
/// split on "|". Sorted by stage.
std::vector<SummerOceanStageDefinition> ParseStagesFromGoogleSheet(const Rows& rows);
/// Under a header with "milestone#" (and "iconchest"), a row naming the reward of each later column, then a reward
/// per stage. Sorted by stage.
std::vector<SummerOceanStageReward> ParseStageRewardsFromGoogleSheet(const Rows& rows);

}  // namespace Kavri::SummerOceanSheets
