// What the dig event keeps of a player: "SUMMER_OCEAN_SAVE_DATA", with one board record per stage reached.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// Where one shape lies on a board. The authored layouts use the same record, whose completion is never copied.
struct SummerOceanShapePlacementSaveData {
    int shapeInstanceId = 0;
    /// -1 while unset.
    int pivotIndex = -1;
    /// Degrees: 0, 90, 180 or 270.
    int rotation = 0;
    std::vector<int> occupiedIndexes;
    /// Every covered cell is dug.
    bool isCompleted = false;
    FIELDS(shapeInstanceId, pivotIndex, rotation, occupiedIndexes, isCompleted)

    /// Shape, pivot, rotation and cells, not the completion.
    SummerOceanShapePlacementSaveData Clone() const;
    void CopyFrom(const SummerOceanShapePlacementSaveData& other);
    void SetOccupiedIndexes(const std::vector<int>& cells) { occupiedIndexes = cells; }
};

/// The board of one stage. A cell is 0 (sand), 1 (dug on a shape) or -1 (dug, nothing there); its index is
/// x + y * columns, row 0 at the top.
struct SummerOceanStageSaveData {
    int stageId = 0;
    /// Shapes taken out (placed) so far.
    int currentSeashellIndex = 0;
    /// Misses counted toward the next shape's chance.
    int clickCountInCurrentSeashell = 0;
    /// The authored layout drawn for the stage; -1 before the draw.
    int randomSeedLevelDataIndex = -1;
    int boardColumns = 0;
    int boardRows = 0;
    std::vector<int> boardCells;
    /// Cells dug on a shape, in dig order.
    std::vector<int> openedCells;
    /// The wrong cells that still keep shapes away, oldest first.
    std::vector<int> wrongCells;
    /// Per cell: the instance id + 1 of the shape that lies there, 0 for none.
    std::vector<int> hiddenCellShapeIds;
    std::vector<int> takenOutShapeInstanceIds;
    std::vector<SummerOceanShapePlacementSaveData> shapePlacements;
    FIELDS(stageId, currentSeashellIndex, clickCountInCurrentSeashell, randomSeedLevelDataIndex, boardColumns,
           boardRows, boardCells, openedCells, wrongCells, hiddenCellShapeIds, takenOutShapeInstanceIds,
           shapePlacements)

    /// Every placement that covers cells counts as taken out.
    void Init();

    int GetBoardCellByIndex(int index) const;
    int GetBoardCell(int x, int y) const;
    int ToCellIndex(int x, int y) const;
    /// Grows the board with sand up to the index; only the sign is kept.
    void SetBoardCellByIndex(int index, int value);
    void SetBoardCell(int x, int y, int value) { SetBoardCellByIndex(ToCellIndex(x, y), value); }
    bool IsCellOpened(int index) const { return GetBoardCellByIndex(index) != 0; }
    bool IsCellWrong(int index) const { return GetBoardCellByIndex(index) < 0; }
    void SetCellOpened(int index);
    void SetCellWrong(int index);
    void EnsureBoardSize(int columns, int rows);

    int GetHiddenShapeId(int index) const;
    void SetHiddenBoard(int count, const std::vector<int>& ids);
    void EnsureHiddenBoardSize(int count);
    void SetHiddenShapeId(int index, int id);

    const SummerOceanShapePlacementSaveData* GetPlacement(int shapeInstanceId) const;
    SummerOceanShapePlacementSaveData* GetPlacement(int shapeInstanceId);
    SummerOceanShapePlacementSaveData& GetOrCreatePlacement(int shapeInstanceId);
    bool IsShapeTakenOut(int shapeInstanceId) const;
    void MarkShapeTakenOut(int shapeInstanceId);
    bool IsCellInShapePlacement(int index) const;
    bool HasPlacements() const;
};

struct SummerOceanSaveData {
    static constexpr std::string_view SaveDataKey = "SUMMER_OCEAN_SAVE_DATA";

    bool hasJoinedEvent = false;
    /// The tutorial's step: joining sets 2, the popup and its panels take it on to 6.
    int tutorialShownStep = 0;
    /// The stage being dug; the stage count once all are done.
    int currentStageIndex = 0;
    int shovelCount = 5;
    int shovelUsedInCurrentStage = 0;
    bool canGainDoubleShovel = false;
    /// Local calendar ticks.
    int64_t doubleShovelEndTicks = 0;
    int64_t joinedTicks = 0;
    int joinPopupShowTimes = 0;
    std::vector<SummerOceanStageSaveData> stages;
    FIELDS(hasJoinedEvent, tutorialShownStep, currentStageIndex, shovelCount, shovelUsedInCurrentStage,
           canGainDoubleShovel, doubleShovelEndTicks, joinedTicks, joinPopupShowTimes, stages)

    void Init();
    SummerOceanStageSaveData& GetOrCreateStage(int stageId);
    /// Empties that stage's board, for a stage that becomes current again.
    void ClearStageRuntime(int stageId);
    void ResetAllData(int initialShovel);
};

}  // namespace Kavri
