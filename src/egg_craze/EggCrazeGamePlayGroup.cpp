// The egg board's build, restore, taps and submit.
#include "egg_craze/EggCrazeGamePlayGroup.h"

#include <algorithm>

#include "core/framework/Observer.h"
#include "core/motion/ObjectPool.h"
#include "core/record/PlayerSecret.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeEvents.h"
#include "egg_craze/SimpleScroll.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace Events = EventList::EggCraze;

namespace {

/// The eggs wait on a row this far below the wall.
constexpr float kEggRowY = 0;
// Measured upwards from the eggs' row, in the units of the scrolled content.
constexpr float kWallRestY = 250;
// Distance between neighbouring stops: three eggs wait at -142, 0 and 142, and seven reach from
// -426 to 426.
constexpr float kStopSpacing = 142;
/// Off the left edge: the eggs roll in from there.
constexpr Vec2 kSpawnPoint{-640, kEggRowY};
constexpr Vec2 kBasketAt{0, 0};
/// The basket and the goal stand on a strip this tall at the top of the board.
constexpr float kBasketStrip = 230;
constexpr float kBasketSize = 230;

Vec2 LocalOf(const Node& node) {
    return Vec2(node.LocalPosition());
}

}  // namespace

Layout EggCrazeGamePlayGroup::Build() {
    std::vector<Layout> stopLists;
    // One list for each egg count from 3 to 7, filed under count - 3: index 0 has three stops and
    // index 4 has seven. GetEggStopPosList relies on the same offset, so a new count has to be
    // added in both places.
    eggStopPos.resize(5);
    for (int count = 3; count <= 7; ++count) {
        for (int i = 0; i < count; ++i) {
            // Centres the row on x = 0. For four eggs the middle is 1.5, which puts the stops at
            // -213, -71, 71 and 213.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kStopSpacing;
            stopLists.push_back(Group().Size(1, 1).At(x, kEggRowY).Bind(eggStopPos[static_cast<size_t>(count - 3)]));
        }
    }
    // The content is anchored at the foot of the view: the eggs' row, the wall above it, and the history above that,
    // which a drag brings into view.
    Layout content = Group(Group(Group().Size(1, 1).At(0, kWallRestY).Bind(wallSpawnPos)).Size(1, 1).Bind(wallParent),
                           Group(std::move(stopLists)), Group().Size(1, 1).At(kSpawnPoint).Bind(eggSpawnPos))
                         .Size(1, 1)
                         .Anchor(anchor::kBottom)
                         .At(0, 130);
    return Group(
               // The walls pass under the basket's strip at the top.
               Group(std::move(content)).Stretch({.top = kBasketStrip}).Clip().With<SimpleScroll>().Bind(simpleScroll),
               Group(
                   Figure("egg_goal", "idle").At(-250, 10).Bind(goal),
                   Group(Picture("egg_craze/basket_1").Size(kBasketSize, kBasketSize * 0.8f).Bind(imgRewardHolderIcon),
                         Group().Size(1, 1).At(-45, 30).Bind(basketCollectTargetL),
                         Group().Size(1, 1).At(45, 30).Bind(basketCollectTargetR))
                       .At(kBasketAt))
                   .Size(1, 1)
                   .Anchor(anchor::kTop)
                   .At(0, -kBasketStrip / 2),
               Group().Stretch().Bind(flyLayer))
        .Stretch();
}

// ---- Reading the rules

Ref<EggCrazeController> EggCrazeGamePlayGroup::Controller() const {
    return Controllers::Get<EggCrazeController>();
}

const EggCrazeConfig* EggCrazeGamePlayGroup::Config() const {
    // Null without a controller. The pointer leads into the controller's own config, so it is
    // fetched anew for each use instead of being stored.
    const Ref<EggCrazeController> controller = Controller();
    return controller ? &controller->eggCrazeConfig() : nullptr;
}

EggCrazeSaveData* EggCrazeGamePlayGroup::SaveData() const {
    // Null until there is both a controller and a pooled record. Callers take that as an ordinary
    // state and fall back or return.
    return Controller() && Pool::HasRecord<EggCrazeSaveData>() ? &Pool::Get<EggCrazeSaveData>() : nullptr;
}

const EggCrazeBoardValues& EggCrazeGamePlayGroup::Values() const {
    // Static, so the reference handed out stays valid when there is no config, and callers can
    // read a duration or a spacing without a null check.
    static const EggCrazeBoardValues kDefaults;
    const EggCrazeConfig* config = Config();
    return config ? config->board : kDefaults;
}

Ref<WallShape> EggCrazeGamePlayGroup::ActiveWallShape() const {
    return spawnedWall ? spawnedWall->ActiveWallShape() : Ref<WallShape>();
}

bool EggCrazeGamePlayGroup::IsEventCompletedInSaveData() const {
    const EggCrazeSaveData* save = SaveData();
    return save && save->IsEventCompleted(Config());
}

// ---- Life cycle

void EggCrazeGamePlayGroup::OnCreate() {
    const EggCrazeBoardValues& values = Values();
    // A negative setting counts as no history. The egg pool allows seven eggs, the largest row
    // laid out, for each history wall and two more walls, plus 16 spare. With 5 history walls that
    // is max(32, 7 * 7 + 16) = 65 eggs and max(16, 11) = 16 walls.
    const int history = std::max(0, values.maxHistoryWallsDisplay);
    ObjectPool::CreatePool(eggTemplate, std::max(32, (history + 2) * 7 + 16));
    ObjectPool::CreatePool(wallTemplate, std::max(16, history + 6));
}

void EggCrazeGamePlayGroup::OnEnable() {
    PlayGoalIdleAnimation();
    const Ref<EggCrazeController> controller = Controller();
    if (controller && !controller->IsFinishedEarly()) wallParent->SetActive(true);
    if (needsCleanWall) {
        // A wall change or a milestone's flight was cut short: its walls are half way, its eggs broken or flying.
        needsCleanWall = false;
        RecycleAllEggs();
        RecycleAllWalls();
        currentMilestone.reset();
    }
    // With no wall standing, the next refresh must bring in a new one even if the milestone has
    // not changed.
    if (!spawnedWall) forceEnterAnimation = true;
    hasInitializedAfterEnable = false;
    onEnableRefreshRoutine.Stop();
    // The refresh is left to a routine. Until that routine sets `hasInitializedAfterEnable`,
    // RefreshGameplay returns at once.
    onEnableRefreshRoutine = StartRoutine(CoRefreshAfterEnable());
}

Routine EggCrazeGamePlayGroup::CoRefreshAfterEnable() {
    co_await NextFrame();
    onEnableRefreshRoutine = {};
    // The board may have been hidden again during the frame it waited; then it neither listens nor
    // refreshes.
    if (!GetNode().IsActiveInTree()) co_return;
    hasInitializedAfterEnable = true;
    Observer::AddObserver(Events::UPDATE_UI, this, [this] { RefreshGameplay(); });
    Observer::AddObserver(Events::JOIN_EVENT, this, [this] { RefreshGameplay(); });
    Observer::AddObserver(Events::MILESTONE_REWARD_ANIM_DONE, this, [this] { OnMilestoneRewardAnimDone(); });
    // Catches up with notices sent before the observers above were added.
    RefreshGameplay();
}

void EggCrazeGamePlayGroup::OnDisable() {
    onEnableRefreshRoutine.Stop();
    Observer::RemoveObserver(Events::UPDATE_UI, this);
    Observer::RemoveObserver(Events::JOIN_EVENT, this);
    Observer::RemoveObserver(Events::MILESTONE_REWARD_ANIM_DONE, this);
    // Read before StopAllRoutines, since afterwards the handle no longer tells that a slide was
    // under way.
    const bool wasSliding = wallMoveRoutine.IsRunning();
    // Only notes that the board was cut off half way. The recycling itself waits for the next
    // OnEnable, which also forgets the milestone so that the refresh rebuilds wall and history.
    if (nextMilestoneRoutine.IsRunning() || milestoneRoutine.IsRunning() || isTransitioning ||
        isPlayingEggFlyToBasketSequence)
        needsCleanWall = true;
    // This also drops actions still waiting in DelayCheck and DelayAction. The handles are emptied
    // next, so that no later check takes a stopped routine for a running one.
    StopAllRoutines();
    wallMoveRoutine = {};
    nextMilestoneRoutine = {};
    delayedOutsideRelayoutRoutine = {};
    milestoneRoutine = {};
    // A wall caught in its slide stands at its place.
    if (wasSliding && spawnedWall) spawnedWall->GetNode().SetLocalPosition(GetWallBaseLocal());
    milestoneRewardAnimFinished = false;
    isPlayingEggFlyToBasketSequence = false;
    PlayGoalIdleAnimation();
    // A stopped routine can no longer give back a scroll lock it took, so the count starts again
    // from zero and the input is enabled.
    simpleScrollLockCount = 0;
    if (simpleScroll) simpleScroll->SetInputEnabled(true);
    isSubmitting = false;
    isTransitioning = false;
    hasInitializedAfterEnable = false;
    // Parks the eggs off the left edge. When the board is next filled from the record,
    // SpawnEggsFromSaveData recycles them and lays out new ones.
    for (const Ref<Egg>& egg : spawnedEggs) {
        if (egg) egg->GetNode().SetPosition(eggSpawnPos->Position());
    }
}

void EggCrazeGamePlayGroup::HideUI(bool show) {
    // The flag is the wanted visibility: true shows, false hides. Once the record says the event
    // is complete, a request to hide shows the finished board instead.
    if (!show && IsEventCompletedInSaveData()) {
        EnsureCompletedGameplayVisible();
        return;
    }
    for (const Ref<Egg>& egg : spawnedEggs) {
        if (egg) egg->GetNode().SetActive(show);
    }
    wallParent->SetActive(show);
}

void EggCrazeGamePlayGroup::EnsureCompletedGameplayVisible() {
    if (!IsEventCompletedInSaveData()) return;
    SetWallAndRuntimeEggsActive(spawnedWall);
    for (const Ref<Wall>& wall : historyWalls) SetWallAndRuntimeEggsActive(wall);
    for (const Ref<Egg>& egg : spawnedEggs) {
        if (egg) egg->GetNode().SetActive(true);
    }
}

void EggCrazeGamePlayGroup::SetWallAndRuntimeEggsActive(const Ref<Wall>& wall) {
    if (!wall) return;
    wall->GetNode().SetActive(true);
    for (const Ref<Egg>& egg : wall->RuntimeEggs()) {
        if (egg) egg->GetNode().SetActive(true);
    }
}

void EggCrazeGamePlayGroup::ClearSpawnedEggTutorialSorting() {
    // Goes through the history walls only. `cleared` gathers the eggs already handled, so one
    // registered on two walls is cleared once.
    std::vector<Ref<Egg>> cleared;
    for (const Ref<Wall>& wall : historyWalls) ClearWallEggTutorialSorting(wall, cleared);
}

void EggCrazeGamePlayGroup::ClearWallEggTutorialSorting(const Ref<Wall>& wall, std::vector<Ref<Egg>>& cleared) {
    if (!wall) return;
    for (const Ref<Egg>& egg : wall->RuntimeEggs()) ClearEggTutorialSorting(egg, cleared);
}

void EggCrazeGamePlayGroup::ClearEggTutorialSorting(const Ref<Egg>& egg, std::vector<Ref<Egg>>& cleared) {
    if (!egg || std::ranges::find(cleared, egg) != cleared.end()) return;
    cleared.push_back(egg);
    egg->ClearTutorialSorting();
}

void EggCrazeGamePlayGroup::ResetCurrentWallVisualState() {
    if (const Ref<WallShape> shape = ActiveWallShape()) {
        shape->HideAllWaters();
        shape->HideAllGreenBricks();
    }
}

void EggCrazeGamePlayGroup::DelayCheck(float time, Action action) {
    StartRoutine(CoDelay(time, false, std::move(action)));
}

void EggCrazeGamePlayGroup::DelayAction(float delay, Action action) {
    StartRoutine(CoDelay(delay, true, std::move(action)));
}

Routine EggCrazeGamePlayGroup::CoDelay(float time, bool isRealTime, Action action) {
    // DelayAction waits on RealSeconds and DelayCheck on Seconds. Both run as routines of this
    // group, so hiding the board cancels the action.
    if (isRealTime) {
        co_await RealSeconds(time);
    } else {
        co_await Seconds(time);
    }
    if (action) action();
}

// ---- Places

Node& EggCrazeGamePlayGroup::GetEggRoot() const {
    // Eggs off the wall live under the parent of the spawn marker, so their spawn point and stops
    // are given in that node's space.
    const Ref<Node> parent = eggSpawnPos ? eggSpawnPos->Parent() : Ref<Node>();
    return parent ? *parent : GetNode();
}

Node& EggCrazeGamePlayGroup::GetWallEggParent() const {
    return spawnedWall ? spawnedWall->GetNode() : GetEggRoot();
}

Node& EggCrazeGamePlayGroup::WallContainer() const {
    if (wallParent) return *wallParent;
    return *wallSpawnPos->Parent();
}

void EggCrazeGamePlayGroup::ReparentEgg(Egg& egg, Node& parent) {
    // KeepWorld leaves the egg where it is on screen but changes its local coordinates. Callers
    // therefore reparent first and only then set or tween a local position, which is meant in the
    // new parent's space.
    if (egg.GetNode().Parent().Get() == &parent) return;
    egg.GetNode().SetParent(parent, Placement::KeepWorld);
}

const std::vector<Ref<Node>>& EggCrazeGamePlayGroup::GetEggStopPosList(int eggCount) const {
    // Maps 4 to 7 eggs to indexes 1 to 4. Any other count, 3 included, gets the list of three
    // stops.
    const int index = eggCount >= 4 && eggCount <= 7 ? eggCount - 3 : 0;
    return eggStopPos[static_cast<size_t>(index)];
}

Vec2 EggCrazeGamePlayGroup::GetStopLocalPos(const std::vector<Ref<Node>>& stops, int index, int count) const {
    Node& root = GetEggRoot();
    if (stops.empty()) return eggSpawnPos ? LocalOf(*eggSpawnPos) : Vec2(0);
    // Too few stops for the eggs, so the position comes from the wall's slots instead.
    if (static_cast<int>(stops.size()) < count) return GetWallSlotLocalPos(index);
    const int size = static_cast<int>(stops.size());
    // Centres a smaller group within a longer row. Three eggs left on seven stops skip (7 - 3) / 2
    // = 2 and take entries 2, 3 and 4. An odd remainder rounds down: four eggs on seven stops take
    // entries 1 to 4, a little to the left.
    const int entry = std::clamp(index + std::max(0, (size - count) / 2), 0, size - 1);
    const Ref<Node>& stop = stops[static_cast<size_t>(entry)];
    if (!stop) return eggSpawnPos ? LocalOf(*eggSpawnPos) : Vec2(0);
    // The stops hang under groups of their own, so the position goes through world space to reach
    // the space the eggs move in.
    return root.WorldToLocal(Vec2(stop->Position()));
}

Vec2 EggCrazeGamePlayGroup::GetWallSlotLocalPos(int slot) const {
    const Ref<WallShape> shape = ActiveWallShape();
    if (!shape || shape->eggPos.empty()) return wallSpawnPos ? LocalOf(*wallSpawnPos) : Vec2(0);
    // A slot outside the shape is drawn at its nearest end rather than read past the list. The
    // result is in the active wall's space, so the egg must already be a child of that wall.
    const int clamped = std::clamp(slot, 0, static_cast<int>(shape->eggPos.size()) - 1);
    return spawnedWall->GetNode().WorldToLocal(Vec2(shape->eggPos[static_cast<size_t>(clamped)]->Position()));
}

Vec2 EggCrazeGamePlayGroup::GetWallSlotLocalPos(Wall& wall, Node& parent, int slot, int eggCount) const {
    // An egg count of zero or less stands for the current milestone's count. Unlike the shorter
    // overload, this one takes the wall and the space of the result from the caller.
    const int count = eggCount > 0 ? eggCount : (currentMilestone ? currentMilestone->eggCount : 0);
    const Ref<WallShape> shape = wall.GetShapeByEggCount(count);
    if (!shape || shape->eggPos.empty()) return GetWallSlotLocalPos(slot);
    const int clamped = std::clamp(slot, 0, static_cast<int>(shape->eggPos.size()) - 1);
    return parent.WorldToLocal(Vec2(shape->eggPos[static_cast<size_t>(clamped)]->Position()));
}

bool EggCrazeGamePlayGroup::TryGetPlacedSlotFromSave(int wallId, int egg, int eggCount, int& slot) const {
    const EggCrazeSaveData* save = SaveData();
    int found = -1;
    // A saved slot outside 0 to eggCount - 1 counts as not placed: with four eggs, a saved 4
    // fails. On failure `slot` is set to -1, never left as it was.
    if (save && save->TryGetPlacedSlotByTableOnly(wallId, egg, found) && found >= 0 && found < eggCount) {
        slot = found;
        return true;
    }
    slot = -1;
    return false;
}

int EggCrazeGamePlayGroup::GetPlacedSlotFromSave(int wallId, int egg, int fallback, int eggCount) const {
    const EggCrazeSaveData* save = SaveData();
    if (!save) return fallback;
    const int slot = save->GetPlacedSlot(wallId, egg, fallback);
    // The range check covers the saved slot only; the fallback is returned as given. Callers here
    // pass the egg's own index.
    return slot >= 0 && slot < eggCount ? slot : fallback;
}

Ref<Egg> EggCrazeGamePlayGroup::TryGetEggByIndex(int eggIndex) const {
    // One egg index can be filed under several wall ids, so the active wall is asked first.
    // Failing that, the highest id wins, which is the newest wall because AdvanceAndPersistTableId
    // only counts up: with egg 2 on walls 4 and 6, the one on 6 is returned.
    if (activeTableId >= 0) {
        const auto found = eggByIndex.find({activeTableId, eggIndex});
        if (found != eggByIndex.end() && found->second) return found->second;
    }
    Ref<Egg> best;
    int bestWall = -1;
    for (const auto& [key, egg] : eggByIndex) {
        if (key.second == eggIndex && egg && key.first > bestWall) {
            best = egg;
            bestWall = key.first;
        }
    }
    return best;
}

int EggCrazeGamePlayGroup::FindFirstEmptyWallSlot(int eggCount) const {
    for (int slot = 0; slot < eggCount; ++slot) {
        // Locked eggs hold slot indexes too, so their places are skipped. With slots 0 and 2 taken
        // the answer is 1; with all taken it is -1.
        const bool isTaken = std::ranges::any_of(
            spawnedEggs, [slot](const Ref<Egg>& egg) { return egg && egg->CurrentSlotIndex() == slot; });
        if (!isTaken) return slot;
    }
    return -1;
}

void EggCrazeGamePlayGroup::UpdateEggInteractableState() {
    const EggCrazeSaveData* save = SaveData();
    for (const Ref<Egg>& egg : spawnedEggs) {
        // Locked eggs stop taking input. With no record, nothing counts as locked.
        if (egg) egg->SetInteractable(!(save && save->IsMilestoneEggLocked(egg->EggIndex())));
    }
}

// ---- Recycling

void EggCrazeGamePlayGroup::RemoveEggMappingByReference(const Egg& egg) {
    // Compares the egg itself rather than its index, because the same index may belong to a
    // different egg on another wall.
    std::erase_if(eggByIndex, [&egg](const auto& entry) { return entry.second.Get() == &egg; });
}

void EggCrazeGamePlayGroup::RecycleEgg(Egg& egg) {
    // Taken out of every list first, so that nothing can hand it back a second time.
    const Ref<Egg> ref = egg;
    std::erase(spawnedEggs, ref);
    std::erase(brokenEggs, ref);
    RemoveEggMappingByReference(egg);
    if (spawnedWall) spawnedWall->RemoveRuntimeEgg(egg);
    for (const Ref<Wall>& wall : historyWalls) {
        if (wall) wall->RemoveRuntimeEgg(egg);
    }
    // Running moves are stopped before the egg goes back. Otherwise they could keep pushing a node
    // that the pool has already handed out for another egg.
    egg.StopRunningTween();
    egg.StopRunningSpawnMove();
    egg.RestoreCanvasState();
    if (ObjectPool::IsSpawned(egg.GetNode())) ObjectPool::Recycle(egg.GetNode());
}

void EggCrazeGamePlayGroup::RecycleAllEggs() {
    // Works on a copy, because RecycleEgg erases from `spawnedEggs` while the loop runs.
    const std::vector<Ref<Egg>> eggs = spawnedEggs;
    for (const Ref<Egg>& egg : eggs) {
        if (egg) RecycleEgg(*egg);
    }
    spawnedEggs.clear();
    eggByIndex.clear();
}

void EggCrazeGamePlayGroup::RecycleWall() {
    if (!spawnedWall) return;
    const Ref<Wall> wall = spawnedWall;
    // The member is emptied before anything is recycled, so the board no longer refers to a wall
    // on its way to the pool; the local reference carries the work on.
    spawnedWall = {};
    for (const Ref<Egg>& egg : wall->RuntimeEggs()) {
        if (!egg) continue;
        // The wall hands back its own eggs below. They must leave the board's list and map first,
        // or both would still point at pooled eggs.
        std::erase(spawnedEggs, egg);
        RemoveEggMappingByReference(*egg);
    }
    wall->RecycleRuntimeEggs();
    if (ObjectPool::IsSpawned(wall->GetNode())) ObjectPool::Recycle(wall->GetNode());
}

void EggCrazeGamePlayGroup::RecycleAllWalls() {
    RecycleWall();
    RecycleHistoryWalls();
}

void EggCrazeGamePlayGroup::EmptyBoard() {
    RecycleAllEggs();
    RecycleAllWalls();
    currentMilestone.reset();
    // A negative id makes the next refresh take the table id from the record again.
    activeTableId = -1;
    Observer::Notify(Events::UPDATE_TICKET);
}

// ---- Refresh

void EggCrazeGamePlayGroup::RefreshGameplay() {
    // Brings the board in line with the record. It does nothing while a submit or a transition is
    // under way, since rebuilding then would pull eggs and walls from under it.
    if (!GetNode().IsActiveInTree() || !hasInitializedAfterEnable || isSubmitting || isTransitioning) return;
    const Ref<EggCrazeController> controller = Controller();
    EggCrazeSaveData* save = SaveData();
    if (!controller || !Config() || !save || !save->hasJoinedEvent) {
        EmptyBoard();
        return;
    }
    // A finished event keeps the board as it stands instead of emptying it.
    if (controller->IsFinishedEarly()) return;
    const EggCrazeMilestoneData* milestone = controller->GetCurrentMilestone();
    if (!milestone) {
        EmptyBoard();
        return;
    }
    bool wantsNewWall = false;
    bool rebuildHistory = false;
    // The same milestone keeps its wall unless an entry is forced. A different one, or none yet,
    // brings a new basket icon, a rebuilt history and a new wall.
    if (currentMilestone && currentMilestone->milestoneId == milestone->milestoneId) {
        wantsNewWall = forceEnterAnimation;
        if (rewardHolderBasketIconId != milestone->basketIconId) UpdateRewardHolderIcon(*milestone);
    } else {
        UpdateRewardHolderIcon(*milestone);
        rebuildHistory = true;
        wantsNewWall = true;
    }
    // The board keeps its own copy, which the comparison above uses at the next refresh.
    currentMilestone = *milestone;
    // Only an unset id is taken from the record; a known one is kept. A new wall then moves on
    // from it.
    if (activeTableId < 0) activeTableId = save->currentTableSpawnId < 0 ? -1 : save->currentTableSpawnId;
    Observer::Notify(Events::UPDATE_TICKET);
    EnsureHistoryWallsForMilestone(*milestone, rebuildHistory);
    if (wantsNewWall || !spawnedWall) SpawnWallForMilestone(*milestone);
    // Called for its effect on the active shape, which the next line tests again. If there is
    // still none, the return leaves the two flags below as they are, so the next refresh can try
    // the same entry.
    if (spawnedWall && !ActiveWallShape()) spawnedWall->GetShapeByEggCount(milestone->eggCount);
    if (!ActiveWallShape()) return;
    ResetCurrentWallVisualState();
    // Eggs on the wall travel in only along with a new wall, and not when the refresh follows a
    // hard reset after a submit; then they are put straight into their slots.
    SpawnEggsFromSaveData(*milestone, wantsNewWall && !pendingHardResetAfterSubmit);
    UpdateEggInteractableState();
    // Both flags serve one complete refresh and are used up here.
    forceEnterAnimation = false;
    pendingHardResetAfterSubmit = false;
}

void EggCrazeGamePlayGroup::AdvanceAndPersistTableId() {
    EggCrazeSaveData* save = SaveData();
    const int saved = save ? save->currentTableSpawnId : 0;
    // The new id lies above both the board's and the record's, and is at least 1. From -1 and 0 it
    // becomes 1; from 4 and 6 it becomes 7. No earlier wall's id is used again, so placements
    // saved under an old id are not mistaken for this wall's.
    activeTableId = std::max(0, std::max(activeTableId, saved)) + 1;
    if (save) save->currentTableSpawnId = activeTableId;
}

void EggCrazeGamePlayGroup::SpawnWallForMilestone(const EggCrazeMilestoneData& milestone) {
    // The old wall is given back before the id advances, so its eggs leave the lists while they
    // still belong to it.
    RecycleWall();
    if (!wallSpawnPos) return;
    AdvanceAndPersistTableId();
    Node& node = ObjectPool::Spawn(wallTemplate, WallContainer());
    const Ref<Wall> wall = node.Get<Wall>();
    // A pooled wall may still carry the state, scale, rotation and draw order of its last use, so
    // all of these are reset before it is shown.
    wall->ResetPooledState();
    wall->id = activeTableId;
    node.SetScale(1);
    node.SetRotation(0);
    node.orderOffset = 0;
    spawnedWall = wall;
    const Vec2 rest = GetWallBaseLocal();
    // The slide starts `wallSpaceY` under the resting place: with a spacing of 200 the wall rises
    // by 200 units.
    const Vec2 from = rest - Vec2(0, Values().wallSpaceY);
    node.SetLocalPosition(from);
    // Stops the slide of the previous wall, so that `wallMoveRoutine` refers to one slide at a
    // time.
    wallMoveRoutine.Stop();
    wallMoveRoutine = StartRoutine(StartWallMove(wall, from, rest));
    if (const Ref<WallShape> shape = wall->GetShapeByEggCount(milestone.eggCount)) {
        shape->HideAllWaters();
        shape->HideAllGreenBricks();
    }
}

Routine EggCrazeGamePlayGroup::StartWallMove(Ref<Wall> wall, Vec2 from, Vec2 to) {
    // The lower bound keeps the division below from dividing by zero when the configured duration
    // is 0.
    const float duration = std::max(0.01f, Values().wallMoveDuration);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        // Counts real time, at a constant speed: after 0.1 of 0.4 seconds the wall has covered a
        // quarter of the way. The clamp keeps a long frame from carrying it past the end.
        elapsed += Time::RealDelta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        wall->GetNode().SetLocalPosition(from + t * (to - from));
    }
    wall->GetNode().SetLocalPosition(to);
    // Emptying the handle tells OnDisable that no slide is left to finish.
    wallMoveRoutine = {};
}

// ---- Eggs from the record

void EggCrazeGamePlayGroup::SpawnEggsFromSaveData(const EggCrazeMilestoneData& milestone, bool entering) {
    const Ref<WallShape> shape = ActiveWallShape();
    if (!shape) return;
    // Starts from no eggs at all, so what stands afterwards comes from the record alone and no egg
    // index appears twice on the active wall.
    RecycleAllEggs();
    const EggCrazeSaveData* save = SaveData();
    const int eggCount = milestone.eggCount;
    if (eggCount < 1 || !save) {
        RelayoutOutsideEggs(false);
        return;
    }
    // Counts the eggs that stay outside before spawning any, because centring the row needs the
    // total. Of five eggs with one locked and one placed, three remain; they get positions 0 to 2
    // and stand on stops 1 to 3.
    int unresolved = 0;
    for (int i = 0; i < eggCount; ++i) {
        int slot = -1;
        if (!save->IsMilestoneEggLocked(i) && !TryGetPlacedSlotFromSave(activeTableId, i, eggCount, slot)) ++unresolved;
    }
    int outside = 0;
    for (int i = 0; i < eggCount; ++i) {
        const bool locked = save->IsMilestoneEggLocked(i);
        int placedSlot = -1;
        const bool placed = !locked && TryGetPlacedSlotFromSave(activeTableId, i, eggCount, placedSlot);
        const bool onWall = locked || placed;
        // An egg on the wall still receives a stop in the full row, by its own index, as the place
        // to return to when it is tapped off. Only eggs outside roll in.
        const Ref<Egg> egg = onWall ? SpawnEgg(i, activeTableId, milestone, false, i, eggCount)
                                    : SpawnEgg(i, activeTableId, milestone, true, outside, unresolved);
        if (!onWall) {
            ++outside;
            continue;
        }
        if (!egg) continue;
        // A locked egg with no valid saved slot stands in the slot of its own index.
        const int slot = locked ? GetPlacedSlotFromSave(activeTableId, i, i, eggCount) : placedSlot;
        egg->SetSlotIndex(slot);
        egg->SetInteractable(!locked);
        // Comes before the position is set, because `target` is in the wall's space.
        ReparentEgg(*egg, spawnedWall->GetNode());
        const Vec2 target = GetWallSlotLocalPos(slot);
        if (entering && eggSpawnPos) {
            // The spawn point is converted into the wall's space, so the egg enters from the same
            // edge as the rolling ones although its parent is different.
            egg->GetNode().SetLocalPosition(spawnedWall->GetNode().WorldToLocal(Vec2(eggSpawnPos->Position())));
            egg->MoveToLocal(target, Values().eggMoveDuration * 1.15f);
        } else {
            egg->GetNode().SetLocalPosition(target);
        }
        // Registered so that the egg is recycled together with its wall.
        spawnedWall->RegisterRuntimeEgg(*egg);
        if (locked) {
            shape->SetWater(slot, false);
            shape->SetGreenBrick(slot, true);
        }
    }
    if (outside > 0) {
        // The outside eggs are still rolling, so lining them up waits. With none outside there is
        // nothing to wait for.
        ScheduleDelayedOutsideRelayout();
    } else {
        RelayoutOutsideEggs(false);
    }
}

Ref<Egg> EggCrazeGamePlayGroup::SpawnEgg(int eggIndex, int wallId, const EggCrazeMilestoneData& milestone, bool roll,
                                         int stopIndex, int stopCount) {
    // An index the milestone does not have yields an empty reference, which SpawnEggsFromSaveData
    // checks for on the wall eggs.
    if (!eggSpawnPos || eggIndex < 0 || eggIndex >= milestone.eggCount) return {};
    Node& root = GetEggRoot();
    Node& node = ObjectPool::Spawn(eggTemplate, root);
    const Ref<Egg> egg = node.Get<Egg>();
    // A negative stop index means the egg's own index, and a stop count of zero or less means the
    // milestone's full count.
    const Vec2 stop = GetStopLocalPos(GetEggStopPosList(milestone.eggCount), stopIndex < 0 ? eggIndex : stopIndex,
                                      stopCount <= 0 ? milestone.eggCount : stopCount);
    const Vec2 spawn = root.WorldToLocal(Vec2(eggSpawnPos->Position()));
    egg->Setup(eggIndex, spawn, stop, [this](Egg& tapped) { OnClickEgg(tapped); });
    spawnedEggs.push_back(egg);
    // Filed under wall and egg index together, because history walls show the same egg indexes
    // again.
    eggByIndex[{wallId, eggIndex}] = egg;
    if (roll) {
        egg->PlaySpawnMoveToLocal(stop, Values().eggMoveDuration * 1.15f);
    } else {
        node.SetLocalPosition(stop);
    }
    const EggCrazeSaveData* save = SaveData();
    // Step 0 is the first tutorial: each egg spawned during it is put into its tutorial state.
    if (save && save->tutorialShownStep == 0) egg->ActiveTutorial(true);
    return egg;
}

void EggCrazeGamePlayGroup::ScheduleDelayedOutsideRelayout() {
    delayedOutsideRelayoutRoutine.Stop();
    delayedOutsideRelayoutRoutine =
        StartRoutine(CoDelayedOutsideRelayout(std::max(0.06f, Values().eggMoveDuration * 1.2f)));
}

Routine EggCrazeGamePlayGroup::CoDelayedOutsideRelayout(float delay) {
    co_await RealSeconds(delay);
    delayedOutsideRelayoutRoutine = {};
    if (GetNode().IsActiveInTree()) RelayoutOutsideEggs(false);
}

void EggCrazeGamePlayGroup::RelayoutOutsideEggs(bool animate, const std::vector<Ref<Egg>>& dropSet) {
    if (!currentMilestone) return;
    const EggCrazeSaveData* save = SaveData();
    std::vector<Ref<Egg>> outside;
    for (const Ref<Egg>& egg : spawnedEggs) {
        // An egg belongs to the row if it has no slot and is not locked.
        if (egg && egg->CurrentSlotIndex() < 0 && !(save && save->IsMilestoneEggLocked(egg->EggIndex())))
            outside.push_back(egg);
    }
    // Sorted by index, so the eggs keep their order from left to right however often they were
    // taken off and put back.
    std::ranges::sort(outside, {}, [](const Ref<Egg>& egg) { return egg->EggIndex(); });
    const std::vector<Ref<Node>>& stops = GetEggStopPosList(currentMilestone->eggCount);
    const int count = static_cast<int>(outside.size());
    for (int i = 0; i < count; ++i) {
        Egg& egg = *outside[static_cast<size_t>(i)];
        const Vec2 stop = GetStopLocalPos(stops, i, count);
        // The stop is stored even when the egg is not moved now, so a later return from the wall
        // leads to the new place.
        egg.SetStopLocalPosition(stop);
        if (animate) {
            // Eggs named in `dropSet` play the drop animation when they land. It has to be
            // requested before the move that ends in that landing.
            if (std::ranges::find(dropSet, outside[static_cast<size_t>(i)]) != dropSet.end())
                egg.PlayDropAnimationOnNextLanding();
            egg.MoveToLocal(stop, Values().eggMoveDuration);
        } else if (!egg.IsPlayingSpawnMove()) {
            egg.GetNode().SetLocalPosition(stop);
        }
    }
}

// ---- A tap

void EggCrazeGamePlayGroup::ResetScroll() {
    if (!simpleScroll) simpleScroll = GetNode().GetInChildren<SimpleScroll>(Search::IncludeInactive);
    if (simpleScroll) simpleScroll->ResetToInitialImmediate();
}

void EggCrazeGamePlayGroup::OnClickEgg(Egg& egg) {
    // Done even for a tap that is then refused, so the current wall is back in view before
    // anything moves.
    ResetScroll();
    const Ref<EggCrazeController> controller = Controller();
    EggCrazeSaveData* save = SaveData();
    // While a submit or a transition runs, or without a wall shape to place on, the tap changes
    // nothing but the shake.
    if (!controller || !save || isSubmitting || isTransitioning || !currentMilestone || !ActiveWallShape()) {
        egg.PlayDeniedShake();
        return;
    }
    if (save->IsMilestoneEggLocked(egg.EggIndex())) {
        egg.PlayDeniedShake();
        return;
    }
    const bool isFirstTutorial = save->tutorialShownStep == 0;
    // Only its arrow goes: the ball stays lit above the tutorial's shade, on the wall too.
    if (isFirstTutorial && egg.arrow) egg.arrow->SetActive(false);
    const float duration = Values().eggMoveDuration;
    // An egg on the wall is taken off again and its ticket returns to the shown count. Only
    // `runtimeTicket` changes with taps: from 3, placing gives 2 and taking off gives 3. The
    // record's `ticketCount` is not touched here.
    if (egg.CurrentSlotIndex() >= 0) {
        egg.SetSlotIndex(-1);
        ++controller->runtimeTicket;
        Observer::Notify(Events::UPDATE_TICKET);
        save->RemovePlacedSlot(activeTableId, egg.EggIndex());
        // The egg changes parent before it moves, because its stop is in the space of the egg
        // root, not the wall.
        ReparentEggToDefault(egg);
        egg.MoveToLocal(egg.StopLocalPosition(), duration);
        spawnedWall->RemoveRuntimeEgg(egg);
    } else {
        if (controller->runtimeTicket <= 0) {
            egg.PlayDeniedShake();
            Observer::Notify(Events::SHOW_NOT_ENOUGH_TICKET);
            UpdateEggInteractableState();
            return;
        }
        // In the first tutorial an egg goes to the slot of its own index, whatever order the eggs
        // are tapped in. Otherwise it takes the lowest free slot.
        const int slot = isFirstTutorial ? egg.EggIndex() : FindFirstEmptyWallSlot(currentMilestone->eggCount);
        if (slot < 0) {
            egg.PlayDeniedShake();
            return;
        }
        egg.SetSlotIndex(slot);
        --controller->runtimeTicket;
        Observer::Notify(Events::UPDATE_TICKET);
        // Written to the record at once, under the active table's id, so that a rebuild of the
        // same wall finds the egg in its slot.
        save->SetPlacedSlot(activeTableId, egg.EggIndex(), slot);
        ReparentEgg(egg, spawnedWall->GetNode());
        egg.MoveToLocal(GetWallSlotLocalPos(slot), duration);
        spawnedWall->RegisterRuntimeEgg(egg);
    }
    // Before step 1 the remaining eggs keep their places; from then on the row closes up around
    // the gap.
    if (save->tutorialShownStep >= 1) RelayoutOutsideEggs(true);
    UpdateEggInteractableState();
    // Placing the last open egg submits by itself, so no further input is needed.
    if (AreAllUnLockedEggPlaced()) StartSubmitPlacement();
}

bool EggCrazeGamePlayGroup::AreAllUnLockedEggPlaced() const {
    const EggCrazeSaveData* save = SaveData();
    if (!currentMilestone || !save) return false;
    for (int i = 0; i < currentMilestone->eggCount; ++i) {
        if (save->IsMilestoneEggLocked(i)) continue;
        // An egg that cannot be found counts as not placed, which holds back the submit.
        const Ref<Egg> egg = TryGetEggByIndex(i);
        if (!egg || egg->CurrentSlotIndex() < 0) return false;
    }
    return true;
}

// ---- The submit

std::vector<int> EggCrazeGamePlayGroup::BuildPlacementForSubmit(int eggCount) const {
    const EggCrazeSaveData* save = SaveData();
    // Indexed by egg, holding the slot, with -1 where no egg or slot is found. With egg 1 locked
    // in its own slot and eggs 0 and 2 in slots 2 and 0, the list is 2, 1, 0.
    std::vector<int> placement(static_cast<size_t>(eggCount), -1);
    for (int i = 0; i < eggCount; ++i) {
        if (save && save->IsMilestoneEggLocked(i)) {
            placement[static_cast<size_t>(i)] = GetPlacedSlotFromSave(activeTableId, i, i, eggCount);
        } else if (const Ref<Egg> egg = TryGetEggByIndex(i)) {
            placement[static_cast<size_t>(i)] = egg->CurrentSlotIndex();
        }
    }
    return placement;
}

std::vector<bool> EggCrazeGamePlayGroup::CaptureLockedState(int eggCount) const {
    const EggCrazeSaveData* save = SaveData();
    std::vector<bool> locked(static_cast<size_t>(std::max(0, eggCount)), false);
    // A copy rather than a view of the record: it still holds the state from before the submit
    // when HandleAttempt receives it.
    for (int i = 0; i < eggCount; ++i) locked[static_cast<size_t>(i)] = save && save->IsMilestoneEggLocked(i);
    return locked;
}

void EggCrazeGamePlayGroup::StartSubmitPlacement() {
    if (isSubmitting || !currentMilestone) return;
    const Ref<EggCrazeController> controller = Controller();
    EggCrazeSaveData* save = SaveData();
    const int eggCount = currentMilestone->eggCount;
    const std::vector<int> placement = BuildPlacementForSubmit(eggCount);
    const std::vector<bool> lockedBefore = CaptureLockedState(eggCount);
    // An incomplete placement ends here, before the controller is asked and before any ticket
    // count changes.
    if (std::ranges::any_of(placement, [](int slot) { return slot < 0; })) return;
    if (save && EggCrazeRules::IsPlacementAlreadyTried(*save, currentMilestone->milestoneId, placement)) {
        // The shown count goes back to the saved one, since no submit takes place.
        // ResetEggsToInitialPositions does not change the count itself, but sends the notice that
        // shows it, so this has to come first.
        if (controller) controller->runtimeTicket = save->ticketCount;
        Observer::Notify(Events::SHOW_NOTIFICATION, {std::string("You already tried this order")});
        ResetEggsToInitialPositions();
        return;
    }
    // The answer is taken before the submit: a completed milestone clears it from the record.
    const std::vector<int>* cached = controller ? controller->GetAnswerForMilestone(&*currentMilestone) : nullptr;
    // Copied for the same reason: the pointer may lead to data that the submit clears. With no
    // answer to be had, the placement itself stands in.
    const std::vector<int> answer = cached ? *cached : placement;
    // Blocks the refresh that a notice sent during the submit would otherwise start. It is
    // released right after the call, before the result is played out.
    isSubmitting = true;
    const EggCrazePlacementResult result = SubmitPlacement(placement);
    isSubmitting = false;
    if (!result.isSuccess) {
        // The match is on the exact text, so rewording the message would stop this notice. After a
        // refusal the eggs stay where they were placed.
        if (result.message == "Not enough ticket.") Observer::Notify(Events::SHOW_NOT_ENOUGH_TICKET);
        UpdateEggInteractableState();
        return;
    }
    // Waits in a routine of the board, so hiding the board within the 0.3 seconds cancels the
    // vibration.
    DelayCheck(0.3f, [] { PlayerData().Vibrate(HapticType::Warning); });
    if (result.isMilestoneCompleted) {
        HandleMilestoneCompleted(result, answer);
    } else {
        HandleAttempt(placement, lockedBefore);
    }
}

EggCrazePlacementResult EggCrazeGamePlayGroup::SubmitPlacement(const std::vector<int>& slotByEggIndex) {
    if (const Ref<EggCrazeController> controller = Controller()) return controller->SubmitPlacement(&slotByEggIndex);
    // `isSuccess` is false by default, so StartSubmitPlacement handles this like any other
    // refusal.
    EggCrazePlacementResult refused;
    refused.message = "EggCrazeController not found.";
    return refused;
}

void EggCrazeGamePlayGroup::ResetEggsToInitialPositions() {
    if (!currentMilestone) return;
    EggCrazeSaveData* save = SaveData();
    std::vector<Ref<Egg>> dropSet;
    for (const Ref<Egg>& egg : spawnedEggs) {
        // Eggs already outside and locked ones stay as they are; only open eggs on the wall come
        // down.
        if (!egg || egg->CurrentSlotIndex() < 0 || (save && save->IsMilestoneEggLocked(egg->EggIndex()))) continue;
        dropSet.push_back(egg);
        egg->SetSlotIndex(-1);
        if (save) save->RemovePlacedSlot(activeTableId, egg->EggIndex());
        ReparentEggToDefault(*egg);
        egg->MoveToLocal(egg->StopLocalPosition(), Values().eggMoveDuration);
        if (spawnedWall) spawnedWall->RemoveRuntimeEgg(*egg);
    }
    // Replaces the single moves above with one centred row for all outside eggs, and lets those
    // that came down play their drop on landing.
    RelayoutOutsideEggs(true, dropSet);
    UpdateEggInteractableState();
    Observer::Notify(Events::UPDATE_TICKET);
}

void EggCrazeGamePlayGroup::SetSimpleScrollInputLocked(bool locked) {
    // Locks are counted, so overlapping users do not release each other: after two locks, the
    // first unlock leaves 1 and the scroll stays off until the second. An extra unlock stops at 0
    // and cannot cancel a later lock.
    simpleScrollLockCount = locked ? simpleScrollLockCount + 1 : std::max(0, simpleScrollLockCount - 1);
    if (simpleScroll) simpleScroll->SetInputEnabled(simpleScrollLockCount == 0);
}

}  // namespace Kavri
