// The egg board after a submit: right and broken eggs, the history walls, the wall change, and a milestone's flight
// into the basket.
#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "core/framework/Observer.h"
#include "core/motion/ObjectPool.h"
#include "egg_craze/EggCrazeAudioPlayer.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeEvents.h"
#include "egg_craze/EggCrazeGamePlayGroup.h"
#include "egg_craze/PopupEggCraze.h"
#include "egg_craze/SimpleScroll.h"
#include "egg_craze/TutorialEggCrazeController.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace Events = EventList::EggCraze;

namespace {

/// A wall change after a completed milestone moves the walls this many times as far.
constexpr float kCompletedShift = 3;
// CoNextMilestoneTransition refreshes the board once, then at most this many more times, one frame
// apart, while no new wall has appeared.
constexpr int kWallRetries = 10;

// Gives an empty handle when the popup is not on screen, so callers test the result before using
// it.
Ref<TutorialEggCrazeController> TheTutorial() {
    const Ref<PopupEggCraze> popup = Screen<PopupEggCraze>();
    return popup ? popup->tutorialEggCrazeController : Ref<TutorialEggCrazeController>();
}

}  // namespace

// ---- An attempt that leaves the milestone open

void EggCrazeGamePlayGroup::HandleAttempt(const std::vector<int>& placement, const std::vector<bool>& lockedBefore) {
    // Follows an attempt that left at least one egg unresolved. Eggs the submit has just locked
    // are swapped for markers first, then the unlocked ones break where they lie, and last the
    // wall change is queued. lockedBefore must hold the locks as they stood before the submit,
    // because the save already has the new ones.
    EggCrazeSaveData* save = SaveData();
    if (save && save->tutorialShownStep < EggCrazeSaveData::kTutorialDone) {
        ++save->tutorialShownStep;
        if (const Ref<TutorialEggCrazeController> tutorial = TheTutorial()) tutorial->ActiveGamePlayInteractable(true);
    }
    // Clears what an earlier completed milestone may have left set, so the walls move a single
    // step after a wrong attempt.
    boostWallShiftForCompletedMilestone = false;
    ApplySavedWaterState();
    const std::vector<int> newlyLocked = GetNewlyLockedEggIndexes(lockedBefore, currentMilestone->eggCount);
    EggCrazeAudioPlayer::PlayWrongBall();
    HandleCorrectPlacement(placement, newlyLocked);
    HandleFailedPlacement(false);
    Observer::Notify(Events::UPDATE_TICKET);
    pendingHardResetAfterSubmit = true;
    QueueNextMilestoneTransition();
    UpdateEggInteractableState();
}

// Rebuilds the wall's marks from the save alone, so it can be called again at any point. Wrong
// tries of this milestone put water on their slots, and then locked eggs turn their slots green.
void EggCrazeGamePlayGroup::ApplySavedWaterState() {
    const Ref<WallShape> shape = ActiveWallShape();
    if (!shape) return;
    shape->HideAllWaters();
    shape->HideAllGreenBricks();
    const EggCrazeSaveData* save = SaveData();
    if (!save || !currentMilestone) return;
    const int eggCount = currentMilestone->eggCount;
    for (const std::string& text : save->wrongPlacementHistory) {
        const std::optional<EggCrazeWrongEntry> entry = EggCrazeHistory::TryParseWrongHistory(text);
        if (!entry || entry->milestone != currentMilestone->milestoneId || entry->slot >= eggCount) continue;
        // A wrong try counts for this wall when the table ids match. If either id is negative the
        // table is unknown, and the try counts as well.
        if (entry->wall < 0 || activeTableId < 0 || entry->wall == activeTableId) shape->SetWater(entry->slot, true);
    }
    // Runs after the wrong tries so that a right slot wins. If egg 0 failed in slot 2 and egg 1
    // was later locked there, slot 2 first gets water, then loses it and ends up green.
    for (int i = 0; i < eggCount; ++i) {
        if (!save->IsMilestoneEggLocked(i)) continue;
        const int slot = GetPlacedSlotFromSave(activeTableId, i, -1, eggCount);
        if (slot < 0) continue;
        shape->SetWater(slot, false);
        shape->SetGreenBrick(slot, true);
    }
}

// Compares the save with the locks from before the submit. An index past the end of lockedBefore
// counts as unlocked then: with lockedBefore {true}, three eggs, and eggs 0 and 2 locked in the
// save, the result is {2}.
std::vector<int> EggCrazeGamePlayGroup::GetNewlyLockedEggIndexes(const std::vector<bool>& lockedBefore,
                                                                 int eggCount) const {
    std::vector<int> indexes;
    const EggCrazeSaveData* save = SaveData();
    if (!save) return indexes;
    for (int i = 0; i < eggCount; ++i) {
        const bool wasLocked = i < static_cast<int>(lockedBefore.size()) && lockedBefore[static_cast<size_t>(i)];
        if (save->IsMilestoneEggLocked(i) && !wasLocked) indexes.push_back(i);
    }
    return indexes;
}

void EggCrazeGamePlayGroup::SetEggAsVisualOnly(Egg& egg) {
    egg.SetInteractable(false);
    egg.GetNode().takesPointer = false;
}

// Takes the player's own eggs off the wall and puts a fixed marker in the slot of each egg that
// has just become right. It does nothing when no egg was newly locked, so the eggs then stay for
// HandleFailedPlacement to break.
void EggCrazeGamePlayGroup::HandleCorrectPlacement(const std::vector<int>& placement,
                                                   const std::vector<int>& newlyLocked) {
    if (!currentMilestone || !SaveData() || newlyLocked.empty() || !spawnedWall) return;
    Wall& wall = *spawnedWall;
    // A copy, because the loop removes eggs from the wall's own list as it goes.
    const std::vector<Ref<Egg>> onWall = wall.RuntimeEggs();
    for (auto it = onWall.rbegin(); it != onWall.rend(); ++it) {
        const Ref<Egg>& egg = *it;
        if (!egg) continue;
        wall.RemoveRuntimeEgg(*egg);
        const bool isNew = std::ranges::find(newlyLocked, egg->EggIndex()) != newlyLocked.end();
        const bool isSpawned = std::ranges::find(spawnedEggs, egg) != spawnedEggs.end();
        // The right ones give way to their markers; the others stay on the wall as they are.
        if (isNew || egg->EggIndex() < 0 || !isSpawned) RecycleEgg(*egg);
    }
    for (const int egg : newlyLocked) {
        // The saved slot comes first. The submitted placement stands in for it, and where the
        // placement is too short the egg's own index does.
        const int fallback = egg < static_cast<int>(placement.size()) ? placement[static_cast<size_t>(egg)] : egg;
        const int slot = GetPlacedSlotFromSave(activeTableId, egg, fallback, currentMilestone->eggCount);
        SpawnCorrectMarkerEggClone(egg, slot, wall, true);
    }
    // HandleAttempt has already raised the step, so 1 here means the first guided attempt has just
    // been made.
    if (SaveData()->tutorialShownStep == 1) wall.ShowCorrectEggTut(true);
}

// Puts a display-only egg in a wall slot. Start and target are the same point, so Setup has no
// distance to cover, and registering the egg with the wall lets RecycleRuntimeEggs return it to
// the pool along with that wall.
void EggCrazeGamePlayGroup::SpawnCorrectMarkerEggClone(int eggIndex, int slot, Wall& wall, bool highlight) {
    if (slot < 0) return;
    Node& node = ObjectPool::Spawn(eggTemplate, wall.GetNode());
    const Ref<Egg> egg = node.Get<Egg>();
    const Vec2 at = GetWallSlotLocalPos(wall, wall.GetNode(), slot, currentMilestone ? currentMilestone->eggCount : 0);
    egg->Setup(eggIndex, at, at, {});
    egg->SetSlotIndex(slot);
    SetEggAsVisualOnly(*egg);
    egg->StopRunningTween();
    node.SetScale(1);
    if (highlight) egg->PlayDeniedShake();
    wall.RegisterRuntimeEgg(*egg);
}

// Breaks each egg that is not locked. With respawnInPlace the eggs vanish and fresh ones come in
// on the same wall. Without it, an egg in a slot is handed to the wall and stays there broken,
// while an egg outside any slot remains in spawnedEggs until RecycleTransitionEggs.
void EggCrazeGamePlayGroup::HandleFailedPlacement(bool respawnInPlace) {
    if (!currentMilestone) return;
    EggCrazeSaveData* save = SaveData();
    brokenEggs.clear();
    for (int i = 0; i < currentMilestone->eggCount; ++i) {
        if (save && save->IsMilestoneEggLocked(i)) continue;
        const Ref<Egg> egg = TryGetEggByIndex(i);
        if (!egg) continue;
        // Read before the placement is cleared, since the position on the wall further down still
        // depends on it.
        const int slot = egg->CurrentSlotIndex();
        if (save) save->RemovePlacedSlot(activeTableId, i);
        if (respawnInPlace) egg->SetSlotIndex(-1);
        egg->SetSkill(i);
        SetEggAsVisualOnly(*egg);
        if (respawnInPlace) {
            if (std::ranges::find(brokenEggs, egg) == brokenEggs.end()) brokenEggs.push_back(egg);
            egg->PlayBreakExplore();
            egg->HideVisual();
            // Gone by the time its fresh egg comes in.
            StartRoutine(CoForceRecycleBrokenEgg(egg, Values().eggShrinkDuration));
            continue;
        }
        if (slot >= 0 && spawnedWall) {
            ReparentEgg(*egg, spawnedWall->GetNode());
            egg->StopRunningTween();
            egg->GetNode().SetLocalPosition(GetWallSlotLocalPos(slot));
            spawnedWall->RegisterRuntimeEgg(*egg);
            // It belongs to the wall now, and travels with it into the history.
            std::erase(spawnedEggs, egg);
            RemoveEggMappingByReference(*egg);
        }
        egg->PlayBreakExplore();
    }
    // Placements have been removed from the save since the marks were last drawn, so they are
    // drawn again.
    ApplySavedWaterState();
    if (respawnInPlace) {
        respawnRoutine.Stop();
        respawnRoutine = StartRoutine(CoRespawnUnresolvedEggs());
    }
}

// Brings in a fresh egg for each index that is neither locked nor still on the board.
Routine EggCrazeGamePlayGroup::CoRespawnUnresolvedEggs() {
    // Waits 0.02 seconds longer than CoForceRecycleBrokenEgg. By then the broken eggs should have
    // left the index map; one that is still mapped would count as present and get no replacement.
    co_await RealSeconds(Values().eggShrinkDuration + 0.02f);
    respawnRoutine = {};
    if (!GetNode().IsActiveInTree() || !currentMilestone) co_return;
    // A copy, so the loops keep the same milestone values whatever happens to currentMilestone
    // while eggs are spawned.
    const EggCrazeMilestoneData milestone = *currentMilestone;
    const EggCrazeSaveData* save = SaveData();
    std::vector<int> missing;
    for (int i = 0; i < milestone.eggCount; ++i) {
        if (save && save->IsMilestoneEggLocked(i)) continue;
        if (!TryGetEggByIndex(i)) missing.push_back(i);
    }
    const int count = static_cast<int>(missing.size());
    // The rank counts only the eggs that come back: with eggs 0 and 2 missing, egg 2 is spawned as
    // rank 1 of 2.
    for (int rank = 0; rank < count; ++rank)
        SpawnEgg(missing[static_cast<size_t>(rank)], activeTableId, milestone, true, rank, count);
    ScheduleDelayedOutsideRelayout();
    UpdateEggInteractableState();
}

// Being listed in brokenEggs is what entitles this routine to act. An egg that left the list
// during the wait is left alone, because its pooled node may already serve as another egg.
Routine EggCrazeGamePlayGroup::CoForceRecycleBrokenEgg(Ref<Egg> egg, float delay) {
    co_await RealSeconds(delay);
    if (!egg || std::ranges::find(brokenEggs, egg) == brokenEggs.end()) co_return;
    egg->HideVisual();
    FinalizeBrokenEgg(*egg);
}

void EggCrazeGamePlayGroup::FinalizeBrokenEgg(Egg& egg) {
    // Holds a handle of its own for the list removal. Tracking is cleared even when the node is
    // inactive or already back in the pool; only the recycling below depends on that, so a node is
    // not returned twice.
    const Ref<Egg> ref = egg;
    std::erase(brokenEggs, ref);
    RemoveEggFromTracking(egg);
    if (egg.GetNode().IsActiveInTree() && ObjectPool::IsSpawned(egg.GetNode())) {
        egg.StopRunningTween();
        egg.StopRunningSpawnMove();
        egg.RestoreCanvasState();
        ObjectPool::Recycle(egg.GetNode());
    }
}

void EggCrazeGamePlayGroup::RemoveEggFromTracking(Egg& egg) {
    std::erase(spawnedEggs, Ref<Egg>(egg));
    RemoveEggMappingByReference(egg);
    UpdateEggInteractableState();
}

// ---- The wall change

void EggCrazeGamePlayGroup::QueueNextMilestoneTransition() {
    nextMilestoneRoutine.Stop();
    nextMilestoneRoutine = StartRoutine(CoNextMilestoneTransition());
}

// Moves the present wall into the history and brings in the next one. The steps depend on each
// other: the walls slide while the old wall is still spawnedWall, loose eggs are cleared, the wall
// joins historyWalls, and only with spawnedWall empty does RefreshGameplay run.
Routine EggCrazeGamePlayGroup::CoNextMilestoneTransition() {
    isTransitioning = true;
    // A wall move still under way would set the same wall's position each frame as the shift below
    // does, so it is ended first.
    wallMoveRoutine.Stop();
    wallMoveRoutine = {};
    // The handle is kept across the waits and tested again afterwards, since the wall may be gone
    // by then.
    const Ref<Wall> oldWall = spawnedWall;
    for (const Ref<Egg>& egg : spawnedEggs) {
        if (egg) egg->SetInteractable(false);
    }
    co_await RealSeconds(Values().nextMilestoneDelay);
    if (oldWall)
        co_await StartRoutine(
            CoShiftHistoryWallsAndCurrent(oldWall, boostWallShiftForCompletedMilestone ? kCompletedShift : 1));
    RecycleTransitionEggs(oldWall);
    if (spawnedWall) {
        RegisterWallAsNewestHistory(spawnedWall);
        spawnedWall = {};
    }
    isTransitioning = false;
    forceEnterAnimation = true;
    RefreshGameplay();
    // Tries again on later frames until a wall stands. It gives up when the event is complete, the
    // board is hidden or the tries run out. The enter animation is asked for before each refresh,
    // so a late wall comes in the same way.
    for (int tries = 0; tries < kWallRetries && !IsEventCompletedInSaveData() && !spawnedWall; ++tries) {
        if (!GetNode().IsActiveInTree()) break;
        co_await NextFrame();
        forceEnterAnimation = true;
        RefreshGameplay();
    }
    nextMilestoneRoutine = {};
    boostWallShiftForCompletedMilestone = false;
}

// Slides the present wall to history place 0 and each history wall one place further. Moves are
// straight lines over wallMoveDuration, and scrolling stays locked until the routine ends, however
// it ends, through the Unlock object.
Routine EggCrazeGamePlayGroup::CoShiftHistoryWallsAndCurrent(Ref<Wall> current, float multiplier) {
    if (!current || !current->GetNode().Parent()) co_return;
    SetSimpleScrollInputLocked(true);
    struct Unlock {
        // By handle: a routine whose board goes with the world ends after it.
        Ref<EggCrazeGamePlayGroup> board;
        ~Unlock() {
            if (board) board->SetSimpleScrollInputLocked(false);
        }
    } unlock{this};
    // The multiplier stretches each wall's step from where it stands, never below one step. With
    // the base at 0 and a spacing of 500, the present wall goes from 0 to 500, or to 1500 with a
    // multiplier of 3; the first history wall then goes from 500 to 2000, so the gap between them
    // stays 500.
    const float m = std::max(1.0f, multiplier);
    Node& parent = *current->GetNode().Parent();
    std::vector<std::pair<Ref<Node>, std::pair<Vec2, Vec2>>> moves;
    for (size_t k = 0; k < historyWalls.size(); ++k) {
        const Ref<Wall>& wall = historyWalls[k];
        if (!wall) continue;
        // All walls share one parent before their local positions are read, otherwise start and
        // target would be measured in different spaces. KeepWorld stops them from jumping on
        // screen.
        wall->GetNode().SetParent(parent, Placement::KeepWorld);
        const Vec2 p = Vec2(wall->GetNode().LocalPosition());
        moves.push_back({wall->GetNode(), {p, p + m * (GetHistoryWallTargetLocal(static_cast<int>(k) + 1) - p)}});
    }
    const Vec2 p = Vec2(current->GetNode().LocalPosition());
    moves.push_back({current->GetNode(), {p, p + m * (GetHistoryWallTargetLocal(0) - p)}});
    // The lower bound keeps the division by duration below away from zero.
    const float duration = std::max(0.01f, Values().wallMoveDuration);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        for (const auto& [node, ends] : moves) {
            // Nodes are held by handle and tested on each frame, because a wall can be destroyed
            // while the routine waits.
            if (node) node->SetLocalPosition(ends.first + t * (ends.second - ends.first));
        }
    }
    // Puts the walls exactly on their targets, without the rounding left by the interpolation.
    for (const auto& [node, ends] : moves) {
        if (node) node->SetLocalPosition(ends.second);
    }
}

// Clears the eggs still tracked in spawnedEggs when a wall leaves. One that sits in a slot as a
// child of the old wall is only forgotten here and goes into the history with it; the others are
// recycled, unless they are still breaking.
void EggCrazeGamePlayGroup::RecycleTransitionEggs(const Ref<Wall>& oldWall) {
    // Loops over a copy, since spawnedEggs shrinks inside the loop.
    const std::vector<Ref<Egg>> eggs = spawnedEggs;
    for (auto it = eggs.rbegin(); it != eggs.rend(); ++it) {
        const Ref<Egg>& egg = *it;
        if (!egg) continue;
        std::erase(spawnedEggs, egg);
        RemoveEggMappingByReference(*egg);
        const bool staysOnWall =
            egg->CurrentSlotIndex() >= 0 && oldWall && egg->GetNode().Parent().Get() == &oldWall->GetNode();
        if (staysOnWall) continue;
        if (std::ranges::find(brokenEggs, egg) == brokenEggs.end()) {
            RecycleEgg(*egg);
        } else {
            // Still breaking: it stays where it is while the walls move on.
            ReparentEgg(*egg, GetEggRoot());
        }
    }
}

// ---- History walls

Vec2 EggCrazeGamePlayGroup::GetWallBaseLocal() const {
    if (!wallSpawnPos) return Vec2(0);
    return WallContainer().WorldToLocal(Vec2(wallSpawnPos->Position()));
}

// Index 0 is the newest wall and stands one full spacing from the base, which is left free for the
// wall in play. With a base y of -100 and a spacing of 400, index 0 is at 300 and index 1 at 700.
Vec2 EggCrazeGamePlayGroup::GetHistoryWallTargetLocal(int index) const {
    return GetWallBaseLocal() + Vec2(0, GetHistoryWallSpacing() * static_cast<float>(index + 1));
}

// The sign of the setting is ignored and zero becomes 0.01, so history walls keep their order
// along y.
float EggCrazeGamePlayGroup::GetHistoryWallSpacing() const {
    return std::max(std::abs(Values().historyWallSpacingY), 0.01f);
}

// historyWalls runs from newest to oldest and the index decides the place, so a wall just played
// goes in at the front, while RegisterWallAsHistory adds an older one at the back.
void EggCrazeGamePlayGroup::RegisterWallAsNewestHistory(const Ref<Wall>& wall) {
    historyWalls.insert(historyWalls.begin(), wall);
    LayoutHistoryWallsImmediate();
}

void EggCrazeGamePlayGroup::RegisterWallAsHistory(const Ref<Wall>& wall) {
    historyWalls.push_back(wall);
    LayoutHistoryWallsImmediate();
}

bool EggCrazeGamePlayGroup::HasNullHistoryWall() const {
    return std::ranges::any_of(historyWalls, [](const Ref<Wall>& wall) { return !wall; });
}

// Sets the walls straight to their places, which also undoes the longer slide after a completed
// milestone. Scale and rotation are reset because a change of parent with KeepWorld can alter
// them.
void EggCrazeGamePlayGroup::LayoutHistoryWallsImmediate() {
    Node& container = WallContainer();
    for (size_t i = 0; i < historyWalls.size(); ++i) {
        const Ref<Wall>& wall = historyWalls[i];
        if (!wall) continue;
        if (wall->GetNode().Parent().Get() != &container) wall->GetNode().SetParent(container, Placement::KeepWorld);
        wall->GetNode().SetScale(1);
        wall->GetNode().SetRotation(0);
        wall->GetNode().SetLocalPosition(GetHistoryWallTargetLocal(static_cast<int>(i)));
    }
}

void EggCrazeGamePlayGroup::RecycleHistoryWalls() {
    for (const Ref<Wall>& wall : historyWalls) {
        if (!wall) continue;
        // The eggs are children of the wall, so they go back to the pool before it does.
        wall->RecycleRuntimeEggs();
        if (ObjectPool::IsSpawned(wall->GetNode())) ObjectPool::Recycle(wall->GetNode());
    }
    historyWalls.clear();
    // No milestone has the id -1, so the next EnsureHistoryWallsForMilestone builds the walls
    // anew.
    historyMilestoneId = -1;
}

// Rebuilds past attempts from the saved wrong tries: groups them by attempt, works out which eggs
// were right by then, and returns the newest first. An attempt without a wrong entry leaves no
// snapshot.
std::vector<WrongAttemptSnapshot> EggCrazeGamePlayGroup::BuildWrongAttemptSnapshots(
    const EggCrazeMilestoneData& milestone) const {
    std::vector<WrongAttemptSnapshot> snapshots;
    const EggCrazeSaveData* save = SaveData();
    if (!save) return snapshots;
    for (const std::string& text : save->wrongPlacementHistory) {
        const std::optional<EggCrazeWrongEntry> entry = EggCrazeHistory::TryParseWrongHistory(text);
        if (!entry || entry->milestone != milestone.milestoneId) continue;
        auto found = std::ranges::find(snapshots, entry->attempt, &WrongAttemptSnapshot::attempt);
        if (found == snapshots.end()) {
            snapshots.push_back({entry->attempt, entry->wall, {}, {}});
            // push_back may move the vector's storage, so the iterator is taken again.
            found = snapshots.end() - 1;
        }
        found->entries.push_back({entry->egg, entry->slot});
    }
    // Oldest first, because the list of right eggs below grows from one attempt to the next.
    std::ranges::sort(snapshots, {}, &WrongAttemptSnapshot::attempt);
    // An egg counts as right from the first attempt that has no wrong entry for it, and stays
    // right. With three eggs, attempt 1 wrong for 0 and 1, and attempt 2 wrong for 1, the lists
    // are {2} and then {0, 2}. From guaranteedAttempt on, all eggs count as right.
    std::vector<int> right;
    for (WrongAttemptSnapshot& snapshot : snapshots) {
        for (int i = 0; i < milestone.eggCount; ++i) {
            if (std::ranges::find(right, i) != right.end()) continue;
            const bool wasWrong =
                std::ranges::any_of(snapshot.entries, [i](const WrongAttemptEntry& e) { return e.eggIndex == i; });
            if (snapshot.attempt >= milestone.guaranteedAttempt || !wasWrong) right.push_back(i);
        }
        snapshot.correctEggIndexes = right;
        std::ranges::sort(snapshot.correctEggIndexes);
    }
    std::ranges::reverse(snapshots);
    // The cut comes after the right eggs are worked out, so attempts too old to be shown still
    // count towards the newer walls.
    const int most = Values().maxHistoryWallsDisplay;
    if (most >= 1 && static_cast<int>(snapshots.size()) > most) snapshots.resize(static_cast<size_t>(most));
    return snapshots;
}

// Keeps the present history walls when they still fit the save. After a wrong attempt the wall
// that slid up already matches the new snapshot. If the limit is 3 and a fourth wall has joined,
// the counts differ and all of them are rebuilt, which drops the oldest.
void EggCrazeGamePlayGroup::EnsureHistoryWallsForMilestone(const EggCrazeMilestoneData& milestone, bool rebuild) {
    if (!SaveData() || !wallSpawnPos) return;
    const std::vector<WrongAttemptSnapshot> snapshots = BuildWrongAttemptSnapshots(milestone);
    if (rebuild || historyMilestoneId != milestone.milestoneId || HasNullHistoryWall() ||
        historyWalls.size() != snapshots.size()) {
        RecycleHistoryWalls();
        historyMilestoneId = milestone.milestoneId;
        for (size_t i = 0; i < snapshots.size(); ++i) SpawnHistoryWall(milestone, snapshots[i], static_cast<int>(i));
    }
    LayoutHistoryWallsImmediate();
}

void EggCrazeGamePlayGroup::SpawnHistoryWall(const EggCrazeMilestoneData& milestone,
                                             const WrongAttemptSnapshot& snapshot, int index) {
    Node& node = ObjectPool::Spawn(wallTemplate, WallContainer());
    const Ref<Wall> wall = node.Get<Wall>();
    wall->ResetPooledState();
    wall->id = snapshot.tableId;
    node.SetScale(1);
    node.SetRotation(0);
    node.SetLocalPosition(GetHistoryWallTargetLocal(index));
    // Listed before the shape is looked up, so a missing shape does not leave the count short and
    // cause a rebuild on each call.
    historyWalls.push_back(wall);
    const Ref<WallShape> shape = wall->GetShapeByEggCount(milestone.eggCount);
    if (!shape) return;
    shape->HideAllWaters();
    shape->HideAllGreenBricks();
    const Ref<EggCrazeController> controller = Controller();
    const std::vector<int>* answer = controller ? controller->GetAnswerForMilestone(&milestone) : nullptr;
    const int count = milestone.eggCount;
    std::vector<int> usedSlots;
    const auto place = [&](int egg, int slot, bool broken) {
        Node& eggNode = ObjectPool::Spawn(eggTemplate, node);
        const Ref<Egg> piece = eggNode.Get<Egg>();
        const Vec2 at = GetWallSlotLocalPos(*wall, node, slot, count);
        piece->Setup(egg, at, at, {});
        piece->SetSlotIndex(slot);
        SetEggAsVisualOnly(*piece);
        if (broken) piece->PlayBreakExplore();
        wall->RegisterRuntimeEgg(*piece);
    };
    // Draws the wrong tries. With the answer {2, 0, 1}, egg 0 tried in slot 1 and egg 2 in slot 2,
    // those two slots get water and broken eggs, and the loop after this one puts egg 1 whole in
    // slot 0 on green. A slot is used once, and slots out of range are skipped.
    for (const auto& [egg, slot] : snapshot.entries) {
        if (slot < 0 || slot >= count || std::ranges::find(usedSlots, slot) != usedSlots.end()) continue;
        usedSlots.push_back(slot);
        shape->SetWater(slot, true);
        if (egg >= 0 && egg < count) place(egg, slot, true);
    }
    // Without the answer the right eggs have no known slots, so the wall shows only its wrong
    // tries.
    if (!answer) return;
    std::vector<int> rightSlots;
    for (const int egg : snapshot.correctEggIndexes) {
        if (egg < 0 || egg >= static_cast<int>(answer->size())) continue;
        const int slot = (*answer)[static_cast<size_t>(egg)];
        if (slot < 0 || std::ranges::find(rightSlots, slot) != rightSlots.end()) continue;
        rightSlots.push_back(slot);
        shape->SetWater(slot, false);
        shape->SetGreenBrick(slot, true);
        place(egg, slot, false);
    }
}

// ---- A milestone's end

void EggCrazeGamePlayGroup::HandleMilestoneCompleted(const EggCrazePlacementResult& result,
                                                     const std::vector<int>& answer) {
    // Set here and not only in the routine, so the flag is already up for whatever answers the
    // UPDATE_TICKET notice.
    isPlayingEggFlyToBasketSequence = true;
    Observer::Notify(Events::UPDATE_TICKET);
    // CoNextMilestoneTransition reads this later and slides the finished walls further.
    boostWallShiftForCompletedMilestone = true;
    if (currentMilestone) {
        for (int i = 0; i < currentMilestone->eggCount; ++i) {
            const Ref<Egg> egg = TryGetEggByIndex(i);
            if (!egg) continue;
            // The answer as it stood before the submit: a guaranteed attempt moves wrong eggs to their slots.
            const int slot =
                i < static_cast<int>(answer.size()) ? answer[static_cast<size_t>(i)] : egg->CurrentSlotIndex();
            egg->SetInteractable(false);
            egg->SetSlotIndex(slot);
            egg->MoveToLocal(GetWallSlotLocalPos(slot), 0.12f);
        }
    }
    milestoneRoutine.Stop();
    milestoneRoutine = StartRoutine(CoHandleMilestoneCompleted(result));
}

// Takes the result by value: the routine goes on after its caller has returned, when a reference
// could point to nothing.
Routine EggCrazeGamePlayGroup::CoHandleMilestoneCompleted(EggCrazePlacementResult result) {
    ForceShowAllGreenWall();
    co_await RealSeconds(0.1);
    isPlayingEggFlyToBasketSequence = true;
    co_await StartRoutine(CoPlayEggFlyToBasketSequence());
    isPlayingEggFlyToBasketSequence = false;
    if (EggCrazeSaveData* save = SaveData()) save->tutorialShownStep = EggCrazeSaveData::kTutorialDone;
    // Cleared before the notice goes out. A listener may finish at once and call
    // OnMilestoneRewardAnimDone, and clearing the flag afterwards would lose that answer.
    milestoneRewardAnimFinished = false;
    Observer::Notify(
        Events::PLAY_MILESTONE_REWARD_ANIM,
        {result.milestoneReward ? EventValue(*result.milestoneReward) : EventValue(), result.isEventCompleted, true});
    ClearMilestoneRuntimeDictionaries();
    // Waits for the reward animation, but no longer than kRewardAnimWait, so the board moves on
    // even if no answer comes.
    for (float waited = 0; !milestoneRewardAnimFinished && waited < kRewardAnimWait; waited += Time::RealDelta())
        co_await NextFrame();
    milestoneRoutine = {};
    // After the last milestone there is no next wall to bring in, so the board is only refreshed.
    if (result.isEventCompleted) {
        RefreshGameplay();
    } else {
        QueueNextMilestoneTransition();
    }
    UpdateEggInteractableState();
}

void EggCrazeGamePlayGroup::ForceShowAllGreenWall() {
    const Ref<WallShape> shape = ActiveWallShape();
    if (!shape || !currentMilestone) return;
    shape->HideAllWaters();
    shape->HideAllGreenBricks();
    for (int slot = 0; slot < currentMilestone->eggCount; ++slot) shape->SetGreenBrick(slot, true);
}

// Sends the eggs to the basket one after another and recycles them when the last has had time to
// land. Milestones with an even id use the left basket and the others the right. Without eggs or a
// target it ends before the scroll is locked.
Routine EggCrazeGamePlayGroup::CoPlayEggFlyToBasketSequence() {
    if (!currentMilestone) co_return;
    std::vector<Ref<Egg>> flying;
    for (int i = 0; i < currentMilestone->eggCount; ++i) {
        if (const Ref<Egg> egg = TryGetEggByIndex(i)) flying.push_back(egg);
    }
    if (flying.empty()) co_return;
    const bool isEven = currentMilestone->milestoneId % 2 == 0;
    const Ref<Node> target = isEven ? basketCollectTargetL : basketCollectTargetR;
    const std::string goalAnim(isEven ? goalLeftAnim : goalRightAnim);
    if (!target) co_return;
    SetSimpleScrollInputLocked(true);
    struct Unlock {
        // By handle: a routine whose board goes with the world ends after it.
        Ref<EggCrazeGamePlayGroup> board;
        ~Unlock() {
            if (board) board->SetSimpleScrollInputLocked(false);
        }
    } unlock{this};
    co_await RealSeconds(kFlightStartDelay);
    for (size_t i = 0; i < flying.size(); ++i) {
        const Ref<Egg>& egg = flying[i];
        if (egg) {
            egg->SetInteractable(false);
            // Above the board, and above every wall: the eggs fly over the popup's header to the basket.
            ReparentEgg(*egg, *flyLayer);
            egg->SetCanvasActiveDuringFlight(true, kFlightOrder + static_cast<int>(i));
            // Taken off the wall's list, so recycling the wall cannot take an egg that is in
            // flight.
            if (spawnedWall) spawnedWall->RemoveRuntimeEgg(*egg);
            const Vec2 basket = flyLayer->WorldToLocal(Vec2(target->Position()));
            const Vec2 risen = Vec2(egg->GetNode().LocalPosition()) + Vec2(0, kRiseHeight);
            // The arc grows with the distance within limits: 500 units give 140, while 200 would
            // give 56 and is raised to 80, and 1000 would give 280 and is held at 260.
            const float arc = std::clamp(glm::length(basket - risen) * 0.28f, 80.0f, 260.0f);
            // Not awaited, so the flights overlap, kEggGap apart. Only the first egg sets off the
            // basket's reaction.
            StartRoutine(CoFlyEggWithHover(egg, basket, arc, i == 0, goalAnim));
        }
        co_await RealSeconds(kEggGap);
    }
    // The count is unsigned, and subtracting 1 relies on the early return for an empty list. The
    // eggs stay out of the pool until this wait is over, since their flight routines still move
    // them.
    co_await RealSeconds(static_cast<float>(flying.size() - 1) * kEggGap + kEggFlight + 0.05f);
    for (const Ref<Egg>& egg : flying) {
        if (egg) RecycleEgg(*egg);
    }
    const Ref<EggCrazeController> controller = Controller();
    if (controller && controller->IsFinishedEarly()) wallParent->SetActive(false);
    PlayGoalIdleAnimation();
}

// Lifts the egg, lets it hover, then throws it at the basket. The clip's name is passed by value
// because the caller does not wait for this routine, and the egg is tested again after each wait.
Routine EggCrazeGamePlayGroup::CoFlyEggWithHover(Ref<Egg> egg, Vec2 basket, float arcHeight, bool goalReaction,
                                                 std::string goalAnim) {
    if (!egg) co_return;
    const Vec2 start = Vec2(egg->GetNode().LocalPosition());
    egg->MoveToLocal(start + Vec2(0, kRiseHeight), kRiseTime);
    Tween(egg->GetNode()).ScaleTo(1.15f, kRiseTime).Ease(Ease::OutSine);
    co_await RealSeconds(kRiseTime + kHoverTime);
    if (!egg) co_return;
    egg->MoveToGoalThenDropLocal(basket, arcHeight);
    co_await RealSeconds(kGoalReaction);
    if (goalReaction && egg && egg->GetNode().IsActiveInTree()) {
        PlayGoalAnimation(goalAnim, false);
        const bool isEven = currentMilestone && currentMilestone->milestoneId % 2 == 0;
        const Ref<Node>& target = isEven ? basketCollectTargetL : basketCollectTargetR;
        if (target) PlayBasketCollectSmokeFx(*target);
    }
}

void EggCrazeGamePlayGroup::PlayBasketCollectSmokeFx(const Node& target) {
    EggCrazeAudioPlayer::PlayGoal();
    if (const Ref<PopupEggCraze> popup = Screen<PopupEggCraze>()) popup->PlaySmokeInRewardAt(Vec2(target.Position()));
}

void EggCrazeGamePlayGroup::PlayGoalAnimation(std::string_view name, bool loop) {
    // A clip the skeleton does not have is ignored, and whatever is playing goes on.
    if (!goal || name.empty() || !goal->HasClip(name)) return;
    goal->Play(name, loop);
}

// Ends the wait in CoHandleMilestoneCompleted. The basket picture comes from the controller's
// current milestone, not from the one this board still holds.
void EggCrazeGamePlayGroup::OnMilestoneRewardAnimDone() {
    milestoneRewardAnimFinished = true;
    const Ref<EggCrazeController> controller = Controller();
    if (const EggCrazeMilestoneData* milestone = controller ? controller->GetCurrentMilestone() : nullptr)
        UpdateRewardHolderIcon(*milestone);
}

// Leaves spawnedEggs alone. Emptying brokenEggs also makes any CoForceRecycleBrokenEgg that is
// still waiting do nothing.
void EggCrazeGamePlayGroup::ClearMilestoneRuntimeDictionaries() {
    eggByIndex.clear();
    brokenEggs.clear();
}

std::string EggCrazeGamePlayGroup::GetRewardHolderSprite(const EggCrazeMilestoneData& milestone) const {
    const EggCrazeConfig* config = Config();
    // basketIconId counts from 1 and the list from 0, so id 1 takes the first picture. An id
    // outside the list gives a warning and an empty name.
    const int index = milestone.basketIconId - 1;
    if (config && index >= 0 && index < static_cast<int>(config->lstSprRewardHolder.size()))
        return config->lstSprRewardHolder[static_cast<size_t>(index)];
    base::LogWarning("EggCrazeGamePlayGroup: Missing reward holder sprite for milestone {}, basketIconId {}.",
                     milestone.milestoneId, milestone.basketIconId);
    return {};
}

void EggCrazeGamePlayGroup::UpdateRewardHolderIcon(const EggCrazeMilestoneData& milestone) {
    if (!imgRewardHolderIcon || !Config()) return;
    const std::string sprite = GetRewardHolderSprite(milestone);
    // With no picture found, the old one stays, and so does the remembered basket id.
    if (sprite.empty()) return;
    if (const Ref<Image> image = imgRewardHolderIcon->Get<Image>()) {
        image->sprite = Sprite(sprite);
        image->SetEnabled(true);
    }
    rewardHolderBasketIconId = milestone.basketIconId;
}

void EggCrazeGamePlayGroup::PlayRewardHolderImpact() {
    if (!imgRewardHolderIcon) return;
    // A punch cut short would leave the icon at an odd size, and the next would start from there.
    // Ending the tween and resetting the scale makes each one start from 1.
    KillTweens(*imgRewardHolderIcon);
    imgRewardHolderIcon->SetScale(1);
    EggCrazeAudioPlayer::PlayTrueAnswer();
    Tween(*imgRewardHolderIcon)
        .PunchScale(
            {.amount = Vec3(RewardHolderPunchScale, RewardHolderPunchScale, 0), .vibrato = 4, .elasticity = 0.35f},
            RewardHolderPunchDuration)
        .Ease(Ease::OutSine);
}

}  // namespace Kavri
