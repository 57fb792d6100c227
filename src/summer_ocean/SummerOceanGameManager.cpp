/*
 * Runs the dig board: it builds the board from the current stage and its save, turns taps into
 * digs, flies finished items to the table's targets and slides in the next stage's board. The
 * controller decides and holds the save; this class shows what it reports. A tap goes through
 * OnCellClick to the controller, then the dig coroutine raises flags that OnUpdate picks up to
 * start flights, and the last landing asks the controller to check the stage. Cells and items are
 * pooled, and shared flags hold back taps during a dig or transition.
 */
#include "summer_ocean/SummerOceanGameManager.h"

#include <algorithm>

#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "core/record/PlayerSecret.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanDig.h"
#include "summer_ocean/SummerOceanEvents.h"
#include "summer_ocean/SummerOceanPopups.h"
#include "summer_ocean/SummerOceanScrollReward.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

// Cells, items and the backing board are all laid out with this one length, which keeps them
// aligned with each other.
constexpr float kCell = SummerOceanGridCellView::kSize;
/// The square in which every board is shown, whatever its size.
constexpr float kBoardView = 820;
constexpr float kLeafSize = 480;

// Runs from 0 to 1 but passes the end and settles back: at t = 0.5 it already gives about 1.09, so
// a growing leaf swells a little beyond full size.
float BackOut(float t) {
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

// Dips below 0 before it rises to 1. At t = 0.5 it gives about -0.09, so a leaf shrinking from 1
// to 0 stands at scale 1.09 there and swells before it goes.
float BackIn(float t) {
    return 2.70158f * t * t * t - 1.70158f * t * t;
}

}  // namespace

Layout SummerOceanGameManager::Build() {
    const SummerOceanConfig& config = SummerOceanConfig::Shipped();
    std::vector<Layout> tableLayouts;
    // One table per configured stage is made up front and kept inactive; InitAllTables later shows
    // the one whose stage matches.
    for (const SummerOceanTableData& table : config.tables)
        tableLayouts.push_back(Make<SummerOceanTable>(table.stage, table.targets).Inactive().Bind(tables));
    // The leaves close over the board from both sides, one pair after another from the top.
    const auto leaves = [&](const std::vector<std::string>& sprites, bool isLeft, std::vector<Ref<Node>>& bound) {
        std::vector<Layout> pieces;
        const auto count = static_cast<int>(sprites.size());
        for (int i = 0; i < count; ++i) {
            // The height is split into equal bands with a leaf in the middle of each, index 0 at
            // the top. With four sprites the centres lie at 307.5, 102.5, -102.5 and -307.5.
            const float y = kBoardView * 0.5f - (static_cast<float>(i) + 0.5f) * kBoardView / static_cast<float>(count);
            const float x = (isLeft ? -1.0f : 1.0f) * kBoardView * 0.24f;
            // Each leaf is wider than half the board, so the two sides can close it together. The
            // tilt alternates from row to row: -8 and -2 on the left, 8 and 2 on the right.
            pieces.push_back(
                Picture(sprites[static_cast<size_t>(i)])
                    .Size(kLeafSize, kLeafSize * 0.62f)
                    .At(x, y)
                    .Rotate(isLeft ? -8.0f + 6.0f * static_cast<float>(i % 2) : 8.0f - 6.0f * static_cast<float>(i % 2))
                    .Inactive()
                    .Bind(bound));
        }
        return Group(std::move(pieces));
    };
    // The flying layer stays outside the clipped group, so an item on its way to the table is not
    // cut off at the board's edge.
    return Group(Group(std::move(tableLayouts)).At(0, kTableY).Bind(tablesRoot),
                 Group(Group(Group().Bind(bgRoot), Group().Bind(itemsRoot), Group().Named("Grid").Bind(gridRect),
                             Group(Picture("ocean/shovel").Size(220, 220).Pivot({0.3f, 0.15f})).Inactive().Bind(shovel))
                           .Bind(gameContainer))
                     .Size(kBoardView + 60, kBoardView + 60)
                     .Clip(),
                 Group(leaves(config.transitionCoverLeft, true, transitionCoverTemplatesLeft),
                       leaves(config.transitionCoverRight, false, transitionCoverTemplatesRight))
                     .Bind(coverRoot),
                 Group().Named("Flying").Bind(flyLayer))
        .Size(kBoardView, kBoardView);
}

void SummerOceanGameManager::OnCreate() {
    Observer::AddObserver(EventList::SummerOcean::UPDATE_SHOVEL, this, [this] { UpdateShovelCount(); });
}

void SummerOceanGameManager::OnDestroy() {
    // The registered callback captures this object, so it must be gone from the observer before
    // the object is.
    Observer::RemoveObserver(EventList::SummerOcean::UPDATE_SHOVEL, this);
}

Ref<SummerOceanController> SummerOceanGameManager::Controller() const {
    return Controllers::Get<SummerOceanController>();
}

void SummerOceanGameManager::UpdateShovelCount() {
    if (const Ref<SummerOceanController> controller = Controller(); controller && shovelText)
        shovelText->SetText(std::to_string(controller->saveData().shovelCount));
}

// Rebuilds the whole board without a slide. A running transition is stopped before its pieces are
// cleaned up, since it would otherwise resume on nodes already pooled or destroyed. With no
// controller or no current stage, nothing is built after that cleanup.
void SummerOceanGameManager::Refresh() {
    stageTransitionRoutine.Stop();
    stageTransitionRoutine = {};
    CleanupTransitionRuntime();
    const Ref<SummerOceanController> controller = Controller();
    if (!controller) return;
    // Comes before the current stage is read, so that whatever it settles is already in the board
    // built below.
    controller->FinalizePendingStageCompletion();
    const SummerOceanStageDefinition* stage = controller->GetCurrentStage();
    if (!stage) return;
    // The order matters from here. The table is reset before the items are made, because finished
    // items mark their targets on it. EnsureGridCellCount sets the column count that
    // UpdateCellState and InitAllCell need to turn an index into x and y.
    InitAllTables(*stage);
    EnsureGridCellCount(*stage);
    EnsureOceanItems(*stage);
    UpdateCellState(*stage);
    if (scrollReward) scrollReward->Refresh(stage->stageId, controller);
    InitAllCell(*stage);
    ActiveBGBoard(*stage);
    UpdateGameContainerSize(*stage);
    shovel->SetActive(false);
    PlayAnimCoverChangeStage(false);
}

void SummerOceanGameManager::InitAllTables(const SummerOceanStageDefinition& stage) {
    // Stays empty when no table matches the stage; IsItemReady then refuses every shape and
    // nothing flies.
    targetTable = {};
    for (const Ref<SummerOceanTable>& table : tables) {
        const bool isThis = table->stage == stage.stageId;
        table->SetActive(isThis);
        if (!isThis) continue;
        table->ResetTargets();
        targetTable = table;
    }
}

// Takes a pooled cell before making a new one. Its old local position does not matter, as
// PlaceCell sets it again when the board is laid out.
Ref<SummerOceanGridCellView> SummerOceanGameManager::TakeCell() {
    if (!m_FreeCells.empty()) {
        Ref<SummerOceanGridCellView> cell = m_FreeCells.back();
        m_FreeCells.pop_back();
        cell->GetNode().SetParent(*gridRect, Placement::KeepLocal);
        cell->SetActive(true);
        return cell;
    }
    return Spawn<SummerOceanGridCellView>(gridRect);
}

void SummerOceanGameManager::EnsureGridCellCount(const SummerOceanStageDefinition& stage) {
    // Kept at 1 or more, because later code divides by it.
    currentColumnCount = std::max(1, stage.columns);
    const auto wanted = static_cast<size_t>(std::max(0, stage.CellCount()));
    // Only the difference is added or removed: going from 16 to 25 cells takes nine more, and
    // going back hides nine and pools them. After a transition has carried the old cells off, the
    // list is empty and the full number is taken.
    while (cells.size() < wanted) {
        Ref<SummerOceanGridCellView> cell = TakeCell();
        cell->GetNode().SetName(fmt::format("Cell_{}", cells.size()));
        cells.push_back(cell);
    }
    while (cells.size() > wanted) {
        Ref<SummerOceanGridCellView> cell = cells.back();
        cells.pop_back();
        cell->SetActive(false);
        m_FreeCells.push_back(cell);
    }
}

// Lays cells out row by row from the top left, centred on the parent's origin. On a 5 by 5 board
// index 7 is x = 2, y = 1, which lands at 0 across and one cell above the centre; index 0 lands
// two cells left and two up.
void SummerOceanGridCellPlace(SummerOceanGridCellView& cell, int index, int columns, int rows) {
    const int x = index % columns;
    const int y = index / columns;
    cell.GetNode().SetLocalPosition(Vec2((static_cast<float>(x) - static_cast<float>(columns - 1) * 0.5f) * kCell,
                                         (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(y)) * kCell));
}

void SummerOceanGameManager::PlaceCell(SummerOceanGridCellView& cell, int index, int columns, int rows) {
    SummerOceanGridCellPlace(cell, index, columns, rows);
}

// Flights are stopped before the items are hidden and pooled, so that a reused item is not still
// being moved by its former flight.
void SummerOceanGameManager::RecycleItems() {
    for (auto& [id, item] : dicValidateOceanItemSpawned) {
        if (!item) continue;
        item->StopFlight();
        item->SetActive(false);
        m_FreeItems.push_back(item);
    }
    dicValidateOceanItemSpawned.clear();
}

void SummerOceanGameManager::EnsureOceanItems(const SummerOceanStageDefinition& /*stage*/) {
    RecycleItems();
    const Ref<SummerOceanController> controller = Controller();
    const SummerOceanStageDefinition* runtime = controller->GetRuntimeStage();
    const SummerOceanStageSaveData* save = controller->GetRuntimeStageSave();
    // Items need both the runtime stage and its save; if either is absent, the old items are gone
    // and no new ones appear.
    if (runtime && save) CreateOceanItems(*runtime, *save);
}

void SummerOceanGameManager::CreateOceanItems(const SummerOceanStageDefinition& stage,
                                              const SummerOceanStageSaveData& stageSave) {
    const int columns = std::max(1, stage.columns);
    for (const SummerOceanShapeDefinition& shape : stage.shapes) {
        const SummerOceanShapePlacementSaveData* placement = stageSave.GetPlacement(shape.shapeInstanceId);
        // A shape without a saved placement, or with one that covers no cells, has no spot on the
        // board and gets no item.
        if (!placement || placement->occupiedIndexes.empty()) continue;
        if (dicValidateOceanItemSpawned.contains(shape.shapeInstanceId)) continue;
        const Ref<SummerOceanItem> item = CreateOceanItem(shape, *placement, columns, stage.rows);
        dicValidateOceanItemSpawned[shape.shapeInstanceId] = item;
        // A shape finished earlier does not fly again; its target on the table is filled straight
        // away.
        if (placement->isCompleted && targetTable) targetTable->CompleteOceanTarget(shape.shapeId);
    }
}

Ref<SummerOceanItem> SummerOceanGameManager::CreateOceanItem(const SummerOceanShapeDefinition& shape,
                                                             const SummerOceanShapePlacementSaveData& placement,
                                                             int columns, int rows) {
    Ref<SummerOceanItem> item;
    // An item is spawned for a given shapeId, so a pooled one is reused only for the same shape.
    const auto free = std::ranges::find_if(m_FreeItems, [&](const Ref<SummerOceanItem>& candidate) {
        return candidate && candidate->shapeId == shape.shapeId;
    });
    if (free != m_FreeItems.end()) {
        item = *free;
        m_FreeItems.erase(free);
        item->SetActive(true);
    } else {
        item = Spawn<SummerOceanItem>(itemsRoot, shape.shapeId);
    }
    const int pivot = std::max(0, placement.pivotIndex);
    item->Init(shape, placement.rotation, placement.isCompleted);
    // Puts the item on the centre of its pivot cell with the same formula as the cells. For pivot
    // 6 on a 4 by 4 board, x = 2 and y = 1, which gives half a cell right of and half a cell above
    // the centre.
    item->GetNode().SetLocalPosition(
        Vec2((static_cast<float>(pivot % columns) - static_cast<float>(columns - 1) * 0.5f) * kCell,
             (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(pivot / columns)) * kCell));
    return item;
}

void SummerOceanGameManager::UpdateCellState(const SummerOceanStageDefinition& /*stage*/) {
    const Ref<SummerOceanController> controller = Controller();
    const SummerOceanStageDefinition* runtime = controller->GetRuntimeStage();
    if (!runtime) return;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        SummerOceanGridCellState status;
        // The wrong mark is tested first, so it wins over both the opened and the occupied state.
        if (controller->IsCellMarkedWrong(index)) {
            status = SummerOceanGridCellState::Wrong;
        } else if (controller->IsCellOccupiedByShape(index)) {
            status =
                controller->IsCellOpened(index) ? SummerOceanGridCellState::Correct : SummerOceanGridCellState::Shape;
        } else {
            status =
                controller->IsCellOpened(index) ? SummerOceanGridCellState::Correct : SummerOceanGridCellState::Closed;
        }
        cells[i]->cellX = index % currentColumnCount;
        cells[i]->cellY = index / currentColumnCount;
        cells[i]->SetState(status, controller->CanInteractWithCell(index));
    }
}

// Tells the four corners apart from the rest, with y = 0 as the top row: on a 4 by 4 board index
// 15 is x = 3, y = 3, the bottom right. The first match wins, so a board of one cell counts as top
// left.
SummerOceanGridCellType SummerOceanGameManager::GetSummerOceanGridCellType(int x, int y, int columns, int rows) {
    if (columns <= 0 || rows <= 0) return SummerOceanGridCellType::None;
    if (x == 0 && y == 0) return SummerOceanGridCellType::TopLeft;
    if (x == columns - 1 && y == 0) return SummerOceanGridCellType::TopRight;
    if (x == 0 && y == rows - 1) return SummerOceanGridCellType::BottomLeft;
    if (x == columns - 1 && y == rows - 1) return SummerOceanGridCellType::BottomRight;
    return SummerOceanGridCellType::None;
}

void SummerOceanGameManager::InitAllCell(const SummerOceanStageDefinition& stage) {
    for (size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        const int x = index % currentColumnCount;
        const int y = index / currentColumnCount;
        PlaceCell(*cells[i], index, currentColumnCount, stage.rows);
        // A pooled cell can come back at another index, so each build gives it a new callback that
        // captures its present one.
        cells[i]->Init(
            index, x, y, [this, index] { OnCellClick(index); },
            GetSummerOceanGridCellType(x, y, stage.columns, stage.rows));
    }
}

void SummerOceanGameManager::ActiveBGBoard(const SummerOceanStageDefinition& stage) {
    const std::vector<std::string>& boards = SummerOceanConfig::Shipped().bgBoards;
    if (activeBgBoard) {
        // Tweens are ended before the node they move is destroyed.
        KillTweens(*activeBgBoard);
        activeBgBoard->Destroy();
    }
    activeBgBoard = {};
    if (boards.empty()) return;
    // Four rows or fewer take the first picture, five the second, and so on; sizes beyond the list
    // share the last one.
    const size_t index = static_cast<size_t>(std::clamp(stage.rows - 4, 0, static_cast<int>(boards.size()) - 1));
    // The backing is a square measured by the rows alone, with 35 units to spare on each side.
    const float side = static_cast<float>(stage.rows) * kCell + 70;
    activeBgBoard = Picture(boards[index]).Size(side, side).Named(boards[index] + "_Runtime").Spawn(bgRoot);
}

void SummerOceanGameManager::UpdateGameContainerSize(const SummerOceanStageDefinition& stage) {
    // Without an entry for this number of rows, the container keeps the scale and position it had.
    if (const AspectConfig* aspect = Controller()->GetAspectConfigForSize(stage.rows)) {
        gameContainer->SetScale(Vec3(aspect->localScale.x, aspect->localScale.y, aspect->localScale.z));
        gameContainer->SetLocalPosition(Vec3(aspect->localPos.x, aspect->localPos.y, aspect->localPos.z));
    }
}

void SummerOceanGameManager::PlayAnimScrollReward(Action onComplete) {
    // The callback runs even without a scroll, so a caller waiting for it can go on.
    if (!scrollReward) {
        if (onComplete) onComplete();
        return;
    }
    scrollReward->PlayAnimScrollReward(std::move(onComplete));
}

// ---- Taps

void SummerOceanGameManager::OnCellClick(int index) {
    const Ref<SummerOceanController> controller = Controller();
    if (isResolvingCellClick || isStageTransitioning || !controller) return;
    // The controller judges the tap before any view changes. The cells are then redrawn from its
    // state, after a refused tap too, since a refusal may still have altered a mark.
    const bool isAccepted = controller->OpenCell(index);
    const SummerOceanStageDefinition* runtime = controller->GetRuntimeStage();
    if (!isAccepted) {
        if (runtime) UpdateCellState(*runtime);
        return;
    }
    if (const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>(); popup && popup->tutorial)
        popup->tutorial->CompleteTutorialStep5();
    // Locks out further taps until OnUpdate has handled this dig, or a cleanup resets the flags.
    isResolvingCellClick = true;
    if (runtime) UpdateCellState(*runtime);
    if (index < 0 || index >= static_cast<int>(cells.size())) {
        isResolvingCellClick = false;
        return;
    }
    StartRoutine(HandleAnimExploreFx(cells[static_cast<size_t>(index)]));
}

Routine SummerOceanGameManager::DigWithShovel(Vec2 at) {
    // The shovel's "animation": it swings in, bites into the sand and lifts away.
    shovel->SetActive(true);
    shovel->SetPosition(at);
    shovel->SetScale(0.6f);
    shovel->SetRotation(35);
    // Not awaited, so the shovel grows while it swings; the 0.12 seconds fit inside the 0.2 of the
    // rotation.
    Tween(*shovel).ScaleTo(1, 0.12f).Ease(Ease::OutBack);
    co_await Tween(*shovel).RotateTo(-15, 0.2f).Ease(Ease::InQuad);
    co_await Tween(*shovel).PunchPosition({.amount = Vec3(0, -0.08f, 0), .vibrato = 4, .elasticity = 0.5f}, 0.15f);
    // Fade and shrink last equally long, so waiting for the shrink covers both. The whole dig
    // takes 0.2 + 0.15 + 0.15 = 0.5 seconds.
    Tween(*shovel).FadeTo(0, 0.15f);
    co_await Tween(*shovel).ScaleTo(0.7f, 0.15f).Ease(Ease::InQuad);
    shovel->SetActive(false);
    // The same node serves the next dig, which would be invisible if the fade were not undone.
    shovel->alpha = 1;
}

Routine SummerOceanGameManager::HandleAnimExploreFx(Ref<SummerOceanGridCellView> cell) {
    if (!cell) {
        isResolvingCellClick = false;
        co_return;
    }
    // Started without waiting, so that the cell can open at shovelDelay while the shovel plays on
    // by itself.
    StartRoutine(DigWithShovel(Vec2(cell->GetNode().Position())));
    co_await Seconds(shovelDelay);
    // Tested again because the cell may have gone during the wait.
    if (cell) cell->PlayAnimExploreCell();
    // Passes control to OnUpdate: the first flag asks for one pass over the items, the second
    // keeps it looking for items that become ready later.
    shouldHandleCompletedOceanItems = true;
    shouldCheckCompletedOceanItemsInUpdate = true;
}

// ---- Frames

void SummerOceanGameManager::OnUpdate(float /*delta*/) {
    const Ref<SummerOceanController> controller = Controller();
    if (!controller) return;
    // A fresh dig forces a pass even when no item is ready, as that pass also releases the tap
    // lock and can start the stage check. Otherwise a pass needs a waiting item.
    const bool shouldCheck = !isHandlingCompletedOceanItems &&
                             (shouldHandleCompletedOceanItems ||
                              (shouldCheckCompletedOceanItemsInUpdate && HasCompletedOceanItemWaitingToMove()));
    if (shouldCheck) {
        shouldHandleCompletedOceanItems = false;
        isHandlingCompletedOceanItems = true;
        HandleCompletedOceanItems();
        isHandlingCompletedOceanItems = false;
        isResolvingCellClick = false;
    }
}

// An item may fly when its shape is fully claimed in the save, it has a spawned view, and it has
// neither flown nor been completed. The set of animated ids keeps one shape from being sent twice.
bool SummerOceanGameManager::IsItemReady(const SummerOceanShapeDefinition& shape) {
    if (!targetTable || isStageTransitioning) return false;
    const SummerOceanStageSaveData* save = Controller()->GetRuntimeStageSave();
    if (!save || !SummerOceanDig::IsShapeFullyClaimed(*save, shape.shapeInstanceId)) return false;
    if (animatedShapeInstanceIds.contains(shape.shapeInstanceId)) return false;
    const auto found = dicValidateOceanItemSpawned.find(shape.shapeInstanceId);
    if (found == dicValidateOceanItemSpawned.end() || !found->second) return false;
    return !found->second->isCompleted && !found->second->isMovingToTarget;
}

bool SummerOceanGameManager::HasCompletedOceanItemWaitingToMove() {
    const SummerOceanStageDefinition* stage = Controller()->GetRuntimeStage();
    return stage && std::ranges::any_of(stage->shapes, [this](const auto& shape) { return IsItemReady(shape); });
}

void SummerOceanGameManager::HandleCompletedOceanItems() {
    const Ref<SummerOceanController> controller = Controller();
    const SummerOceanStageDefinition* stage = controller->GetRuntimeStage();
    if (!targetTable || isStageTransitioning || !stage || !controller->GetRuntimeStageSave()) return;
    // A flight may call back before the loop ends. While this flag is up,
    // OnTargetAnimationComplete only notes that a check is due, so the stage is not checked before
    // the other ready items have started.
    isStartingTargetAnimations = true;
    shouldCheckCompleteAfterTargetAnimations = false;
    for (const SummerOceanShapeDefinition& shape : stage->shapes) {
        if (!IsItemReady(shape)) continue;
        const Ref<SummerOceanTarget> slot = targetTable->ReserveAvailableOceanTarget(shape.shapeId);
        // An item that finds no free target is skipped before its id is recorded, so a later pass
        // can try it again.
        if (!slot) continue;
        animatedShapeInstanceIds.insert(shape.shapeInstanceId);
        // Counted before the flight starts, because the callback lowers the count.
        ++pendingTargetAnimations;
        dicValidateOceanItemSpawned[shape.shapeInstanceId]->HandleMoveToTarget(slot, *flyLayer,
                                                                               [this] { OnTargetAnimationComplete(); });
    }
    isStartingTargetAnimations = false;
    shouldCheckCompletedOceanItemsInUpdate = pendingTargetAnimations > 0;
    // With nothing in the air, the check runs here if a flight landed during the loop or the
    // controller still holds a completion context. Otherwise the last landing triggers it.
    if (pendingTargetAnimations == 0 &&
        (shouldCheckCompleteAfterTargetAnimations || controller->PendingCompletionContext()))
        CheckCompleteAfterTargetAnimations();
}

void SummerOceanGameManager::OnTargetAnimationComplete() {
    const int before = pendingTargetAnimations;
    pendingTargetAnimations = std::max(0, pendingTargetAnimations - 1);
    // Only the last landing goes on. With two items in the air, the first lowers the count from 2
    // to 1 and returns, and the second brings it to 0 and starts the check.
    if (before >= 2) return;
    if (isStartingTargetAnimations) {
        shouldCheckCompleteAfterTargetAnimations = true;
    } else {
        CheckCompleteAfterTargetAnimations();
    }
}

void SummerOceanGameManager::CheckCompleteAfterTargetAnimations() {
    // Both flags are lowered before the controller is called, so that nothing it sets off in
    // response is overwritten here.
    shouldCheckCompleteAfterTargetAnimations = false;
    shouldCheckCompletedOceanItemsInUpdate = false;
    if (const Ref<SummerOceanController> controller = Controller()) controller->CheckCompleteStage();
}

// ---- The end of a stage

void SummerOceanGameManager::PlayCurrentStageCompletionTickAnimation(Action onComplete) {
    if (!scrollReward) {
        if (onComplete) onComplete();
        return;
    }
    scrollReward->PlayCurrentStageCompletionTickAnimation(std::move(onComplete));
    const Ref<SummerOceanController> controller = Controller();
    if (const SummerOceanStageDefinition* stage = controller->GetCurrentStage())
        scrollReward->MoveToStep(stage->stageId - 2, controller);
}

void SummerOceanGameManager::PlayCompleteStageTransition(std::shared_ptr<SummerOceanStageCompletionContext> context,
                                                         Action onTransitionStageAdvanced) {
    const Ref<SummerOceanController> controller = Controller();
    // An inactive board cannot play the slide, so the callback runs at once and the board is
    // simply rebuilt, unless the event is over.
    if (!GetNode().IsActiveInTree() || !controller) {
        if (onTransitionStageAdvanced) onTransitionStageAdvanced();
        if (controller && !controller->IsEventCompleted()) Refresh();
        return;
    }
    // A request made while a transition is running does not start a second one.
    if (stageTransitionRoutine.IsRunning()) return;
    PlayAnimCoverChangeStage(true);
    stageTransitionRoutine = StartRoutine(StageTransition(std::move(context), std::move(onTransitionStageAdvanced)));
}

void SummerOceanGameManager::PlayUnopenedCellExploreFx(const SummerOceanStageCompletionContext& context) {
    for (size_t i = 0; i < cells.size(); ++i) {
        // Goes by the save carried in the context, which belongs to the finished stage, to open
        // the cells the player left closed.
        if (cells[i] && !context.completedStageSave.IsCellOpened(static_cast<int>(i))) cells[i]->PlayAnimExploreCell();
    }
}

Routine SummerOceanGameManager::StageTransition(std::shared_ptr<SummerOceanStageCompletionContext> context,
                                                Action advanced) {
    isStageTransitioning = true;
    const Ref<SummerOceanController> controller = Controller();
    if (!context) {
        isStageTransitioning = false;
        if (advanced) advanced();
        Refresh();
        co_return;
    }
    PlayUnopenedCellExploreFx(*context);
    co_await Seconds(stageTransitionExploreDelay);

    // The old board comes off the container, to slide away while the new one is built in its place.
    transitioningCells = std::move(cells);
    // A moved-from vector has no promised content; clearing it makes EnsureGridCellCount start
    // from zero.
    cells.clear();
    for (auto& [id, item] : dicValidateOceanItemSpawned) {
        if (item) transitioningOceanItems.push_back(item);
    }
    // Emptied so that EnsureOceanItems does not recycle the old items into the new board while
    // they are still sliding away.
    dicValidateOceanItemSpawned.clear();
    transitioningBgBoard = activeBgBoard;
    // Let go here, or ActiveBGBoard would destroy the old picture before it has left.
    activeBgBoard = {};
    // A temporary root takes over the container's position, scale and place among its siblings. It
    // copies them before UpdateGameContainerSize fits the container to the next stage.
    Node& root = gameContainer->Parent()->AddChild("SummerOceanTransitionCells");
    root.SetLocalPosition(gameContainer->LocalPosition());
    root.SetScale(gameContainer->Scale());
    root.SetSiblingIndex(gameContainer->SiblingIndex());
    transitionCellRoot = root;
    // Keeping the world placement means the old pieces do not jump when they change parent.
    if (transitioningBgBoard) transitioningBgBoard->SetParent(root, Placement::KeepWorld);
    for (const Ref<SummerOceanItem>& item : transitioningOceanItems)
        item->GetNode().SetParent(root, Placement::KeepWorld);
    for (const Ref<SummerOceanGridCellView>& cell : transitioningCells)
        cell->GetNode().SetParent(root, Placement::KeepWorld);
    const float y0 = root.LocalPosition().y;

    if (context->nextStage) {
        // The callback runs first, because the current stage is read right after it and the new
        // board is built from that.
        if (advanced) advanced();
        const SummerOceanStageDefinition* next = controller->GetCurrentStage();
        if (next) {
            InitAllTables(*next);
            UpdateGameContainerSize(*next);
            EnsureGridCellCount(*next);
            EnsureOceanItems(*next);
            UpdateCellState(*next);
            if (scrollReward) scrollReward->MoveToStep(next->stageId, controller, {});
            InitAllCell(*next);
            ActiveBGBoard(*next);
        }
        shovel->SetActive(false);
        // Taken after the container has been resized for the new stage, so this is the resting
        // place it slides back to.
        const Vec3 n = gameContainer->LocalPosition();
        gameContainer->SetLocalPosition(n + Vec3(0, stageTransitionYOffset, 0));
        stageTransitionSequence.Kill();
        // Both boards travel the same distance together. With an offset of 1000, the old one goes
        // from y0 to y0 - 1000 while the new one comes from 1000 above its resting place.
        stageTransitionSequence =
            Sequence(this)
                .Append(Tween(root)
                            .MoveLocalYTo(y0 - stageTransitionYOffset, stageTransitionMoveDuration)
                            .Ease(stageTransitionMoveEase))
                .Join(Tween(*gameContainer).MoveLocalTo(n, stageTransitionMoveDuration).Ease(stageTransitionMoveEase));
        co_await stageTransitionSequence;
        CleanupTransitionRuntime();
        gameContainer->SetLocalPosition(n);
        PlayAnimCoverChangeStage(false);
        isStageTransitioning = false;
        stageTransitionRoutine = {};
    } else {
        // With no next stage there is no slide: the old pieces go back to the pools at once. The
        // scroll then moves on a step, and only after that do the callback and the opening of the
        // leaves follow.
        CleanupTransitionRuntime();
        isStageTransitioning = false;
        stageTransitionRoutine = {};
        if (scrollReward) {
            scrollReward->MoveToStep(context->completedStageId + 1, controller, [this, advanced] {
                if (advanced) advanced();
                PlayAnimCoverChangeStage(false);
            });
        } else {
            if (advanced) advanced();
            PlayAnimCoverChangeStage(false);
        }
    }
}

// Ends a transition at any point and can be called when none is running, as every container may be
// empty. It also resets the dig and flight flags, which frees the tap lock.
void SummerOceanGameManager::CleanupTransitionRuntime() {
    // Killed first, so that it no longer moves nodes that are about to be pooled or destroyed.
    stageTransitionSequence.Kill();
    for (const Ref<SummerOceanItem>& item : transitioningOceanItems) {
        if (!item) continue;
        item->StopFlight();
        item->SetActive(false);
        // Pooled pieces are moved out of the temporary root, which is destroyed further down, so
        // that they do not go with it.
        item->GetNode().SetParent(*itemsRoot, Placement::KeepLocal);
        m_FreeItems.push_back(item);
    }
    transitioningOceanItems.clear();
    for (const Ref<SummerOceanGridCellView>& cell : transitioningCells) {
        if (!cell) continue;
        cell->SetActive(false);
        cell->GetNode().SetParent(*gridRect, Placement::KeepLocal);
        m_FreeCells.push_back(cell);
    }
    transitioningCells.clear();
    if (transitioningBgBoard) {
        KillTweens(*transitioningBgBoard);
        transitioningBgBoard->Destroy();
    }
    transitioningBgBoard = {};
    if (transitionCellRoot) transitionCellRoot->Destroy();
    transitionCellRoot = {};
    // Cleared for the next board, where a repeated instance id would otherwise count as already
    // flown.
    animatedShapeInstanceIds.clear();
    pendingTargetAnimations = 0;
    isResolvingCellClick = false;
    isStartingTargetAnimations = false;
    shouldCheckCompleteAfterTargetAnimations = false;
    shouldHandleCompletedOceanItems = false;
    shouldCheckCompletedOceanItemsInUpdate = false;
    isHandlingCompletedOceanItems = false;
    isStageTransitioning = false;
}

void SummerOceanGameManager::PlayAnimCoverChangeStage(bool isOn, Action onComplete) {
    if (!GetNode().IsActiveInTree()) return;
    coverRoutine.Stop();
    // Each leaf scales in a routine of its own, so stopping the cover routine alone would leave
    // old leaves working against the new animation.
    for (const RoutineHandle& piece : m_PieceRoutines) piece.Stop();
    m_PieceRoutines.clear();
    for (const auto* pieces : {&transitionCoverTemplatesLeft, &transitionCoverTemplatesRight}) {
        for (const Ref<Node>& piece : *pieces) KillTweens(*piece);
    }
    if (isOn) SummerOceanAudioPlayer::PlayLeaf();
    coverRoutine = StartRoutine(Cover(isOn, std::move(onComplete)));
}

Routine SummerOceanGameManager::ScalePiece(Ref<Node> piece, float from, float to) {
    piece->SetScale(from);
    piece->SetActive(true);
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / transitionCoverScaleDuration, 0.0f, 1.0f);
        const float f = to > from ? BackOut(t) : BackIn(t);
        // The leaf is tested on each pass, since it may disappear between frames.
        if (piece) piece->SetScale(from + (to - from) * f);
        if (t >= 1) break;
        co_await NextFrame();
    }
    // Sets the exact final scale, whatever rounding the curve leaves.
    if (piece) piece->SetScale(to);
}

Routine SummerOceanGameManager::Cover(bool isOn, Action onComplete) {
    const size_t count = std::max(transitionCoverTemplatesLeft.size(), transitionCoverTemplatesRight.size());
    const auto pieceAt = [](const std::vector<Ref<Node>>& pieces, size_t i) {
        // Gives an empty reference past the end, so the two sides may have different numbers of
        // leaves.
        return i < pieces.size() ? pieces[i] : Ref<Node>();
    };
    const auto each = [this](const auto& visit) {
        for (const Ref<Node>& piece : transitionCoverTemplatesLeft) visit(*piece);
        for (const Ref<Node>& piece : transitionCoverTemplatesRight) visit(*piece);
    };
    if (isOn) {
        each([](Node& piece) {
            piece.SetScale(0);
            piece.SetActive(false);
        });
        for (size_t i = 0; i < count; ++i) {
            for (const Ref<Node>& piece :
                 {pieceAt(transitionCoverTemplatesLeft, i), pieceAt(transitionCoverTemplatesRight, i)})
                if (piece) m_PieceRoutines.push_back(StartRoutine(ScalePiece(piece, 0, 1)));
            co_await Seconds(transitionCoverStepDelay);
        }
        // The last pair has only just begun, so its full duration is waited out. Four pairs take
        // four step delays plus one scale duration.
        co_await Seconds(transitionCoverScaleDuration);
    } else {
        const Ref<SummerOceanController> controller = Controller();
        if (const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>(); popup && controller)
            popup->UpdateUI(controller->IsEventCompleted());
        // Opening starts from fully closed leaves whatever was shown before, which lets Refresh
        // call it without closing them first.
        each([](Node& piece) {
            piece.SetScale(1);
            piece.SetActive(true);
        });
        // Opens in reverse order, from the bottom pair up. The test comes before the decrement, so
        // the unsigned index stops after 0 without wrapping round.
        for (size_t i = count; i-- > 0;) {
            for (const Ref<Node>& piece :
                 {pieceAt(transitionCoverTemplatesLeft, i), pieceAt(transitionCoverTemplatesRight, i)})
                if (piece) m_PieceRoutines.push_back(StartRoutine(ScalePiece(piece, 1, 0)));
            co_await Seconds(transitionCoverStepDelay);
        }
        co_await Seconds(transitionCoverScaleDuration);
        each([](Node& piece) { piece.SetActive(false); });
    }
    // The handle is cleared before the callback, which may start another cover and store its own
    // handle here.
    coverRoutine = {};
    if (onComplete) onComplete();
}

}  // namespace Kavri
