/*
 * Resolves taps on the sand against a saved board where shapes may have no place until the player
 * digs. TryResolveCurrentSeashellClick opens a covered cell at once; elsewhere it records a miss
 * or, after enough misses, lays a pending shape over the tapped cell. The record holds all the
 * state: shapePlacements is the source from which the hidden board is rebuilt, and wrongCells bars
 * later placements. EnsureStagePlacementFromLevelData, when an authored layout is used, must fill
 * the record before the first tap. Opening a cell doesn't finish a shape; CountCompletedShapes
 * sets those flags when asked.
 */
#include "summer_ocean/SummerOceanDig.h"

#include <algorithm>

#include "base/Log.h"

namespace Kavri::SummerOceanDig {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// The placed shapes other than this one, with the cells they cover.
std::vector<const SummerOceanShapePlacementSaveData*> GetPlacedShapes(const SummerOceanStageSaveData& save,
                                                                      int exceptShapeInstanceId) {
    // These pointers reach into save.shapePlacements, so they go stale as soon as a placement is
    // added or removed there.
    std::vector<const SummerOceanShapePlacementSaveData*> placed;
    for (const SummerOceanShapePlacementSaveData& placement : save.shapePlacements) {
        if (placement.shapeInstanceId != exceptShapeInstanceId && !placement.occupiedIndexes.empty())
            placed.push_back(&placement);
    }
    return placed;
}

// Tests wrongCells rather than the board value. A wrong cell trimmed from that list still shows as
// -1 on the board, yet a shape may lie over it.
bool CanPlaceShapeAtCells(const SummerOceanStageSaveData& save, const std::vector<int>& cells,
                          const std::vector<const SummerOceanShapePlacementSaveData*>& others) {
    if (cells.empty()) return false;
    return std::ranges::none_of(cells, [&](int cell) {
        if (Contains(save.wrongCells, cell)) return true;
        return std::ranges::any_of(others, [cell](const SummerOceanShapePlacementSaveData* other) {
            return Contains(other->occupiedIndexes, cell);
        });
    });
}

// Null stands for no data as well as for an index out of range, including the negative index of a
// stage whose layout hasn't been drawn.
const RandomSeedLevelData* LayoutAt(const SummerOceanLevelData* levelData, int index) {
    if (!levelData || index < 0 || index >= static_cast<int>(levelData->randomSeedLevelData.size())) return nullptr;
    return &levelData->randomSeedLevelData[static_cast<size_t>(index)];
}

// The order settles ties in TryFindBestPlacement: of two turns with the same first cell at one
// pivot, the earlier one here is kept.
constexpr int kRotations[] = {0, 90, 180, 270};

}  // namespace

// The remainder keeps the sign of the dividend in C++, hence the added turn: -90 gives 270, and
// 450 gives 90.
int NormalizeRotation(int rotation) {
    const int turned = rotation % 360;
    return turned < 0 ? turned + 360 : turned;
}

// A quarter turn makes columns run down the board: offset (2, 0) becomes (0, 2) at 90 and (-2, 0)
// at 180. An angle that isn't a multiple of 90 leaves the offset unturned.
std::pair<int, int> RotateLocalOffset(int column, int row, int rotation) {
    switch (NormalizeRotation(rotation)) {
        case 90: return {-row, column};
        case 180: return {-column, -row};
        case 270: return {row, -column};
        default: return {column, row};
    }
}

// Cells are numbered row by row. With 5 columns, pivot 7 is x 2, y 1; a shape of 2 columns and 1
// row covers 7 and 8 unturned, 7 and 12 at 90, and 7 and 6 at 180.
std::optional<std::vector<int>> GetShapeCells(const SummerOceanStageDefinition& stage,
                                              const SummerOceanShapeDefinition& shape, int pivotIndex, int rotation) {
    if (stage.columns <= 0 || stage.rows <= 0) return std::nullopt;
    // A negative pivot is read as cell 0, which keeps the remainder and quotient below from going
    // negative.
    const int pivot = std::max(0, pivotIndex);
    const int pivotX = pivot % stage.columns;
    const int pivotY = pivot / stage.columns;
    const SummerOceanShapeSize size = shape.GetSize();
    // A shape of no size yields an empty list rather than none; CanPlaceShapeAtCells turns that
    // down.
    std::vector<int> cells;
    for (int i = 0; i < size.rows; ++i) {
        for (int j = 0; j < size.columns; ++j) {
            const auto [dx, dy] = RotateLocalOffset(j, i, rotation);
            const int x = pivotX + dx;
            const int y = pivotY + dy;
            // x has to be tested on its own, because x = -1 would otherwise number the last cell
            // of the row above.
            if (x < 0 || x >= stage.columns || y < 0 || y >= stage.rows) return std::nullopt;
            cells.push_back(x + y * stage.columns);
        }
    }
    return cells;
}

std::optional<std::vector<int>> GetShapeCells(const SummerOceanStageDefinition& stage,
                                              const SummerOceanShapeDefinition& shape,
                                              const SummerOceanShapePlacementSaveData* placement) {
    // Without a placement the shape is laid out unturned from cell 0.
    return placement ? GetShapeCells(stage, shape, placement->pivotIndex, placement->rotation)
                     : GetShapeCells(stage, shape, 0, 0);
}

int GetRequiredWrongClickCount(const SummerOceanShapeDefinition& shape) {
    // A chance of 3 asks for two misses, so the third tap can find the shape; a chance of 1 or
    // less asks for none.
    return std::max(0, shape.chance - 1);
}

int GetStageWrongClickLimit(const SummerOceanStageDefinition& stage) {
    // Shapes with chances 3, 2 and 1 give a limit of 2 + 1 + 0 = 3.
    int limit = 0;
    for (const SummerOceanShapeDefinition& shape : stage.shapes) limit += GetRequiredWrongClickCount(shape);
    return limit;
}

// Drops the latest entries first, since new ones are added at the end. Walking backwards means an
// erase never shifts an entry still to be visited. The protected cell stays even if that leaves
// the list over the limit, and the board values aren't touched.
void TrimWrongCellsToLimit(SummerOceanStageSaveData& save, int allowedWrongCount, int protectedCellIndex) {
    const size_t allowed = static_cast<size_t>(std::max(0, allowedWrongCount));
    std::vector<int>& wrong = save.wrongCells;
    for (auto i = static_cast<int>(wrong.size()) - 1; i >= 0 && wrong.size() > allowed; --i) {
        if (wrong[static_cast<size_t>(i)] != protectedCellIndex) wrong.erase(wrong.begin() + i);
    }
}

void TrimWrongCellsToStageChance(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save) {
    // No board cell has index -1, so nothing is protected here.
    TrimWrongCellsToLimit(save, GetStageWrongClickLimit(stage), -1);
}

bool TrySetCellWrongWithinStageLimit(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                                     int cellIndex) {
    // The board mark outlives the wrongCells entry: after trimming, the cell still shows as wrong
    // and refuses taps until a shape is laid over it.
    save.SetBoardCellByIndex(cellIndex, -1);
    const int limit = GetStageWrongClickLimit(stage);
    // With no budget a wrong cell shows, and keeps no shape away.
    if (limit <= 0) return true;
    // Trimming to one below the limit leaves room for this cell. With a limit of 2 and a list of
    // 4, 9, a miss on 6 drops 9 and ends with 4, 6.
    TrimWrongCellsToLimit(save, limit - 1, cellIndex);
    if (!Contains(save.wrongCells, cellIndex)) save.wrongCells.push_back(cellIndex);
    return true;
}

// With row by row numbering the smallest index is the topmost cell, and the leftmost within that
// row. An empty list gives -1.
int GetTopLeftCellIndex(const std::vector<int>& cells) {
    return cells.empty() ? -1 : std::ranges::min(cells);
}

int GetTargetShapeCount(const SummerOceanStageDefinition& stage) {
    return static_cast<int>(stage.shapes.size());
}

// Built afresh from the placements each time, so the cells a moved shape has left don't linger.
// Must run after a change to occupiedIndexes.
void RebuildHiddenShapeBoard(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save) {
    const int count = stage.CellCount();
    std::vector<int> hidden(static_cast<size_t>(count), 0);
    for (const SummerOceanShapePlacementSaveData& placement : save.shapePlacements) {
        for (const int cell : placement.occupiedIndexes) {
            // Storing the id plus one tells instance 0 apart from the 0 of a cell with no shape.
            // Cells outside the board are passed over.
            if (cell >= 0 && cell < count) hidden[static_cast<size_t>(cell)] = placement.shapeInstanceId + 1;
        }
    }
    save.SetHiddenBoard(count, hidden);
}

void EnsureBoard(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save) {
    save.Init();
    save.EnsureBoardSize(stage.columns, stage.rows);
    save.EnsureHiddenBoardSize(stage.CellCount());
}

std::optional<SummerOceanPlacedShape> TryFindBestPlacement(const SummerOceanStageDefinition& stage,
                                                           const SummerOceanStageSaveData& save,
                                                           const SummerOceanShapeDefinition& shape,
                                                           int requiredCellIndex) {
    // The shape's own earlier place is left out, so it can't block itself when it is laid again.
    const auto others = GetPlacedShapes(save, shape.shapeInstanceId);
    std::optional<SummerOceanPlacedShape> best;
    int bestKey = 0;
    // The first fit isn't enough: a turned shape can reach cells before its pivot, so a later
    // pivot may still give a smaller first cell.
    for (int pivot = 0; pivot < stage.CellCount(); ++pivot) {
        for (const int rotation : kRotations) {
            std::optional<std::vector<int>> cells = GetShapeCells(stage, shape, pivot, rotation);
            if (!cells) continue;
            if (requiredCellIndex >= 0 && !Contains(*cells, requiredCellIndex)) continue;
            if (!CanPlaceShapeAtCells(save, *cells, others)) continue;
            const int key = GetTopLeftCellIndex(*cells);
            // Ties keep the earlier find. For a shape 2 wide and 1 high on a free board, pivot 0
            // unturned and pivot 1 at 180 both cover cells 0 and 1, and pivot 0 wins.
            if (best && key >= bestKey) continue;
            bestKey = key;
            best = SummerOceanPlacedShape{shape.shapeInstanceId, pivot, rotation, std::move(*cells)};
        }
    }
    return best;
}

bool TryPlaceCurrentShapeFromTopLeft(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                                     const SummerOceanShapeDefinition& shape, int requiredCellIndex) {
    const std::optional<SummerOceanPlacedShape> best = TryFindBestPlacement(stage, save, shape, requiredCellIndex);
    // Nothing has been written yet, so a failed search leaves the record as it was.
    if (!best) return false;
    SummerOceanShapePlacementSaveData& placement = save.GetOrCreatePlacement(shape.shapeInstanceId);
    placement.pivotIndex = best->pivotIndex;
    placement.rotation = best->rotation;
    // The cells must be stored before the rebuild, which reads them.
    placement.SetOccupiedIndexes(best->cells);
    RebuildHiddenShapeBoard(stage, save);
    // A wrong cell that no longer keeps shapes away is sand again once a shape lies over it.
    for (const int cell : best->cells) save.SetBoardCellByIndex(cell, 0);
    return true;
}

bool TryPlaceShapeAndAdvance(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                             const SummerOceanShapeDefinition& shape, int requiredCellIndex) {
    if (!TryPlaceCurrentShapeFromTopLeft(stage, save, shape, requiredCellIndex)) return false;
    save.MarkShapeTakenOut(shape.shapeInstanceId);
    // A count of shapes taken out, not a position in stage.shapes: shapes can be found out of
    // order when an earlier one doesn't fit the tapped cell.
    save.currentSeashellIndex = static_cast<int>(save.takenOutShapeInstanceIds.size());
    save.clickCountInCurrentSeashell = 0;
    return true;
}

const SummerOceanShapeDefinition* GetNextPendingShape(const SummerOceanStageDefinition& stage,
                                                      const SummerOceanStageSaveData& save, int requiredCellIndex) {
    for (const SummerOceanShapeDefinition& shape : stage.shapes) {
        if (save.IsShapeTakenOut(shape.shapeInstanceId)) continue;
        // A shape that can't cover this cell is passed over for now and stays pending for later
        // taps.
        if (TryFindBestPlacement(stage, save, shape, requiredCellIndex)) return &shape;
    }
    return nullptr;
}

bool HasConfiguredShapePlacements(const SummerOceanLevelData* levelData, const SummerOceanStageSaveData& save) {
    const RandomSeedLevelData* layout = LayoutAt(levelData, save.randomSeedLevelDataIndex);
    return layout && !layout->shapePlacements.empty();
}

void EnsureStagePlacementFromLevelData(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save,
                                       const SummerOceanLevelData* levelData, const std::function<int(int)>& draw) {
    // A record that already has placements is kept, so calling this again doesn't reset a dig in
    // progress.
    if (save.HasPlacements() || !levelData || levelData->randomSeedLevelData.empty()) return;
    // The drawn index stays in the record, and a later call uses it instead of drawing again.
    if (save.randomSeedLevelDataIndex < 0) {
        const auto count = static_cast<int>(levelData->randomSeedLevelData.size());
        // The clamp keeps the index in range whatever draw returns; count is at least 1 here.
        save.randomSeedLevelDataIndex = std::clamp(draw(count), 0, count - 1);
    }
    const RandomSeedLevelData* layout = LayoutAt(levelData, save.randomSeedLevelDataIndex);
    if (!layout || layout->shapePlacements.empty()) return;
    save.shapePlacements.clear();
    save.takenOutShapeInstanceIds.clear();
    for (const SummerOceanShapePlacementSaveData& authored : layout->shapePlacements) {
        const SummerOceanShapePlacementSaveData& copy = save.shapePlacements.emplace_back(authored.Clone());
        // Shapes laid by the layout count as taken out from the start, which keeps
        // GetNextPendingShape from placing them a second time.
        if (!copy.occupiedIndexes.empty()) save.MarkShapeTakenOut(copy.shapeInstanceId);
    }
    save.currentSeashellIndex = static_cast<int>(save.takenOutShapeInstanceIds.size());
    RebuildHiddenShapeBoard(stage, save);
}

SummerOceanDigResult TryResolveCurrentSeashellClick(const SummerOceanStageDefinition& stage,
                                                    SummerOceanStageSaveData& save, int cellIndex, bool isAuthored) {
    EnsureBoard(stage, save);
    // Only untouched sand, value 0, takes a tap; a cell marked wrong is refused like a dug one.
    if (save.GetBoardCellByIndex(cellIndex) != 0) return SummerOceanDigResult::Refused;
    if (save.GetHiddenShapeId(cellIndex) <= 0) {
        // An authored board never gains shapes from a tap, so a miss here leaves the click count
        // alone.
        if (isAuthored) {
            TrySetCellWrongWithinStageLimit(stage, save, cellIndex);
            return SummerOceanDigResult::Wrong;
        }
        const SummerOceanShapeDefinition* shape = GetNextPendingShape(stage, save, cellIndex);
        // No pending shape fits over this cell, so the miss doesn't bring the next shape any
        // closer.
        if (!shape) {
            TrySetCellWrongWithinStageLimit(stage, save, cellIndex);
            return SummerOceanDigResult::Wrong;
        }
        // The miss count is shared: it runs since the last shape, against whichever shape fits here now.
        if (save.clickCountInCurrentSeashell < GetRequiredWrongClickCount(*shape)) {
            TrySetCellWrongWithinStageLimit(stage, save, cellIndex);
            ++save.clickCountInCurrentSeashell;
            return SummerOceanDigResult::Wrong;
        }
        // With a chance of 3, two misses raise the count to 2 and the next tap where the shape
        // fits arrives here. The shape is laid so that it covers the tapped cell.
        if (!TryPlaceShapeAndAdvance(stage, save, *shape, cellIndex)) {
            TrySetCellWrongWithinStageLimit(stage, save, cellIndex);
            return SummerOceanDigResult::Wrong;
        }
    }
    // Only the tapped cell opens. The rest of the shape stays buried, and later taps on it skip
    // the miss count because the hidden board now covers those cells.
    save.SetCellOpened(cellIndex);
    return SummerOceanDigResult::ShapeCell;
}

int CountCompletedShapes(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save) {
    int completed = 0;
    for (const SummerOceanShapeDefinition& shape : stage.shapes) {
        SummerOceanShapePlacementSaveData* placement = save.GetPlacement(shape.shapeInstanceId);
        // The empty case must be skipped, since all_of is true for an empty list and would
        // complete a shape that lies nowhere.
        if (!placement || placement->occupiedIndexes.empty()) continue;
        // Once set, the flag stays and the cells aren't checked again, so the completion is logged
        // once.
        if (!placement->isCompleted) {
            const bool isDug =
                std::ranges::all_of(placement->occupiedIndexes, [&save](int cell) { return save.IsCellOpened(cell); });
            if (isDug) {
                placement->isCompleted = true;
                base::LogInfo("Shape {} completed: {}", shape.shapeId, true);
            }
        }
        if (placement->isCompleted) ++completed;
    }
    return completed;
}

bool IsStageCompleted(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save) {
    // Also updates the completed flags, which is why the record isn't const. A stage without
    // shapes counts as completed.
    return CountCompletedShapes(stage, save) == static_cast<int>(stage.shapes.size());
}

bool AreAllCellsOpened(const SummerOceanStageDefinition& stage, const SummerOceanStageSaveData& save) {
    const int count = stage.CellCount();
    // Without this a stage of no cells would pass the loop and count as fully opened.
    if (count <= 0) return false;
    for (int cell = 0; cell < count; ++cell) {
        if (!save.IsCellOpened(cell)) return false;
    }
    return true;
}

// Works from the opened cells alone and leaves isCompleted as it is, so it can be asked on a const
// record. A shape with no place isn't claimed.
bool IsShapeFullyClaimed(const SummerOceanStageSaveData& save, int shapeInstanceId) {
    const SummerOceanShapePlacementSaveData* placement = save.GetPlacement(shapeInstanceId);
    return placement && !placement->occupiedIndexes.empty() &&
           std::ranges::all_of(placement->occupiedIndexes, [&save](int cell) { return save.IsCellOpened(cell); });
}

void UncoverAllShapes(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save) {
    EnsureBoard(stage, save);
    for (const SummerOceanShapeDefinition& shape : stage.shapes) {
        if (save.IsShapeTakenOut(shape.shapeInstanceId)) continue;
        // With -1 any free place will do. Listed wrong cells still bar places, and a shape that
        // finds none isn't marked as taken out.
        if (TryPlaceCurrentShapeFromTopLeft(stage, save, shape, -1)) save.MarkShapeTakenOut(shape.shapeInstanceId);
    }
    save.currentSeashellIndex = static_cast<int>(stage.shapes.size());
    save.clickCountInCurrentSeashell = 0;
    // Runs after all the placing, because each shape laid adds its cells to the hidden board read
    // here.
    for (int cell = 0; cell < stage.CellCount(); ++cell) {
        if (save.GetHiddenShapeId(cell) > 0) save.SetCellOpened(cell);
    }
}

}  // namespace Kavri::SummerOceanDig
