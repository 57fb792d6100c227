/*
 * Builds and animates the eggs and the brick walls they are placed on. A tap goes through
 * OnClickEgg, which announces it and, if the egg may act, runs the callback given to Setup. Moves
 * are coroutines that shift the node frame by frame in real time and report back at their very
 * end, so a move that is stopped early never reports. A wall carries five ready-made shapes, and
 * GetShapeByEggCount has to choose one before the tutorial arrows can find its slots. Eggs and
 * walls are reused, so Setup, OnDisable and ResetPooledState wipe what the last use left;
 * tutorials and flights both write the node's orderOffset.
 */
#include "egg_craze/EggCrazePieces.h"

#include <algorithm>
#include <cmath>

#include "core/motion/ObjectPool.h"
#include "core/record/PlayerSecret.h"
#include "egg_craze/EggCrazeAudioPlayer.h"
#include "egg_craze/EggCrazeSaveData.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

// S-curve for t in 0..1 with no speed at either end, so moves start and stop softly: 0.25 gives
// 0.15625 and 0.5 gives 0.5. It leaves 0..1 for larger t, which is why callers clamp first.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float EaseInOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
}

Vec2 Local(const Node& node) {
    return Vec2(node.LocalPosition());
}

// Without a record the index is 0, so eggs can still be given a skin, from the even milestones'
// list.
int CurrentMilestoneIndex() {
    return Pool::HasRecord<EggCrazeSaveData>() ? Pool::Get<EggCrazeSaveData>().currentMilestoneIndex : 0;
}

}  // namespace

// ---- Egg

Subject<Egg&>& Egg::Clicked() {
    // One subject shared by all eggs, so a listener subscribes once and learns from the argument
    // which egg was tapped. It also hears taps on eggs that refuse to act.
    static Subject<Egg&> clicked;
    return clicked;
}

Layout Egg::Build() {
    // The same figure is bound as animation and as visual, so HideVisual hides the ball while the
    // arrow and the button stay as they are.
    return Group(Figure("egg_ball").Bind(animBall).Bind(imgVisual),
                 Picture("egg_craze/arrow").Size(80, 96).At(0, 120).Inactive().Bind(arrow))
        .Size(kSize, kSize)
        .AsButton()
        .Bind(btnEgg);
}

void Egg::OnCreate() {
    btnEgg->onClick.Subscribe(this, [this] { OnClickEgg(); });
}

// Puts the egg back to neutral for its next use. Both stop calls are needed because the spawn roll
// runs in its own routine. Position, slot and skin are left for Setup.
void Egg::OnDisable() {
    StopRunningTween();
    StopRunningSpawnMove();
    canInteractLogic = true;
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
    RestoreCanvasState();
}

// Makes a reused egg fresh. Running motions are stopped first, or they would go on overwriting the
// position set below. Slot -1 means the egg stands on no slot of the wall yet.
void Egg::Setup(int index, Vec2 spawnLocalPos, Vec2 stopLocalPos, std::function<void(Egg&)> clickCallback) {
    StopRunningTween();
    StopRunningSpawnMove();
    playDropOnNextLanding = false;
    stopLocalPosition = stopLocalPos;
    eggIndex = index;
    currentSlotIndex = -1;
    onClick = std::move(clickCallback);
    SetSkill(index);
    ResetAnimationState();
    GetNode().SetLocalPosition(spawnLocalPos);
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
    btnEgg->SetInteractable(true);
    imgVisual->SetActive(true);
    arrow->SetActive(false);
    SetInteractable(true);
    RestoreCanvasState();
}

// The index in these two lists is the egg's index. They agree in length but not in colour order:
// index 3 is red here and orange in the second list, so colours must not be matched across them.
const std::vector<std::string> Egg::ball1SkinNames{"Ball1/Blue1",   "Ball1/Yellow1", "Ball1/Green1",   "Ball1/Red1",
                                                   "Ball1/purple1", "Ball1/Orange1", "Ball1/Bluedark1"};
const std::vector<std::string> Egg::ball2SkinNames{"Ball2/Red2",    "Ball2/Yellow2", "Ball2/Green2",   "Ball2/Orange2",
                                                   "Ball2/purple2", "Ball2/Blue2",   "Ball2/Bluedark2"};

// Even milestones use the first list, odd ones the second. The double modulo wraps any index into
// the list, negative ones too: with 7 skins, 9 gives 2, and -1 gives (-1 + 7) % 7 = 6.
std::string Egg::GetSkinName(int index, int milestoneIndex) {
    const std::vector<std::string>& list = milestoneIndex % 2 == 0 ? ball1SkinNames : ball2SkinNames;
    const int size = static_cast<int>(list.size());
    return list[static_cast<size_t>(((index % size) + size) % size)];
}

void Egg::SetSkill(int index) {
    animBall->SetSkin(GetSkinName(index, CurrentMilestoneIndex()));
}

void Egg::ResetAnimationState() {
    animBall->Stop();
    animBall->Play("Click");
    animBall->Seek(0);
}

void Egg::Play(std::string_view clip) {
    if (animBall) animBall->Play(clip);
}

void Egg::PlayClickAnimation() {
    Play("Click");
}

void Egg::PlayMoveToGoalAnimation() {
    Play("goal");
}

void Egg::PlayDropAnimation() {
    Play("Drop");
}

// Clears the landing flag first, so that a move still under way does not replace the breaking clip
// with "Drop" when it lands.
void Egg::PlayBreakExplore() {
    playDropOnNextLanding = false;
    Play("Wrong");
}

// The flag is used up here, so one tap gives at most one drop animation, and moves not caused by a
// tap land without it.
void Egg::PlayDropAnimationIfNeeded() {
    if (!playDropOnNextLanding) return;
    playDropOnNextLanding = false;
    PlayDropAnimation();
}

void Egg::ActiveTutorial(bool active) {
    arrow->SetActive(active);
    GetNode().orderOffset = active ? kTutorialOrder : 0;
}

// Lowers the egg but leaves the arrow's visibility alone, unlike ActiveTutorial(false).
void Egg::ClearTutorialSorting() {
    GetNode().orderOffset = 0;
}

// The order is remembered on the first activation only. Raising from 0 to 200 and then to 300
// still returns to 0, not to 200.
void Egg::SetCanvasActiveDuringFlight(bool active, int sortingOrder) {
    if (!active) {
        RestoreCanvasState();
        return;
    }
    if (!hasCachedCanvasState) {
        hasCachedCanvasState = true;
        cachedCanvasSortingOrder = GetNode().orderOffset;
    }
    GetNode().orderOffset = sortingOrder;
}

// With nothing remembered the order becomes 0, so calling this outside a flight also removes a
// tutorial's raise.
void Egg::RestoreCanvasState() {
    GetNode().orderOffset = hasCachedCanvasState ? cachedCanvasSortingOrder : 0;
    hasCachedCanvasState = false;
}

void Egg::HideVisual() {
    imgVisual->SetActive(false);
}

void Egg::SetWorldScale(float scale) {
    GetNode().SetScale(scale);
}

// Vibration, sound, the shared event and the click clip come before the lock check, so a locked
// egg still answers the tap and then shakes.
void Egg::OnClickEgg() {
    PlayerData().Vibrate(HapticType::LightImpact);
    EggCrazeAudioPlayer::PlayClickBall();
    Clicked().Emit(*this);
    PlayClickAnimation();
    if (!canInteractLogic) {
        PlayDeniedShake();
        return;
    }
    if (onClick) {
        // Set before the callback, because the move that the callback may start reads the flag on
        // landing.
        playDropOnNextLanding = true;
        onClick(*this);
    }
}

// ---- Moves

void Egg::MoveToLocal(Vec2 target, float duration, Action onCompleted) {
    // On an inactive egg nothing happens and onCompleted is not called, so callers must not rely
    // on it there. Starting a new move likewise drops the completion of the one it replaces.
    if (!GetNode().IsActiveInTree()) return;
    isPlayingSpawnMove = false;
    GetNode().SetScale(1);
    moveRoutine.Stop();
    moveRoutine = StartRoutine(CoMove(Local(GetNode()), target, duration, -1, std::move(onCompleted)));
}

// The height is kept at 0 or above because CoMove takes a negative one as the sign for a straight
// line.
void Egg::MoveAlongArcToLocal(Vec2 target, float duration, float arcHeight, Action onCompleted) {
    if (!GetNode().IsActiveInTree()) return;
    isPlayingSpawnMove = false;
    GetNode().SetScale(1);
    moveRoutine.Stop();
    moveRoutine =
        StartRoutine(CoMove(Local(GetNode()), target, duration, std::max(0.0f, arcHeight), std::move(onCompleted)));
}

// Follows a quadratic curve whose control point lies arcHeight above the middle. The path reaches
// half of that: with 200, the egg passes 100 above the midpoint at s = 0.5. The minimum length
// keeps the division valid for a zero duration.
Routine Egg::CoMove(Vec2 start, Vec2 target, float duration, float arcHeight, Action onCompleted) {
    const float length = std::max(0.01f, duration);
    const Vec2 control = (start + target) * 0.5f + Vec2(0, std::max(0.0f, arcHeight));
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        const float s = Smooth(std::clamp(elapsed / length, 0.0f, 1.0f));
        const Vec2 at = arcHeight < 0 ? start + (target - start) * s
                                      : (1 - s) * (1 - s) * start + 2 * s * (1 - s) * control + s * s * target;
        GetNode().SetLocalPosition(at);
        if (elapsed >= length) break;
    }
    GetNode().SetLocalPosition(target);
    // The handle is cleared before the callback. If the callback starts another move, clearing
    // afterwards would lose that move's handle and it could no longer be stopped.
    moveRoutine = {};
    PlayDropAnimationIfNeeded();
    if (onCompleted) onCompleted();
}

void Egg::MoveToGoalThenDropLocal(Vec2 collectPos, float arcHeight, Action onCompleted) {
    if (!GetNode().IsActiveInTree()) return;
    StopRunningSpawnMove();
    playDropOnNextLanding = false;
    KillTweens(GetNode());
    GetNode().SetScale(1);
    moveRoutine.Stop();
    moveRoutine = StartRoutine(CoGoal(collectPos, arcHeight, std::move(onCompleted)));
}

// The steps add up to about 1.42 seconds: 0.1667 wait, 0.5666 flight, 0.35 shrink and 0.3334 rest.
// The egg ends at scale 0 and stays invisible until something such as Setup or OnDisable sets the
// scale back to 1.
Routine Egg::CoGoal(Vec2 collectPos, float arcHeight, Action onCompleted) {
    PlayMoveToGoalAnimation();
    co_await RealSeconds(0.1667);
    // Read after the wait, so the flight begins where the egg stands now and not where it stood at
    // the call.
    const Vec2 start = Local(GetNode());
    const Vec2 control = (start + collectPos) * 0.5f + Vec2(0, std::max(0.0f, arcHeight));
    constexpr float kFlight = 0.5666f;
    for (float elapsed = 0; elapsed < kFlight;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        const float s = Smooth(std::clamp(elapsed / kFlight, 0.0f, 1.0f));
        GetNode().SetLocalPosition((1 - s) * (1 - s) * start + 2 * s * (1 - s) * control + s * s * collectPos);
    }
    GetNode().SetLocalPosition(collectPos);
    const float startScale = GetNode().Scale().x;
    constexpr float kShrink = 0.35f;
    for (float elapsed = 0; elapsed < kShrink;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        GetNode().SetScale(startScale * (1 - Smooth(std::clamp(elapsed / kShrink, 0.0f, 1.0f))));
    }
    GetNode().SetScale(0);
    co_await RealSeconds(0.3334);
    moveRoutine = {};
    if (onCompleted) onCompleted();
}

void Egg::PlaySpawnMoveToLocal(Vec2 target, float duration, Action onCompleted) {
    StopRunningSpawnMove();
    isPlayingSpawnMove = true;
    spawnMoveRoutine = StartRoutine(CoSpawnMove(target, duration, std::move(onCompleted)));
}

Routine Egg::CoSpawnMove(Vec2 target, float duration, Action onCompleted) {
    const Vec2 start = Local(GetNode());
    const float length = std::max(0.1f, duration);
    for (float elapsed = 0; elapsed < length;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        const float t = EaseInOutQuad(std::clamp(elapsed / length, 0.0f, 1.0f));
        GetNode().SetLocalPosition(start + (target - start) * t);
        // Rolling in: a ball turns as it travels along the ground.
        GetNode().SetRotation(-(target.x - start.x) * t * 0.9f);
    }
    GetNode().SetLocalPosition(target);
    GetNode().SetRotation(0);
    isPlayingSpawnMove = false;
    spawnMoveRoutine = {};
    if (onCompleted) onCompleted();
}

// Leaves the egg where the roll was cut off, still turned; Setup and OnDisable straighten it
// afterwards.
void Egg::StopRunningSpawnMove() {
    spawnMoveRoutine.Stop();
    spawnMoveRoutine = {};
    isPlayingSpawnMove = false;
}

// Ends moves, tweens and the shake without running their completions. The roll's coroutine is not
// stopped here, so a full stop also needs StopRunningSpawnMove.
void Egg::StopRunningTween() {
    KillTweens(GetNode());
    isPlayingSpawnMove = false;
    playDropOnNextLanding = false;
    moveRoutine.Stop();
    moveRoutine = {};
    deniedShakeRoutine.Stop();
    deniedShakeRoutine = {};
    GetNode().SetScale(1);
}

void Egg::PlayDeniedShake(float duration, float strength) {
    playDropOnNextLanding = false;
    deniedShakeRoutine.Stop();
    // Checked after the stop, so an inactive egg loses its old shake but starts no new one.
    if (!GetNode().IsActiveInTree()) return;
    deniedShakeRoutine = StartRoutine(CoShake(std::max(0.04f, duration), std::max(0.5f, strength)));
}

Routine Egg::CoShake(float duration, float strength) {
    const Vec3 base = GetNode().Rotation();
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // The swing fades evenly to nothing. The sine runs through 60 radians, about nine and a
        // half swings, whatever the duration, so a shorter shake is a faster one.
        GetNode().SetRotation(base + Vec3(0, 0, (1 - t) * std::sin(60 * t) * strength));
    }
    GetNode().SetRotation(base);
    deniedShakeRoutine = {};
}

// ---- WallShape

Layout WallShape::Build() {
    const int slots = SlotCount(wallShapeType);
    const float width = static_cast<float>(slots) * kSlotSpacing + 60;
    std::vector<Layout> parts;
    parts.push_back(Picture(fmt::format("egg_craze/wall_{}", slots)).Size(width, 190));
    for (int slot = 0; slot < slots; ++slot) {
        // Centres the row on 0: four slots stand at -1.5, -0.5, 0.5 and 1.5 spacings, three at -1,
        // 0 and 1. Water, brick and egg position are bound in slot order, so the slot number is
        // their index in each list.
        const float x = (static_cast<float>(slot) - static_cast<float>(slots - 1) * 0.5f) * kSlotSpacing;
        parts.push_back(Picture("egg_craze/water").Size(126, 126).At(x, 0).Inactive().Bind(eggWaters));
        parts.push_back(Picture("egg_craze/brick_green").Size(132, 132).At(x, 0).Inactive().Bind(greenBricks));
        parts.push_back(Group().Size(1, 1).At(x, 0).Bind(eggPos));
    }
    return Group(std::move(parts)).Size(width, 190);
}

namespace {

// A slot outside the list is ignored, so the -1 of an unplaced egg changes nothing.
void SetAt(const std::vector<Ref<Node>>& list, int slot, bool active) {
    if (slot < 0 || slot >= static_cast<int>(list.size()) || !list[static_cast<size_t>(slot)]) return;
    list[static_cast<size_t>(slot)]->SetActive(active);
}

}  // namespace

void WallShape::SetWater(int slot, bool active) {
    SetAt(eggWaters, slot, active);
}

void WallShape::SetGreenBrick(int slot, bool active) {
    SetAt(greenBricks, slot, active);
}

void WallShape::HideAllWaters() {
    for (int slot = 0; slot < static_cast<int>(eggWaters.size()); ++slot) SetWater(slot, false);
}

void WallShape::HideAllGreenBricks() {
    for (int slot = 0; slot < static_cast<int>(greenBricks.size()); ++slot) SetGreenBrick(slot, false);
}

// ---- Wall

Layout Wall::Build() {
    std::vector<Layout> shapes;
    // All shapes are built at once and hidden; GetShapeByEggCount later switches between them
    // without building anything.
    for (int type = 0; type < 5; ++type)
        shapes.push_back(Make<WallShape>(static_cast<WallShapeType>(type)).Inactive().Bind(wallShapes));
    return Group(Group(std::move(shapes)).Bind(wallVisual),
                 Picture("egg_craze/arrow").Size(80, 96).At(0, 150).Inactive().Bind(arrowCorrectEggTut),
                 Picture("egg_craze/arrow").Size(80, 96).At(0, 150).Inactive().Bind(arrowIncorrectEggTut))
        .Size(1040, 190);
}

// Also changes what is shown: the chosen shape is switched on and the others off. Counts 4 to 7
// map to types 1 to 4, so 6 eggs give type 3; any other count falls back to Size3. The result is
// empty only if the wall has no shapes.
Ref<WallShape> Wall::GetShapeByEggCount(int eggCount) {
    activeWallShape = {};
    if (wallShapes.empty()) return {};
    const WallShapeType wanted =
        eggCount >= 4 && eggCount <= 7 ? static_cast<WallShapeType>(eggCount - 3) : WallShapeType::Size3;
    for (const Ref<WallShape>& shape : wallShapes) {
        const bool isWanted = shape->wallShapeType == wanted;
        shape->GetNode().SetActive(isWanted);
        if (isWanted) activeWallShape = shape;
    }
    if (!activeWallShape) {
        activeWallShape = wallShapes.front();
        activeWallShape->GetNode().SetActive(true);
    }
    return activeWallShape;
}

// Registering twice has no effect. The order counts: ShowCorrectEggTut points at the egg
// registered first.
void Wall::RegisterRuntimeEgg(Egg& egg) {
    const Ref<Egg> ref = egg;
    if (std::ranges::find(runtimeEggs, ref) == runtimeEggs.end()) runtimeEggs.push_back(ref);
}

void Wall::RemoveRuntimeEgg(Egg& egg) {
    std::erase(runtimeEggs, Ref<Egg>(egg));
}

// Collects from the register and from the wall's direct children, since an egg may be in just one
// of them. Registered A and B with children B and C give A, B, C, each handled once. The separate
// list also keeps the loop below independent of changes that recycling makes to the children.
void Wall::RecycleRuntimeEggs() {
    std::vector<Ref<Egg>> eggs;
    for (const Ref<Egg>& egg : runtimeEggs) {
        if (egg && std::ranges::find(eggs, egg) == eggs.end()) eggs.push_back(egg);
    }
    for (const Ref<Node>& child : GetNode().Children()) {
        const Ref<Egg> egg = child ? child->Get<Egg>() : Ref<Egg>();
        if (egg && std::ranges::find(eggs, egg) == eggs.end()) eggs.push_back(egg);
    }
    for (const Ref<Egg>& egg : eggs) {
        egg->StopRunningTween();
        // One already back in its pool stays there: recycling it again would destroy it.
        if (ObjectPool::IsSpawned(egg->GetNode())) ObjectPool::Recycle(egg->GetNode());
    }
    ResetPooledState();
}

void Wall::ResetPooledState() {
    // Only forgets the eggs. To give them back, call RecycleRuntimeEggs, which gathers them before
    // it comes here.
    runtimeEggs.clear();
    activeWallShape = {};
    id = 0;
    ResetCanvasSorting(*wallVisual);
    ResetCanvasSorting(*arrowCorrectEggTut);
    ResetCanvasSorting(*arrowIncorrectEggTut);
    arrowCorrectEggTut->SetActive(false);
    arrowIncorrectEggTut->SetActive(false);
    for (const Ref<WallShape>& shape : wallShapes) {
        shape->HideAllWaters();
        shape->HideAllGreenBricks();
        ResetGreenBrickSorting(*shape);
        shape->GetNode().SetActive(false);
    }
}

// Needed because ShowCorrectEggTut raises a brick on its own, apart from the wall's visual.
void Wall::ResetGreenBrickSorting(WallShape& shape) {
    for (const Ref<Node>& brick : shape.greenBricks) {
        if (brick) ResetCanvasSorting(*brick);
    }
}

// Raises the whole wall picture with the arrow. The waters must be set beforehand: they are
// searched in slot order, and a first active one at (130, 0) puts the arrow at (130, 150). With
// none active the arrow keeps its old place.
void Wall::ShowIncorrectEggTut(bool show) {
    arrowIncorrectEggTut->SetActive(show);
    arrowIncorrectEggTut->orderOffset = show ? Egg::kTutorialOrder : 0;
    wallVisual->orderOffset = show ? Egg::kTutorialOrder : 0;
    if (activeWallShape && !activeWallShape->eggWaters.empty()) {
        // Point at the first wrong slot.
        for (const Ref<Node>& water : activeWallShape->eggWaters) {
            if (water->IsActiveSelf()) {
                arrowIncorrectEggTut->SetLocalPosition(Vec2(water->LocalPosition()) + Vec2(0, 150));
                break;
            }
        }
    }
}

void Wall::ShowCorrectEggTut(bool show) {
    // A wall may have no egg on it yet: then only the arrow changes.
    if (!runtimeEggs.empty() && runtimeEggs.front()) {
        runtimeEggs.front()->GetNode().orderOffset = show ? Egg::kTutorialOrder : 0;
        // The egg's local position is used as the wall's own, so the egg has to be a direct child
        // of the wall for the arrow to stand above it.
        arrowCorrectEggTut->SetLocalPosition(Vec2(runtimeEggs.front()->GetNode().LocalPosition()) + Vec2(0, 150));
    }
    if (activeWallShape && !activeWallShape->greenBricks.empty())
        activeWallShape->greenBricks.front()->orderOffset = show ? Egg::kTutorialOrder : 0;
    arrowCorrectEggTut->SetActive(show);
    arrowCorrectEggTut->orderOffset = show ? Egg::kTutorialOrder : 0;
}

}  // namespace Kavri
