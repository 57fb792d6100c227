#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "egg_craze/EggCrazeConfig.h"
#include "egg_craze/EggCrazePieces.h"
#include "ui/screen/ScreenBehaviour.h"

namespace engine {
class Skeleton;
}

namespace Kavri {

class EggCrazeController;
class SimpleScroll;
struct EggCrazePlacementResult;
struct EggCrazeSaveData;

/// One wrong egg of an earlier attempt: where it stood.
struct WrongAttemptEntry {
    int eggIndex = -1;
    int slotIndex = -1;
};

/// One earlier wrong attempt of the current milestone, as the record tells it.
struct WrongAttemptSnapshot {
    int attempt = -1;
    int tableId = -1;
    std::vector<WrongAttemptEntry> entries;
    /// Right at that attempt or before, ascending.
    std::vector<int> correctEggIndexes;
};

/// The egg board inside the event's popup: the current milestone's wall, its eggs waiting below it, the history walls
/// of earlier wrong tries stacked above, the basket and the goal figure. It keeps nothing of the game: every refresh
/// rebuilds it from the record, and everything it plays ends when the popup hides.
class EggCrazeGamePlayGroup : public ScreenBehaviour {
public:
    static constexpr float kRiseHeight = 160;
    static constexpr float kRiseTime = 0.22f;
    static constexpr float kHoverTime = 0.25f;
    static constexpr float kEggGap = 0.12f;
    static constexpr float kFlightStartDelay = 0.25f;
    static constexpr float kGoalReaction = 0.3833f;
    static constexpr float kEggFlight = 1.6367f;
    static constexpr float kRewardAnimWait = 8;
    static constexpr int kFlightOrder = 200;
    static constexpr float RewardHolderPunchScale = 0.16f;
    static constexpr float RewardHolderPunchDuration = 0.3f;
    /// The goal figure's reactions: an even milestone's balls land on the left and it plays "right".
    static constexpr std::string_view goalLeftAnim = "right";
    static constexpr std::string_view goalRightAnim = "left";

    Layout Build();

    void RefreshGameplay();
    void OnClickEgg(Egg& egg);
    void HideUI(bool show);
    void EnsureCompletedGameplayVisible();
    void ClearSpawnedEggTutorialSorting();
    /// Hands the arrangement to the rules; without them, a refusal that says so.
    EggCrazePlacementResult SubmitPlacement(const std::vector<int>& slotByEggIndex);
    /// The basket picture of that milestone, or none (with a warning) when the configuration has no such basket.
    std::string GetRewardHolderSprite(const EggCrazeMilestoneData& milestone) const;
    void PlayRewardHolderImpact();
    bool IsPlayingEggFlyToBasketSequence() const { return isPlayingEggFlyToBasketSequence; }
    const std::vector<Ref<Wall>>& HistoryWalls() const { return historyWalls; }
    Ref<Wall> SpawnedWall() const { return spawnedWall; }
    const std::vector<Ref<Egg>>& SpawnedEggs() const { return spawnedEggs; }
    bool IsTransitioning() const { return isTransitioning; }
    /// Nothing of a submit is still playing: no wall change, no flight, no wait for the reward's animation.
    bool IsSettled() const {
        return !isSubmitting && !isTransitioning && !isPlayingEggFlyToBasketSequence && !wallMoveRoutine.IsRunning() &&
               !nextMilestoneRoutine.IsRunning() && !milestoneRoutine.IsRunning();
    }
    int ActiveTableId() const { return activeTableId; }
    /// Breaks the eggs that a wrong attempt left unresolved. Each is left on its slot of the wall, or, with
    /// `respawnInPlace`, breaks where it stands and gives way to a fresh egg below the wall.
    void HandleFailedPlacement(bool respawnInPlace);
    const std::vector<Ref<Egg>>& BrokenEggs() const { return brokenEggs; }

    // The authored parts, filled by Build.
    Ref<Node> eggSpawnPos;
    Ref<Node> wallSpawnPos;
    Ref<Node> wallParent;
    std::vector<std::vector<Ref<Node>>> eggStopPos;
    Ref<SimpleScroll> simpleScroll;
    Ref<Node> basketCollectTargetL;
    Ref<Node> basketCollectTargetR;
    Ref<Node> imgRewardHolderIcon;
    Ref<Skeleton> goal;
    /// Above the board: flying eggs.
    Ref<Node> flyLayer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<EggCrazeController> Controller() const;
    const EggCrazeConfig* Config() const;
    EggCrazeSaveData* SaveData() const;
    const EggCrazeBoardValues& Values() const;
    Ref<WallShape> ActiveWallShape() const;
    bool IsEventCompletedInSaveData() const;

    // ---- Build, restore, tap and submit
    Routine CoRefreshAfterEnable();
    void EmptyBoard();
    void SpawnWallForMilestone(const EggCrazeMilestoneData& milestone);
    void AdvanceAndPersistTableId();
    Routine StartWallMove(Ref<Wall> wall, Vec2 from, Vec2 to);
    void SpawnEggsFromSaveData(const EggCrazeMilestoneData& milestone, bool entering);
    Ref<Egg> SpawnEgg(int eggIndex, int wallId, const EggCrazeMilestoneData& milestone, bool roll, int stopIndex,
                      int stopCount);
    void ScheduleDelayedOutsideRelayout();
    Routine CoDelayedOutsideRelayout(float delay);
    void RelayoutOutsideEggs(bool animate, const std::vector<Ref<Egg>>& dropSet = {});
    Node& GetEggRoot() const;
    Node& GetWallEggParent() const;
    Node& WallContainer() const;
    void ReparentEgg(Egg& egg, Node& parent);
    void ReparentEggToDefault(Egg& egg) { ReparentEgg(egg, GetEggRoot()); }
    void ResetCurrentWallVisualState();
    void SetWallAndRuntimeEggsActive(const Ref<Wall>& wall);
    void ClearWallEggTutorialSorting(const Ref<Wall>& wall, std::vector<Ref<Egg>>& cleared);
    static void ClearEggTutorialSorting(const Ref<Egg>& egg, std::vector<Ref<Egg>>& cleared);
    void PlayGoalIdleAnimation() { PlayGoalAnimation("idle", true); }
    /// Runs `action` after `time` seconds of game time, unless the board hides first.
    void DelayCheck(float time, Action action);
    /// The same in real time.
    void DelayAction(float delay, Action action);
    Routine CoDelay(float time, bool isRealTime, Action action);
    const std::vector<Ref<Node>>& GetEggStopPosList(int eggCount) const;
    Vec2 GetStopLocalPos(const std::vector<Ref<Node>>& stops, int index, int count) const;
    Vec2 GetWallSlotLocalPos(int slot) const;
    Vec2 GetWallSlotLocalPos(Wall& wall, Node& parent, int slot, int eggCount) const;
    bool TryGetPlacedSlotFromSave(int wallId, int egg, int eggCount, int& slot) const;
    int GetPlacedSlotFromSave(int wallId, int egg, int fallback, int eggCount) const;
    Ref<Egg> TryGetEggByIndex(int eggIndex) const;
    int FindFirstEmptyWallSlot(int eggCount) const;
    void UpdateEggInteractableState();
    bool AreAllUnLockedEggPlaced() const;
    void StartSubmitPlacement();
    std::vector<int> BuildPlacementForSubmit(int eggCount) const;
    std::vector<bool> CaptureLockedState(int eggCount) const;
    void ResetEggsToInitialPositions();
    void RecycleEgg(Egg& egg);
    void RemoveEggMappingByReference(const Egg& egg);
    void RecycleAllEggs();
    void RecycleWall();
    void RecycleAllWalls();
    void SetSimpleScrollInputLocked(bool locked);
    void ResetScroll();

    // ---- Outcomes, history walls and the wall change
    void HandleAttempt(const std::vector<int>& placement, const std::vector<bool>& lockedBefore);
    void ApplySavedWaterState();
    std::vector<int> GetNewlyLockedEggIndexes(const std::vector<bool>& lockedBefore, int eggCount) const;
    void HandleCorrectPlacement(const std::vector<int>& placement, const std::vector<int>& newlyLocked);
    void SpawnCorrectMarkerEggClone(int eggIndex, int slot, Wall& wall, bool highlight);
    Routine CoRespawnUnresolvedEggs();
    Routine CoForceRecycleBrokenEgg(Ref<Egg> egg, float delay);
    void FinalizeBrokenEgg(Egg& egg);
    void RemoveEggFromTracking(Egg& egg);
    void SetEggAsVisualOnly(Egg& egg);
    void QueueNextMilestoneTransition();
    Routine CoNextMilestoneTransition();
    Routine CoShiftHistoryWallsAndCurrent(Ref<Wall> current, float multiplier);
    void RecycleTransitionEggs(const Ref<Wall>& oldWall);
    void EnsureHistoryWallsForMilestone(const EggCrazeMilestoneData& milestone, bool rebuild);
    std::vector<WrongAttemptSnapshot> BuildWrongAttemptSnapshots(const EggCrazeMilestoneData& milestone) const;
    void SpawnHistoryWall(const EggCrazeMilestoneData& milestone, const WrongAttemptSnapshot& snapshot, int index);
    void RecycleHistoryWalls();
    void RegisterWallAsNewestHistory(const Ref<Wall>& wall);
    void RegisterWallAsHistory(const Ref<Wall>& wall);
    bool HasNullHistoryWall() const;
    float GetHistoryWallSpacing() const;
    void LayoutHistoryWallsImmediate();
    Vec2 GetWallBaseLocal() const;
    Vec2 GetHistoryWallTargetLocal(int index) const;

    // ---- A milestone's end
    void HandleMilestoneCompleted(const EggCrazePlacementResult& result, const std::vector<int>& answer);
    Routine CoHandleMilestoneCompleted(EggCrazePlacementResult result);
    Routine CoPlayEggFlyToBasketSequence();
    Routine CoFlyEggWithHover(Ref<Egg> egg, Vec2 basket, float arcHeight, bool goalReaction, std::string goalAnim);
    void ForceShowAllGreenWall();
    void PlayBasketCollectSmokeFx(const Node& target);
    void PlayGoalAnimation(std::string_view name, bool loop);
    void OnMilestoneRewardAnimDone();
    void ClearMilestoneRuntimeDictionaries();
    void UpdateRewardHolderIcon(const EggCrazeMilestoneData& milestone);

    Template eggTemplate = Template::Of<Egg>();
    Template wallTemplate = Template::Of<Wall>();

    std::vector<Ref<Egg>> spawnedEggs;
    /// Broken in place, waiting to be taken away while their fresh eggs come in.
    std::vector<Ref<Egg>> brokenEggs;
    std::map<std::pair<int, int>, Ref<Egg>> eggByIndex;
    std::vector<Ref<Wall>> historyWalls;
    Ref<Wall> spawnedWall;
    std::optional<EggCrazeMilestoneData> currentMilestone;
    int activeTableId = -1;
    bool isSubmitting = false;
    bool isTransitioning = false;
    bool forceEnterAnimation = false;
    bool pendingHardResetAfterSubmit = false;
    bool hasInitializedAfterEnable = false;
    int historyMilestoneId = -1;
    int rewardHolderBasketIconId = -1;
    bool boostWallShiftForCompletedMilestone = false;
    int simpleScrollLockCount = 0;
    bool milestoneRewardAnimFinished = false;
    bool isPlayingEggFlyToBasketSequence = false;
    /// The slide or wall change was cut short by a hide: the next activation builds on a clean wall.
    bool needsCleanWall = false;
    RoutineHandle wallMoveRoutine;
    RoutineHandle nextMilestoneRoutine;
    RoutineHandle onEnableRefreshRoutine;
    RoutineHandle delayedOutsideRelayoutRoutine;
    RoutineHandle milestoneRoutine;
    RoutineHandle respawnRoutine;
};

}  // namespace Kavri
