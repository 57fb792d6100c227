// The dig game's tables: the catalogue of shapes, the stages that hide them, and the default table of ten stages.
#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// A shape's size as it lies unturned: `columns` across, `rows` down.
struct SummerOceanShapeSize {
    int columns = 1;
    int rows = 1;
    bool IsSquare() const { return columns == rows; }
};

/// The catalogue of shape kinds, by id; an unknown id is a single cell.
namespace SummerOceanShapeCatalog {
SummerOceanShapeSize GetSize(int shapeId);
inline constexpr int kShapeKinds = 12;
}  // namespace SummerOceanShapeCatalog

struct SummerOceanShapeDefinition {
    /// Its place in its stage's list, from 0.
    int shapeInstanceId = 0;
    /// The catalogue's kind, which fixes its size and picture.
    int shapeId = 1;
    /// Found by the chance-th tap where it fits; the taps before it are misses.
    int chance = 1;
    FIELDS(shapeInstanceId, shapeId, chance)

    SummerOceanShapeSize GetSize() const { return SummerOceanShapeCatalog::GetSize(shapeId); }
};

/// One stage: a board of `columns` by `rows` cells, and the shapes hidden in it in the order they are offered.
struct SummerOceanStageDefinition {
    int stageId = 1;
    int rows = 4;
    int columns = 4;
    std::vector<SummerOceanShapeDefinition> shapes;
    FIELDS(stageId, rows, columns, shapes)

    int CellCount() const { return rows < 0 || columns < 0 ? 0 : rows * columns; }
    const SummerOceanShapeDefinition* GetShape(int shapeInstanceId) const;
};

/// The stages of the event, in order.
struct SummerOceanStageData {
    std::vector<SummerOceanStageDefinition> stages;
    FIELDS(stages)

    /// Fills an empty list with the default table.
    void EnsureDefaultData();
    /// The stage at that index, clamped to the list; none when the list is empty after the defaults.
    const SummerOceanStageDefinition* GetStageByIndex(int stageIndex);

    static std::vector<SummerOceanStageDefinition> BuildDefaultData();
    static std::vector<SummerOceanStageDefinition> BuildDefaultStagesAndRewards() { return BuildDefaultData(); }
    /// One shape per id, with the chance at its place (a negative one taken as 0, a missing one as 1).
    static SummerOceanStageDefinition BuildStage(int stageId, int rows, int columns,
                                                 const std::vector<int>& seashellIds, const std::vector<int>& chances);
};

}  // namespace Kavri
