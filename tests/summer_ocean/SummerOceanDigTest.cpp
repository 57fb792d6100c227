/*
 * Plays the event's digging board by cell index and checks where the shapes land and what the
 * saved record then holds. Board makes the record, and each Tap may lay the current shape before
 * it digs the cell. The record carries the state from one tap to the next, so the order of taps
 * within a test matters. Cells count from 0 along each row and then down, so with the four columns
 * of stage 1 the cell below 2 is 6.
 */
#include <gtest/gtest.h>

#include "summer_ocean/SummerOceanDig.h"

namespace {

using namespace Kavri;
namespace Dig = SummerOceanDig;

// Stage numbers start at 1 and the vector at 0, and at() throws for a stage that does not exist.
// The static table is built once, so the returned reference stays valid.
const SummerOceanStageDefinition& DefaultStage(int stageId) {
    static const std::vector<SummerOceanStageDefinition> stages = SummerOceanStageData::BuildDefaultData();
    return stages.at(static_cast<size_t>(stageId - 1));
}

/// A fresh board record for a stage.
SummerOceanStageSaveData Board(const SummerOceanStageDefinition& stage) {
    SummerOceanStageSaveData save{.stageId = stage.stageId};
    Dig::EnsureBoard(stage, save);
    return save;
}

// The last argument says that no authored layout is in use, so the chances and the free room
// decide.
SummerOceanDigResult Tap(const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& save, int cell) {
    return Dig::TryResolveCurrentSeashellClick(stage, save, cell, false);
}

TEST(SummerOceanShapes, TurnAroundTheirPivotAndStayOnTheBoard) {
    const SummerOceanStageDefinition& stage = DefaultStage(1);
    const SummerOceanShapeDefinition bar{.shapeId = 3};
    // The pivot is the first cell, and the bar runs right at 0 degrees, down at 90, left at 180
    // and up at 270.
    EXPECT_EQ(Dig::GetShapeCells(stage, bar, 0, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Dig::GetShapeCells(stage, bar, 2, 90), (std::vector<int>{2, 6, 10}));
    EXPECT_EQ(Dig::GetShapeCells(stage, bar, 14, 180), (std::vector<int>{14, 13, 12}));
    EXPECT_EQ(Dig::GetShapeCells(stage, bar, 12, 270), (std::vector<int>{12, 8, 4}));
    // Cells 2, 3 and 4 follow each other by number, but 4 already lies on the next row.
    EXPECT_EQ(Dig::GetShapeCells(stage, bar, 2, 0), std::nullopt) << "it would leave the board on the right";
    EXPECT_EQ(Dig::GetShapeCells(stage, bar, 0, -270), Dig::GetShapeCells(stage, bar, 0, 90));
    EXPECT_EQ(SummerOceanShapeCatalog::GetSize(99).columns, 1);
}

TEST(SummerOceanDigging, TheFirstShapeLiesOverTheTappedCellReachingTowardTheTopLeft) {
    const SummerOceanStageDefinition& stage = DefaultStage(1);
    SummerOceanStageSaveData save = Board(stage);
    EXPECT_EQ(Tap(stage, save, 5), SummerOceanDigResult::ShapeCell);
    // Cell 5 becomes the lower right corner of the two by two shape, which puts the pivot at 0.
    EXPECT_EQ(save.GetPlacement(0)->occupiedIndexes, (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(save.GetPlacement(0)->pivotIndex, 0);
    // Cell 4 is not dug yet, but it already belongs to the shape laid by the tap on 5.
    EXPECT_EQ(save.hiddenCellShapeIds[4], 1);

    SummerOceanStageSaveData other = Board(stage);
    Tap(stage, other, 15);
    EXPECT_EQ(other.GetPlacement(0)->occupiedIndexes, (std::vector<int>{10, 11, 14, 15}));

    // No row through cell 2 is free, so the bar of three stands upright.
    EXPECT_EQ(Tap(stage, save, 2), SummerOceanDigResult::ShapeCell);
    EXPECT_EQ(save.GetPlacement(1)->occupiedIndexes, (std::vector<int>{2, 6, 10}));
    EXPECT_EQ(save.GetPlacement(1)->rotation, 90);

    EXPECT_EQ(Tap(stage, save, 2), SummerOceanDigResult::Refused) << "a dug cell takes no second dig";
}

TEST(SummerOceanDigging, AShapeOfSeveralChancesWaitsForItsMissesAndTheMissesAreShared) {
    // Stage 4: chances 1, 2, 1, 2, 1 and a budget of two wrong cells.
    const SummerOceanStageDefinition& stage = DefaultStage(4);
    // Two misses are just what the two shapes of two chances need, one each.
    ASSERT_EQ(Dig::GetStageWrongClickLimit(stage), 2);
    SummerOceanStageSaveData save = Board(stage);
    Tap(stage, save, 0);
    ASSERT_TRUE(save.IsShapeTakenOut(0));

    EXPECT_EQ(Tap(stage, save, 24), SummerOceanDigResult::Wrong) << "the second shape's first chance is a miss";
    EXPECT_EQ(save.clickCountInCurrentSeashell, 1);
    // The second try uses up the last chance, so the shape is laid under this cell and the count
    // of tries goes back to 0 for the next shape.
    EXPECT_EQ(Tap(stage, save, 23), SummerOceanDigResult::ShapeCell);
    EXPECT_TRUE(save.IsShapeTakenOut(1));
    EXPECT_EQ(save.clickCountInCurrentSeashell, 0);
}

TEST(SummerOceanDigging, TheWrongCellsThatKeepShapesAwayStayWithinTheBudget) {
    const SummerOceanStageDefinition& stage = DefaultStage(4);
    SummerOceanStageSaveData save = Board(stage);
    // The budget of two is already spent, so cell 12 has to push one out: 3 stays and 8 goes.
    save.wrongCells = {3, 8};
    Dig::TrySetCellWrongWithinStageLimit(stage, save, 12);
    EXPECT_EQ(save.wrongCells, (std::vector<int>{3, 12})) << "the newest replaces the one before it";
    EXPECT_TRUE(save.IsCellWrong(12));

    const SummerOceanStageDefinition& first = DefaultStage(1);
    SummerOceanStageSaveData noBudget = Board(first);
    Dig::TrySetCellWrongWithinStageLimit(first, noBudget, 6);
    EXPECT_TRUE(noBudget.IsCellWrong(6));
    EXPECT_TRUE(noBudget.wrongCells.empty()) << "with no budget a wrong cell keeps no shape away";
}

TEST(SummerOceanDigging, AShapeLaidOverAnOldWrongCellTurnsItBackToSand) {
    const SummerOceanStageDefinition& stage = DefaultStage(1);
    SummerOceanStageSaveData save = Board(stage);
    // A wrong cell is marked -1 on the board. It is not in wrongCells here, so it does not keep
    // the shape from being laid over it.
    save.SetBoardCellByIndex(1, -1);
    Tap(stage, save, 0);
    EXPECT_EQ(save.GetPlacement(0)->occupiedIndexes, (std::vector<int>{0, 1, 4, 5}));
    // The cell must count as undug again, since a dug cell refuses a tap and the shape could then
    // never be finished.
    EXPECT_EQ(save.GetBoardCellByIndex(1), 0);
    EXPECT_EQ(save.GetBoardCellByIndex(0), 1);
}

TEST(SummerOceanDigging, AStageEndsWhenItsShapesAreDugOrItsSandIsGone) {
    const SummerOceanStageDefinition& stage = DefaultStage(1);
    SummerOceanStageSaveData save = Board(stage);
    // The tap on 5 lays the shape over 0, 1, 4 and 5, and the other three dig up the rest of it.
    for (const int cell : {5, 0, 1, 4}) Tap(stage, save, cell);
    EXPECT_EQ(Dig::CountCompletedShapes(stage, save), 1);
    EXPECT_TRUE(save.GetPlacement(0)->isCompleted);
    EXPECT_TRUE(Dig::IsShapeFullyClaimed(save, 0));
    EXPECT_FALSE(Dig::IsStageCompleted(stage, save));

    // The bar takes 2, 6 and 10, and the last four taps finish what remains. The stage is then
    // complete although cells such as 8 were never dug.
    for (const int cell : {2, 6, 10, 3, 7, 11, 15}) Tap(stage, save, cell);
    EXPECT_TRUE(Dig::IsStageCompleted(stage, save));

    // A shape that never found room still lets the stage end once every cell is dug.
    SummerOceanStageDefinition crowded = SummerOceanStageData::BuildStage(1, 2, 2, {11}, {1});
    SummerOceanStageSaveData small = Board(crowded);
    for (int cell = 0; cell < 4; ++cell) EXPECT_EQ(Tap(crowded, small, cell), SummerOceanDigResult::Wrong);
    EXPECT_FALSE(Dig::IsStageCompleted(crowded, small));
    // Such a stage never counts as completed, so a caller has to ask both questions to know
    // whether it has ended.
    EXPECT_TRUE(Dig::AreAllCellsOpened(crowded, small));
}

TEST(SummerOceanDigging, AnAuthoredLayoutIsDrawnOnceAndEveryOtherTapIsWrong) {
    const SummerOceanStageDefinition& stage = DefaultStage(1);
    SummerOceanLevelData levels;
    levels.randomSeedLevelData.push_back(
        {{{.shapeInstanceId = 0, .pivotIndex = 10, .occupiedIndexes = {10, 11, 14, 15}}}});
    levels.randomSeedLevelData.push_back({{{.shapeInstanceId = 0, .pivotIndex = 0, .occupiedIndexes = {0, 1, 4, 5}}}});
    SummerOceanStageSaveData save = Board(stage);
    int draws = 0;
    // Takes the last of the layouts offered, which is index 1 of two, and counts how often it is
    // asked.
    const auto draw = [&draws](int count) {
        ++draws;
        return count - 1;
    };
    Dig::EnsureStagePlacementFromLevelData(stage, save, &levels, draw);
    // The chosen index is stored in the record, so this second call draws nothing and the layout
    // stays the same for the stage.
    Dig::EnsureStagePlacementFromLevelData(stage, save, &levels, draw);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(save.randomSeedLevelDataIndex, 1);
    ASSERT_TRUE(Dig::HasConfiguredShapePlacements(&levels, save));
    // The layout covers 0, 1, 4 and 5, so cell 6 is a miss and cell 5 a hit, wherever the first
    // tap falls.
    EXPECT_EQ(Dig::TryResolveCurrentSeashellClick(stage, save, 6, true), SummerOceanDigResult::Wrong)
        << "the chances play no part";
    EXPECT_EQ(Dig::TryResolveCurrentSeashellClick(stage, save, 5, true), SummerOceanDigResult::ShapeCell);
}

}  // namespace
