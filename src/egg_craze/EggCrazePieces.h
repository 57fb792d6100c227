// The pieces of the egg board: the ball that the player places, and the wall of slots that it is placed on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Routine.h"
#include "ui/screen/ScreenBehaviour.h"

namespace engine {
class Skeleton;
}

namespace Kavri {

/// One tappable ball, with its skin, its clips ("Click", "goal", "Drop", "Wrong") and its own moves. It holds no
/// rules: the board says where it goes, and hears its taps through the callback given at setup.
class Egg : public ScreenBehaviour {
public:
    static constexpr float kSize = 128;
    static constexpr float kDeniedShakeDuration = 0.12f;
    static constexpr float kDeniedShakeStrength = 8;
    /// Above the tutorial's shade.
    static constexpr int kTutorialOrder = 60;
    /// The skins of milestones at an even index (1, 3, 5 ...) and at an odd one.
    static const std::vector<std::string> ball1SkinNames;
    static const std::vector<std::string> ball2SkinNames;

    Layout Build();

    void Setup(int eggIndex, Vec2 spawnLocalPos, Vec2 stopLocalPos, std::function<void(Egg&)> clickCallback);
    void SetSkill(int index);
    /// "Ball1/..." on milestones at an even index, "Ball2/..." on the others.
    static std::string GetSkinName(int index, int milestoneIndex);
    void ResetAnimationState();
    void SetInteractable(bool canInteract) { canInteractLogic = canInteract; }
    bool CanInteract() const { return canInteractLogic; }
    void ActiveTutorial(bool active);
    void ClearTutorialSorting();
    void SetCanvasActiveDuringFlight(bool active, int sortingOrder);
    void RestoreCanvasState();
    void HideVisual();

    int EggIndex() const { return eggIndex; }
    int CurrentSlotIndex() const { return currentSlotIndex; }
    void SetSlotIndex(int slot) { currentSlotIndex = slot; }
    Vec2 StopLocalPosition() const { return stopLocalPosition; }
    void SetStopLocalPosition(Vec2 position) { stopLocalPosition = position; }
    bool IsPlayingSpawnMove() const { return isPlayingSpawnMove; }
    void SetWorldScale(float scale);

    void MoveToLocal(Vec2 target, float duration, Action onCompleted = {});
    void MoveAlongArcToLocal(Vec2 target, float duration, float arcHeight, Action onCompleted = {});
    void MoveToGoalThenDropLocal(Vec2 collectPos, float arcHeight, Action onCompleted = {});
    void PlaySpawnMoveToLocal(Vec2 target, float duration, Action onCompleted = {});
    void StopRunningSpawnMove();
    void StopRunningTween();
    void PlayDeniedShake(float duration = kDeniedShakeDuration, float strength = kDeniedShakeStrength);
    void PlayClickAnimation();
    void PlayMoveToGoalAnimation();
    void PlayDropAnimation();
    void PlayBreakExplore();
    void PlayDropAnimationOnNextLanding() { playDropOnNextLanding = true; }
    void PlayDropAnimationIfNeeded();

    /// Every tap on any egg, for the tutorial.
    static Subject<Egg&>& Clicked();

    Ref<Node> imgVisual;
    Ref<Skeleton> animBall;
    Ref<Button> btnEgg;
    Ref<Node> arrow;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClickEgg();
    void Play(std::string_view clip);
    Routine CoMove(Vec2 start, Vec2 target, float duration, float arcHeight, Action onCompleted);
    Routine CoGoal(Vec2 collectPos, float arcHeight, Action onCompleted);
    Routine CoSpawnMove(Vec2 target, float duration, Action onCompleted);
    Routine CoShake(float duration, float strength);

    std::function<void(Egg&)> onClick;
    RoutineHandle moveRoutine;
    RoutineHandle deniedShakeRoutine;
    RoutineHandle spawnMoveRoutine;
    bool canInteractLogic = true;
    bool hasCachedCanvasState = false;
    int cachedCanvasSortingOrder = 0;
    bool isPlayingSpawnMove = false;
    bool playDropOnNextLanding = false;
    int eggIndex = -1;
    int currentSlotIndex = -1;
    Vec2 stopLocalPosition{0};
};

enum class WallShapeType { Size3, Size4, Size5, Size6, Size7 };

/// The wall for one count of eggs: its slots, and in each a water mark (a wrong egg stood there) and a green brick (a
/// locked one stands there).
class WallShape : public ScreenBehaviour {
public:
    explicit WallShape(WallShapeType type = WallShapeType::Size3) : wallShapeType(type) {}
    static int SlotCount(WallShapeType type) { return static_cast<int>(type) + 3; }
    /// Slots apart, in canvas units.
    static constexpr float kSlotSpacing = 142;

    Layout Build();

    void SetWater(int slot, bool active);
    void SetGreenBrick(int slot, bool active);
    void HideAllWaters();
    void HideAllGreenBricks();
    int Slots() const { return static_cast<int>(eggPos.size()); }

    WallShapeType wallShapeType;
    std::vector<Ref<Node>> eggPos;
    std::vector<Ref<Node>> eggWaters;
    std::vector<Ref<Node>> greenBricks;
};

/// A wall of slots that eggs are placed on: the current one, or one of the history above it.
class Wall : public ScreenBehaviour {
public:
    Layout Build();

    /// Activates the shape for that count (3 for any count outside 4 to 7).
    Ref<WallShape> GetShapeByEggCount(int eggCount);
    Ref<WallShape> ActiveWallShape() const { return activeWallShape; }
    void RegisterRuntimeEgg(Egg& egg);
    void RemoveRuntimeEgg(Egg& egg);
    const std::vector<Ref<Egg>>& RuntimeEggs() const { return runtimeEggs; }
    /// Every egg on it, registered or its child, back to the pool once each.
    void RecycleRuntimeEggs();
    void ResetPooledState();
    void ShowIncorrectEggTut(bool show);
    void ShowCorrectEggTut(bool show);
    /// Drawn in its own order again, not above the tutorial's shade.
    static void ResetCanvasSorting(Node& canvas) { canvas.orderOffset = 0; }
    static void ResetGreenBrickSorting(WallShape& shape);

    std::vector<Ref<WallShape>> wallShapes;
    int id = 0;
    Ref<Node> wallVisual;
    Ref<Node> arrowCorrectEggTut;
    Ref<Node> arrowIncorrectEggTut;

private:
    void OnDisable() override { runtimeEggs.clear(); }

    Ref<WallShape> activeWallShape;
    std::vector<Ref<Egg>> runtimeEggs;
};

}  // namespace Kavri
