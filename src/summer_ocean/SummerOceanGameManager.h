#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "summer_ocean/SummerOceanBoardParts.h"
#include "summer_ocean/SummerOceanSaveData.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class SummerOceanController;
class SummerOceanScrollReward;
struct SummerOceanStageCompletionContext;

/// The dig board inside the event's popup: the current stage's sand over its background board, the shapes under it,
/// the stage's table, the shovel and the leafy cover of a stage change. It keeps no state of the game: every show
/// rebuilds it from the controller.
class SummerOceanGameManager : public ScreenBehaviour {
public:
    static constexpr int kCellPool = 64;
    static constexpr float shovelDelay = 0.25f;
    static constexpr float stageTransitionExploreDelay = 0.5f;
    static constexpr float stageTransitionMoveDuration = 0.45f;
    static constexpr float stageTransitionYOffset = 1200;
    static constexpr Ease stageTransitionMoveEase = Ease::InOutCubic;
    static constexpr float transitionCoverScaleDuration = 0.3f;
    static constexpr float transitionCoverStepDelay = 0.1f;
    /// The middle of the stage's table, above the middle of the board.
    static constexpr float kTableY = 515;

    Layout Build();

    void Refresh();
    void CreateOceanItems(const SummerOceanStageDefinition& stage, const SummerOceanStageSaveData& stageSave);
    void UpdateShovelCount();
    void PlayAnimScrollReward(Action onComplete);
    void PlayCurrentStageCompletionTickAnimation(Action onComplete);
    void PlayCompleteStageTransition(std::shared_ptr<SummerOceanStageCompletionContext> context,
                                     Action onTransitionStageAdvanced);
    void PlayAnimCoverChangeStage(bool isOn, Action onComplete = {});
    /// The shovel counter, where won shovels fly.
    Ref<Node> targetShovel;

    Ref<Node> gameContainer;
    Ref<Node> gridRect;
    Ref<Node> itemsRoot;
    Ref<Node> bgRoot;
    Ref<Node> tablesRoot;
    /// Above everything on the popup: the shapes fly here.
    Ref<Node> flyLayer;
    Ref<Text> timerText;
    Ref<Text> shovelText;
    Ref<Text> txtButtonX2Shovel;
    Ref<Button> btnDoubleShovel;
    Ref<SummerOceanScrollReward> scrollReward;
    Ref<Node> shovel;
    Ref<Node> coverRoot;
    std::vector<Ref<Node>> transitionCoverTemplatesLeft;
    std::vector<Ref<Node>> transitionCoverTemplatesRight;
    std::vector<Ref<SummerOceanTable>> tables;
    std::vector<Ref<SummerOceanGridCellView>> cells;
    Ref<SummerOceanTable> targetTable;
    bool isStageTransitioning = false;
    bool isResolvingCellClick = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(float delta) override;

    Ref<SummerOceanController> Controller() const;
    void InitAllTables(const SummerOceanStageDefinition& stage);
    void EnsureGridCellCount(const SummerOceanStageDefinition& stage);
    void EnsureOceanItems(const SummerOceanStageDefinition& stage);
    /// One shape's item, anchored in its pivot cell and turned as its placement says.
    Ref<SummerOceanItem> CreateOceanItem(const SummerOceanShapeDefinition& shape,
                                         const SummerOceanShapePlacementSaveData& placement, int columns, int rows);
    /// The sand left on the completed stage bursts as the stage goes.
    void PlayUnopenedCellExploreFx(const SummerOceanStageCompletionContext& context);
    void UpdateCellState(const SummerOceanStageDefinition& stage);
    void InitAllCell(const SummerOceanStageDefinition& stage);
    void ActiveBGBoard(const SummerOceanStageDefinition& stage);
    void UpdateGameContainerSize(const SummerOceanStageDefinition& stage);
    void RecycleItems();
    Ref<SummerOceanGridCellView> TakeCell();
    void PlaceCell(SummerOceanGridCellView& cell, int index, int columns, int rows);
    static SummerOceanGridCellType GetSummerOceanGridCellType(int x, int y, int columns, int rows);

    void OnCellClick(int index);
    Routine HandleAnimExploreFx(Ref<SummerOceanGridCellView> cell);
    Routine DigWithShovel(Vec2 at);

    bool IsItemReady(const SummerOceanShapeDefinition& shape);
    bool HasCompletedOceanItemWaitingToMove();
    void HandleCompletedOceanItems();
    void OnTargetAnimationComplete();
    void CheckCompleteAfterTargetAnimations();

    Routine StageTransition(std::shared_ptr<SummerOceanStageCompletionContext> context, Action advanced);
    Routine Cover(bool isOn, Action onComplete);
    Routine ScalePiece(Ref<Node> piece, float from, float to);
    void CleanupTransitionRuntime();

    std::vector<Ref<SummerOceanGridCellView>> m_FreeCells;
    std::map<int, Ref<SummerOceanItem>> dicValidateOceanItemSpawned;
    std::vector<Ref<SummerOceanItem>> m_FreeItems;
    std::set<int> animatedShapeInstanceIds;
    Ref<Node> activeBgBoard;
    Ref<Node> transitionCellRoot;
    /// The completed stage's board, sliding away with its cells.
    Ref<Node> transitioningBgBoard;
    std::vector<Ref<SummerOceanGridCellView>> transitioningCells;
    std::vector<Ref<SummerOceanItem>> transitioningOceanItems;
    RoutineHandle stageTransitionRoutine;
    RoutineHandle coverRoutine;
    std::vector<RoutineHandle> m_PieceRoutines;
    Motion stageTransitionSequence;
    int currentColumnCount = 1;
    int pendingTargetAnimations = 0;
    bool isStartingTargetAnimations = false;
    bool shouldCheckCompleteAfterTargetAnimations = false;
    bool shouldHandleCompletedOceanItems = false;
    bool shouldCheckCompletedOceanItemsInUpdate = false;
    bool isHandlingCompletedOceanItems = false;
};

}  // namespace Kavri
