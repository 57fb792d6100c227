#pragma once

#include "core/Kavri.h"

namespace engine {
class Particles;
}

namespace Kavri {

/// The confetti of the win and reward screens, found in Pool.
class ConfettiGroup : public _BaseBehaviour, public IGroup {
public:
    Layout Build();
    void LocateGroup() override;

    void ShowConfetti();
    void StopConfetti();
    /// Bursts at spread-out points, one child after another.
    Routine IEShowConfetti();

    Vec2 areaX{-400, 400};
    Vec2 areaY{-200, 600};
    float radiusNoOverlap = 250;
    Ref<Particles> mainVfx;

private:
    /// The bursts that the routine places one by one.
    Ref<Node> m_Bursts;
};

/// Picks a point in the areas at least `radius` from every earlier one, in at most ten draws.
Vec2 PickApart(Vec2 areaX, Vec2 areaY, float radius, const std::vector<Vec2>& taken);

/// Removes its node after a time.
class DestroyFx : public Component {
public:
    explicit DestroyFx(float timeDestroy = 1) : timeDestroy(timeDestroy) {}
    float timeDestroy;

private:
    void OnStart() override;
};

/// Spins its node steadily.
class AutoRotate : public Component {
public:
    enum class spaceEnum { Local, World };
    explicit AutoRotate(Vec3 rotateVector = Vec3(0), spaceEnum rotateSpace = spaceEnum::Local)
        : rotateVector(rotateVector), rotateSpace(rotateSpace) {}

    /// Degrees a second about x, y and z.
    Vec3 rotateVector;
    spaceEnum rotateSpace;

private:
    void OnUpdate(float delta) override;
};

}  // namespace Kavri
