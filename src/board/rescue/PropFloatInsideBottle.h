#pragma once

#include <string>
#include <vector>

#include "core/Kavri.h"

namespace Kavri {

class SkeletonAnimationWorldOT;

/// An animal in a tube. It swims up a fixed path as the liquid rises, and back down as it falls.
class PropFloatInsideBottle : public Component {
public:
    /// `waypoints` are in the tube's space, the lowest first.
    PropFloatInsideBottle(std::string animal, std::vector<Vec2> waypoints)
        : m_Animal(std::move(animal)), waypoints(std::move(waypoints)) {}
    Layout Build();

    void ResetProp();
    void CreatePath();
    void SwitchAnim(const std::string& anim);
    void SetTarget(Ref<Node> t) { target = t; }
    bool CanPlay() const;
    void PlayFoward();
    void PlayBackward();
    bool PlayFowardStopCheck() const;
    bool PlayBackwardtopCheck() const;
    /// Calls for help.
    void InteractWithProp();
    void Finish() { isFinished = true; }
    void ActiveProp(bool isActive) { GetNode().SetActive(isActive); }

    std::string currentAnim;
    /// The liquid's surface.
    Ref<Node> target;
    Ref<Node> prop;
    bool isFinished = false;
    /// How far below the surface it stops.
    float offsetY = 0.1f;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    void OnDisable() override { tweenPath.Kill(); }
    void StopAtSurface();
    void OnWaypointChange(int index);
    float StopHeight() const;

    std::string m_Animal;
    std::vector<Vec2> waypoints;
    Ref<Node> propVisual;
    Ref<Node> helpBubbleTransform;
    Ref<SkeletonAnimationWorldOT> skeleton;
    Vec3 cachePropPos{0};
    float helpBubbleHideDuration = 0;
    Motion tweenPath;
    bool isPlayFoward = true;
};

}  // namespace Kavri
