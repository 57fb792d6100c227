/*
 * Holds the event's progress: one save per stage, plus counters shared by all of them. A stage's
 * board is a flat list, row by row, where 1 is an opened cell, -1 a wrong one and 0 an untouched
 * one, with a parallel list of hidden shape ids. Reads outside the lists give 0, while writes past
 * the end grow them. Opened cells, wrong cells and shapes taken out are also kept as lists without
 * duplicates.
 */
#include "summer_ocean/SummerOceanSaveData.h"

#include <algorithm>

namespace Kavri {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

void AppendOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

// Keeps the values that still fit, fills new places with 0 and treats a negative count as 0.
void Resize(std::vector<int>& list, int count) {
    list.resize(static_cast<size_t>(std::max(0, count)), 0);
}

}  // namespace

SummerOceanShapePlacementSaveData SummerOceanShapePlacementSaveData::Clone() const {
    SummerOceanShapePlacementSaveData copy;
    copy.CopyFrom(*this);
    return copy;
}

// Copies field by field, so a field added to the struct has to be added here too, or Clone will
// lose it.
void SummerOceanShapePlacementSaveData::CopyFrom(const SummerOceanShapePlacementSaveData& other) {
    shapeInstanceId = other.shapeInstanceId;
    pivotIndex = other.pivotIndex;
    rotation = other.rotation;
    occupiedIndexes = other.occupiedIndexes;
}

// Marks every shape that already occupies cells as taken out; placements without cells are passed
// over. Running it again adds nothing.
void SummerOceanStageSaveData::Init() {
    for (const SummerOceanShapePlacementSaveData& placement : shapePlacements) {
        if (!placement.occupiedIndexes.empty()) AppendOnce(takenOutShapeInstanceIds, placement.shapeInstanceId);
    }
}

int SummerOceanStageSaveData::GetBoardCellByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(boardCells.size())) return 0;
    return boardCells[static_cast<size_t>(index)];
}

int SummerOceanStageSaveData::GetBoardCell(int x, int y) const {
    if (x < 0 || y < 0 || boardColumns <= 0) return 0;
    return GetBoardCellByIndex(x + y * boardColumns);
}

// With 6 columns, x 2 and y 1 give 8. Keep x below boardColumns: x 7 in row 0 gives 7, which is
// the second cell of row 1.
int SummerOceanStageSaveData::ToCellIndex(int x, int y) const {
    if (x < 0 || y < 0 || boardColumns <= 0) return -1;
    return x + y * boardColumns;
}

void SummerOceanStageSaveData::SetBoardCellByIndex(int index, int value) {
    if (index < 0) return;
    if (index >= static_cast<int>(boardCells.size())) Resize(boardCells, index + 1);
    // Only the sign is kept: 5 is stored as 1, -3 as -1.
    boardCells[static_cast<size_t>(index)] = (value > 0) - (value < 0);
}

// Updates both the board and the list. SetBoardCellByIndex alone leaves the list untouched, so the
// two agree only for cells set through here.
void SummerOceanStageSaveData::SetCellOpened(int index) {
    SetBoardCellByIndex(index, 1);
    if (index >= 0) AppendOnce(openedCells, index);
}

void SummerOceanStageSaveData::SetCellWrong(int index) {
    SetBoardCellByIndex(index, -1);
    if (index >= 0) AppendOnce(wrongCells, index);
}

// Values stay at their index, not at their place: going from 4 to 5 columns, index 4 moves from
// the start of the second row to the end of the first.
void SummerOceanStageSaveData::EnsureBoardSize(int columns, int rows) {
    boardColumns = std::max(0, columns);
    boardRows = std::max(0, rows);
    Resize(boardCells, boardColumns * boardRows);
}

int SummerOceanStageSaveData::GetHiddenShapeId(int index) const {
    if (index < 0 || index >= static_cast<int>(hiddenCellShapeIds.size())) return 0;
    return hiddenCellShapeIds[static_cast<size_t>(index)];
}

// Replaces the whole list, unlike EnsureHiddenBoardSize, which keeps what is there. A count of 4
// with ids 7, 7 gives 7, 7, 0, 0; surplus ids are dropped.
void SummerOceanStageSaveData::SetHiddenBoard(int count, const std::vector<int>& ids) {
    hiddenCellShapeIds.assign(static_cast<size_t>(std::max(0, count)), 0);
    for (size_t i = 0; i < hiddenCellShapeIds.size() && i < ids.size(); ++i) hiddenCellShapeIds[i] = ids[i];
}

void SummerOceanStageSaveData::EnsureHiddenBoardSize(int count) {
    Resize(hiddenCellShapeIds, count);
}

void SummerOceanStageSaveData::SetHiddenShapeId(int index, int id) {
    if (index < 0) return;
    if (index >= static_cast<int>(hiddenCellShapeIds.size())) Resize(hiddenCellShapeIds, index + 1);
    hiddenCellShapeIds[static_cast<size_t>(index)] = id;
}

// Null when the shape has no placement. The pointer leads into the list, so it must not be kept
// across a call that adds a placement.
const SummerOceanShapePlacementSaveData* SummerOceanStageSaveData::GetPlacement(int shapeInstanceId) const {
    const auto found =
        std::ranges::find(shapePlacements, shapeInstanceId, &SummerOceanShapePlacementSaveData::shapeInstanceId);
    return found == shapePlacements.end() ? nullptr : &*found;
}

SummerOceanShapePlacementSaveData* SummerOceanStageSaveData::GetPlacement(int shapeInstanceId) {
    // Casting const away is allowed here because this overload runs on a non-const object.
    return const_cast<SummerOceanShapePlacementSaveData*>(std::as_const(*this).GetPlacement(shapeInstanceId));
}

SummerOceanShapePlacementSaveData& SummerOceanStageSaveData::GetOrCreatePlacement(int shapeInstanceId) {
    if (SummerOceanShapePlacementSaveData* found = GetPlacement(shapeInstanceId)) return *found;
    return shapePlacements.emplace_back(SummerOceanShapePlacementSaveData{.shapeInstanceId = shapeInstanceId});
}

bool SummerOceanStageSaveData::IsShapeTakenOut(int shapeInstanceId) const {
    return Contains(takenOutShapeInstanceIds, shapeInstanceId);
}

void SummerOceanStageSaveData::MarkShapeTakenOut(int shapeInstanceId) {
    AppendOnce(takenOutShapeInstanceIds, shapeInstanceId);
}

bool SummerOceanStageSaveData::IsCellInShapePlacement(int index) const {
    return std::ranges::any_of(shapePlacements, [index](const SummerOceanShapePlacementSaveData& placement) {
        return Contains(placement.occupiedIndexes, index);
    });
}

bool SummerOceanStageSaveData::HasPlacements() const {
    return !shapePlacements.empty();
}

void SummerOceanSaveData::Init() {
    for (SummerOceanStageSaveData& stage : stages) stage.Init();
}

// A stage asked for the first time is added empty. That can move the others, so references from
// earlier calls may no longer hold.
SummerOceanStageSaveData& SummerOceanSaveData::GetOrCreateStage(int stageId) {
    const auto found = std::ranges::find(stages, stageId, &SummerOceanStageSaveData::stageId);
    if (found != stages.end()) return *found;
    return stages.emplace_back(SummerOceanStageSaveData{.stageId = stageId});
}

// Swaps the stage's save for a blank one, placements and lists included, and creates it if it was
// absent. The count of used shovels belongs to the current stage, and is zeroed whichever id is
// given.
void SummerOceanSaveData::ClearStageRuntime(int stageId) {
    GetOrCreateStage(stageId) = SummerOceanStageSaveData{.stageId = stageId};
    shovelUsedInCurrentStage = 0;
}

void SummerOceanSaveData::ResetAllData(int initialShovel) {
    *this = SummerOceanSaveData{};
    // Set after the whole save has been replaced by defaults, which would otherwise wipe it.
    shovelCount = initialShovel;
}

}  // namespace Kavri
