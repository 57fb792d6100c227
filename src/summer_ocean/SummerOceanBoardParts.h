// The pieces of the dig board: a cell of sand, a shape under it, and the table whose slots the shapes fly to.
#pragma once

#include <vector>

#include "core/framework/_BaseBehaviour.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Button.h"
#include "summer_ocean/SummerOceanStages.h"

namespace Kavri {

class SummerOceanController;

enum class SummerOceanGridCellState { Closed, Correct, Shape, Wrong };
enum class SummerOceanGridCellType { None, TopLeft, BottomLeft, TopRight, BottomRight };

/// One cell of sand. The board tells it what it is; it turns the pointer into presses and a dig request.
class SummerOceanGridCellView : public _BaseBehaviour {
public:
    static constexpr float kSize = 190;
    static constexpr float kPressScale = 0.94f;
    static constexpr float kPressSeconds = 0.08f;

    Layout Build();

    void Init(int index, int x, int y, Action click, SummerOceanGridCellType type);
    void SetState(SummerOceanGridCellState state, bool interactable);
    /// The sand bursts and goes.
    void PlayAnimExploreCell();

    int cellIndex = 0;
    int cellX = 0;
    int cellY = 0;
    bool isInteractable = true;
    SummerOceanGridCellState status = SummerOceanGridCellState::Closed;
    SummerOceanGridCellType cellType = SummerOceanGridCellType::None;
    std::vector<Ref<Node>> cellTypeVisuals;
    Ref<Node> visualRoot;
    Ref<Button> button;
    Ref<Particles> exploreFx;
    bool isMouseEntered = false;
    Action onClick;

private:
    void OnCreate() override;
    void ApplyVisual(bool canHide);
    void ScaleSand(float scale);
    void OnPressed();
    void OnLeft();
    void OnReleased();
};

/// A slot of a stage's table, for one kind of shape.
class SummerOceanTarget : public _BaseBehaviour {
public:
    SummerOceanTarget(int shapeId, float size) : id(shapeId), m_Size(size) {}
    Layout Build();

    void ActiveTarget(bool isActiveTarget);

    /// The shape as it lies collected in the slot.
    Ref<Node> target;
    Ref<Particles> fxInteract;
    int id;
    bool isOccupied = false;

private:
    float m_Size;
};

/// The shelf above the board whose slots collect one stage's shapes.
class SummerOceanTable : public _BaseBehaviour {
public:
    static constexpr float kHeight = 190;

    SummerOceanTable(int stage, std::vector<int> slots) : stage(stage), m_Slots(std::move(slots)) {}
    Layout Build();

    void ResetTargets();
    /// The first free slot of that kind, now taken; none when all are.
    Ref<SummerOceanTarget> ReserveAvailableOceanTarget(int shapeId);
    void CompleteOceanTarget(int shapeId);

    int stage;
    std::vector<Ref<SummerOceanTarget>> targets;

private:
    std::vector<int> m_Slots;
};

/// A shape on the board: its picture in the sand, and the copy that flies to the table with its shadow.
class SummerOceanItem : public _BaseBehaviour {
public:
    static constexpr float MoveToTargetDuration = 0.68f;
    static constexpr float LaunchDuration = 0.3f;
    static constexpr float LaunchZOffset = -3;
    static constexpr float LiftAfterLaunchZ = 0.86f;
    static constexpr float TargetPunchDuration = 0.2f;
    static constexpr float ShadowScaleIncreasePerZ = 0.15f;
    static constexpr float ShadowBaseOffsetX = 0.1f;
    static constexpr float ShadowLiftOffsetXPerZ = 0.2f;
    static constexpr float ShadowLiftOffsetYPerZ = 0.15f;
    static constexpr float LaunchScaleMultiplier = 0.92f;
    static constexpr float TargetPunchScale = 0.06f;

    explicit SummerOceanItem(int shapeId) : shapeId(shapeId) {}
    Layout Build();

    void Init(const SummerOceanShapeDefinition& shape, int rotation, bool completed);
    /// Flies the copy to the slot and calls `onComplete` as it has landed; at once when it cannot fly.
    void HandleMoveToTarget(Ref<SummerOceanTarget> slot, Node& flyLayer, Action onComplete);
    void StopFlight();

    int shapeId;
    SummerOceanShapeDefinition shapeDefinition;
    Ref<Node> visual;
    Ref<Node> visualInBoard;
    Ref<Node> shadow;
    bool isMovingToTarget = false;
    bool isCompleted = false;

private:
    void OnDisable() override;
    Routine Fly(Ref<SummerOceanTarget> slot, Ref<Node> flyLayer, Action onComplete);
    /// Swings `target`'s scale by `punch`, `vibrato` times, each swing below its rest softened by `elasticity`.
    static Routine PlayPunchScale(Ref<Node> target, Vec3 punch, float duration, int vibrato, float elasticity);
    void UpdateShadowFollowVisual(float lift);

    Vec3 initialShadowScale{1};
    bool hasInitialShadowScale = false;
    RoutineHandle m_Flight;
    Ref<Node> m_VisualHome;
};

/// The scale of a punch at a moment, as the board's and the track's punches play it.
float PunchAt(float elapsed, float duration, int vibrato, float elasticity);

}  // namespace Kavri
