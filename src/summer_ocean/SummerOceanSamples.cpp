// The dig event's popups and button, to be looked at.
#include "core/Kavri.h"
#include "core/state/Game.h"
#include "summer_ocean/ButtonSummerOcean.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanDig.h"
#include "summer_ocean/SummerOceanPopups.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

// Puts the live controller into a state in which the event can be shown: joined, with shovels, and
// with a late tutorial step. The current stage is not reset, so samples that depend on it set it
// themselves after this call.
Ref<SummerOceanController> Prepare() {
    IDataExt::Game().isHaveOceanTreasure = true;
    const Ref<SummerOceanController> controller = Controllers::Get<SummerOceanController>();
    // Comes before the level is overridden, so that the value set here has the last word over the
    // config.
    controller->ApplyRemoteConfig();
    // Open at the gallery's level, which is below the event's.
    controller->OceanConfig().unlockAtLevel = 1;
    SummerOceanSaveData& save = controller->saveData();
    save.hasJoinedEvent = true;
    save.tutorialShownStep = 6;
    save.shovelCount = 12;
    return controller;
}

/// A stage part dug: a shape found whole, another begun, a few wrong cells.
void DigSome(SummerOceanController& controller, int stageIndex) {
    SummerOceanSaveData& save = controller.saveData();
    // Set before GetCurrentStage and GetCurrentStageSave are asked, since both answer for the
    // current stage.
    save.currentStageIndex = stageIndex;
    const SummerOceanStageDefinition* stage = controller.GetCurrentStage();
    // Starts from an empty board, so that showing the sample again gives the same picture. The
    // board reference is taken only afterwards, because clearing may add a stage to the save's
    // list and move its elements.
    save.ClearStageRuntime(stage->stageId);
    SummerOceanStageSaveData& board = *controller.GetCurrentStageSave();
    // The stage needs at least two shapes. Their placements are fetched below by instance ids 0
    // and 1, so the first two shapes must carry those ids.
    SummerOceanDig::TryPlaceShapeAndAdvance(*stage, board, stage->shapes[0], -1);
    // Opening each cell the shape occupies is what makes it count as found.
    for (const int cell : board.GetPlacement(0)->occupiedIndexes) board.SetCellOpened(cell);
    SummerOceanDig::TryPlaceShapeAndAdvance(*stage, board, stage->shapes[1], stage->CellCount() - 1);
    // One cell only, so the second shape is begun but not finished.
    board.SetCellOpened(board.GetPlacement(1)->occupiedIndexes.front());
    // Indexes run row by row. On a board 6 columns wide this is 13, the second cell of the third
    // row, and the next line gives 9, the fourth cell of the second row. Both are written straight
    // to the board and do not enter wrongCells.
    board.SetBoardCellByIndex(stage->columns * 2 + 1, -1);
    board.SetBoardCellByIndex(stage->columns + stage->columns / 2, -1);
    // Runs last, as it has to see the cells opened above.
    SummerOceanDig::CountCompletedShapes(*stage, board);
}

/// Every shape of a stage laid out and dug but for one cell, so that each still lies in the sand.
void UncoverAllButOneCell(SummerOceanController& controller, int stageIndex) {
    SummerOceanSaveData& save = controller.saveData();
    save.currentStageIndex = stageIndex;
    const SummerOceanStageDefinition* stage = controller.GetCurrentStage();
    save.ClearStageRuntime(stage->stageId);
    SummerOceanStageSaveData& board = *controller.GetCurrentStageSave();
    // Lays out and opens every shape in one go; the loop below then takes one cell back from each.
    SummerOceanDig::UncoverAllShapes(*stage, board);
    // A shape occupying cells 4, 5 and 9 gets 9 set back to 0, the value of an undug cell. Each
    // placement must occupy at least one cell for back() to be valid. Only the board value
    // changes: openedCells is left as it was.
    for (const SummerOceanShapePlacementSaveData& placement : board.shapePlacements)
        board.SetBoardCellByIndex(placement.occupiedIndexes.back(), 0);
}

}  // namespace

// Adds one entry per popup state to the gallery's list. The save is touched only inside the show
// functions, so registering the samples changes nothing in the game, and each one sets up its
// state before the popup opens and reads it.
void AddSummerOceanSamples(Samples& samples) {
    samples.push_back({.name = "PopupOceanTreasure",
                       .show =
                           [] {
                               const Ref<SummerOceanController> controller = Prepare();
                               // Stage indexes count from zero, so this is the third stage.
                               DigSome(*controller, 2);
                               Screen<PopupOceanTreasure>()->Show();
                           },
                       .seconds = 1.5f});
    samples.push_back({.name = "PopupOceanTreasure.Large",
                       .show =
                           [] {
                               const Ref<SummerOceanController> controller = Prepare();
                               // The config must have at least nine stages, as DigSome uses the
                               // stage without checking that it exists.
                               DigSome(*controller, 8);
                               Screen<PopupOceanTreasure>()->Show();
                           },
                       .seconds = 1.5f});
    samples.push_back({.name = "PopupOceanTreasure.Shapes",
                       .show =
                           [] {
                               const Ref<SummerOceanController> controller = Prepare();
                               UncoverAllButOneCell(*controller, 6);
                               Screen<PopupOceanTreasure>()->Show();
                           },
                       .seconds = 1.5f});
    samples.push_back({.name = "PopupOceanTreasure.Tutorial",
                       .show =
                           [] {
                               const Ref<SummerOceanController> controller = Prepare();
                               controller->saveData().currentStageIndex = 0;
                               // Prepare has just set a later step, so this has to follow it.
                               controller->saveData().tutorialShownStep = 3;
                               Screen<PopupOceanTreasure>()->Show();
                           },
                       .seconds = 1.5f});
    samples.push_back({.name = "PopupOceanTreasure.Finished",
                       .show =
                           [] {
                               const Ref<SummerOceanController> controller = Prepare();
                               // With N stages the indexes run from 0 to N - 1, so N is one past
                               // the last and stands for an event played to its end.
                               controller->saveData().currentStageIndex = controller->OceanConfig().StageCount();
                               Screen<PopupOceanTreasure>()->Show();
                           },
                       .seconds = 1.5f});
    samples.push_back({"PopupGetShovel", Stage::Home, [] {
                           Prepare();
                           Screen<PopupGetShovel>()->Show();
                       }});
    samples.push_back({"PopupDoubleShovel", Stage::Home, [] {
                           Prepare();
                           Screen<PopupDoubleShovel>()->Show();
                       }});
    samples.push_back({"PopupSummerOceanJoinEvent", Stage::Home, [] {
                           Prepare();
                           Screen<PopupSummerOceanJoinEvent>()->Show();
                       }});
    samples.push_back({"PopupSummerOceanEarlyAccess", Stage::Home, [] {
                           // Prepare lowered the level to 1, which would make the text ask for
                           // level 2; the shipped value is put back so the notice reads as in the
                           // game.
                           Prepare()->OceanConfig().unlockAtLevel = SummerOceanConfig::Shipped().unlockAtLevel;
                           Screen<PopupSummerOceanEarlyAccess>()->Show();
                       }});
    samples.push_back({"PopupSummerOceanGetReward", Stage::Home, [] {
                           Prepare();
                           const Ref<PopupSummerOceanGetReward> popup = Screen<PopupSummerOceanGetReward>();
                           // Four entries fill both rows, and the gold gives the coins something
                           // to fly when the popup closes. Init comes first because Show returns
                           // at once unless it found something to display. The empty callback
                           // means closing leads nowhere further.
                           popup->Init({{BonusDataReward::Gold, 500},
                                        {BonusDataReward::Undo, 1},
                                        {BonusDataReward::Shuffle, 1},
                                        {BonusDataReward::Shovel, 30}},
                                       {});
                           popup->Show();
                       }});
    samples.push_back({"ButtonSummerOcean", Stage::Home, [] {
                           Prepare();
                           Ref<ButtonSummerOcean> button;
                           Gallery::Exhibit(Make<ButtonSummerOcean>().Scale(2).Bind(button));
                           // The button is reached through the reference that Bind fills, so this
                           // can only come after it is built.
                           button->UpdateUI();
                       }});
}

}  // namespace Kavri
