// The rules of one dig, as plain functions of a stage and its board record: where shapes may lie, how a tap on the
// sand resolves, the budget of wrong cells, and when a stage is done.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "summer_ocean/SummerOceanSaveData.h"
#include "summer_ocean/SummerOceanStages.h"

namespace Kavri {

/// One authored layout: where each shape instance of a stage lies.
struct RandomSeedLevelData {
    std::vector<SummerOceanShapePlacementSaveData> shapePlacements;
    FIELDS(shapePlacements)
};

/// The layouts of one stage, of which one is drawn when the stage begins.
struct SummerOceanLevelData {
    std::vector<RandomSeedLevelData> randomSeedLevelData;
    FIELDS(randomSeedLevelData)
};

/// A candidate place for a shape while one is searched for.
struct SummerOceanPlacedShape {
    int shapeInstanceId = 0;
    int pivotIndex = 0;
    int rotation = 0;
    std::vector<int> cells;
};

/// What a tap on the sand did.
enum class SummerOceanDigResult {
    /// Nothing: the cell is dug already; no shovel is spent.
    Refused,
    /// An empty cell.
    Wrong,
    /// A cell of a shape was dug.
    ShapeCell,
};

namespace SummerOceanDig {

int NormalizeRotation(int rotation);
/// A shape's cell (column, row) from its pivot, turned.
std::pair<int, int> RotateLocalOffset(int column, int row, int rotation);
/// The cells a placement covers, in shape row then column order; none when one falls outside the board.
std::optional<std::vector<int>> GetShapeCells(const SummerOceanStageDefinition& stage,
                                              const SummerOceanShapeDefinition& shape, int pivotIndex, int rotation);
std::optional<std::vector<int>> GetShapeCells(const SummerOceanStageDefinition& stage,
                                              const SummerOceanShapeDefinition& shape,
                                              const SummerOceanShapePlacementSaveData* placement);

int GetRequiredWrongClickCount(const SummerOceanShapeDefinition& shape);
/// The wrong cells that may keep shapes away at once.
int GetStageWrongClickLimit(const SummerOceanStageDefinition& stage);
void TrimWrongCellsToLimit(SummerOceanStageSaveData& save, int allowedWrongCount, int protectedCellIndex);
void TrimWrongCellsToStageChance(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save);
/// Always succeeds on a record.
bool TrySetCellWrongWithinStageLimit(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                                     int cellIndex);
/// A placement's key in the search: its first cell.
int GetTopLeftCellIndex(const std::vector<int>& cells);
int GetTargetShapeCount(const SummerOceanStageDefinition& stage);

void RebuildHiddenShapeBoard(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save);
/// Repairs the record and sizes it to the stage.
void EnsureBoard(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save);

/// The free place that covers the cell (any, for a negative one) and reaches furthest toward the first cell.
std::optional<SummerOceanPlacedShape> TryFindBestPlacement(const SummerOceanStageDefinition& stage,
                                                           const SummerOceanStageSaveData& save,
                                                           const SummerOceanShapeDefinition& shape,
                                                           int requiredCellIndex);
/// Places the shape at its best place; the cells under it become sand again.
bool TryPlaceCurrentShapeFromTopLeft(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                                     const SummerOceanShapeDefinition& shape, int requiredCellIndex);
/// The same, and the shape counts as taken out.
bool TryPlaceShapeAndAdvance(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                             const SummerOceanShapeDefinition& shape, int requiredCellIndex);
/// The first shape not yet taken out that can lie over the cell.
const SummerOceanShapeDefinition* GetNextPendingShape(const SummerOceanStageDefinition& stage,
                                                      const SummerOceanStageSaveData& save, int requiredCellIndex);

/// Whether the layout drawn for the stage exists and places shapes.
bool HasConfiguredShapePlacements(const SummerOceanLevelData* levelData, const SummerOceanStageSaveData& save);
/// Draws a layout for a stage that has none yet, with `draw(count)` in 0 .. count - 1, and lays it out.
void EnsureStagePlacementFromLevelData(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                                       const SummerOceanLevelData* levelData, const std::function<int(int)>& draw);

/// Resolves a tap on a cell; the caller spends the shovel unless it is refused.
SummerOceanDigResult TryResolveCurrentSeashellClick(const SummerOceanStageDefinition& stage,
                                                    SummerOceanStageSaveData& save, int cellIndex, bool isAuthored);

/// Brings the placements' completed flags up to date, and counts them.
int CountCompletedShapes(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save);
bool IsStageCompleted(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save);
bool AreAllCellsOpened(const SummerOceanStageDefinition& stage, const SummerOceanStageSaveData& save);
bool IsShapeFullyClaimed(const SummerOceanStageSaveData& save, int shapeInstanceId);

/// Lays every pending shape at its first free place and digs every shape cell, for the testers' panel.
void UncoverAllShapes(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save);

}  // namespace SummerOceanDig
}  // namespace Kavri
