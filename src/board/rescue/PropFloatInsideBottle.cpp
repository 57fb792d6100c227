/*
 * Moves an animal along a fixed path so that it rests just below a target node's height.
 * CreatePath builds a paused motion through the waypoints, OnUpdate asks on each frame to swim up,
 * and PlayBackward runs the same motion in reverse. While the motion runs, StopAtSurface pauses it
 * at the right height and picks the resting clip. Nothing swims until both SetTarget and
 * CreatePath have been called, and ResetProp drops the motion, so CreatePath must follow it.
 */
#include "board/rescue/PropFloatInsideBottle.h"

#include "board/obstacle/BoardUnits.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

namespace {

constexpr float kPathSeconds = 7;
/// The creature swims up until it is this far below the surface.
constexpr float kOffsetY = 0.1f;
constexpr float kBubbleSeconds = 3;
/// Where the path is so near its start that the creature is still waiting at the bottom.
constexpr float kAtStart = 0.004f;
/// A step this small is straight up or down.
constexpr float kSideways = 0.00001f;
constexpr float kAnimalSize = 92;

// Builds a skeleton with one bone and one picture, and the four clips that SwitchAnim plays by
// name. Each clip ends on the values it starts with, so it loops without a jump. The picture is 92
// wide and 92 * 128 / 136, about 86.6, high.
std::shared_ptr<const SkeletonData> AnimalData(const std::string& animal) {
    auto data = std::make_shared<SkeletonData>();
    data->name = "rescue_" + animal;
    data->AddBone({.name = "body"});
    data->AddSlot({.name = "animal",
                   .parent = "body",
                   .sprite = Sprite("rescue/" + animal),
                   .size = {kAnimalSize, kAnimalSize * 128 / 136}});
    data->AddClip(Clip("idle3")
                      .Keys("body.y", {{0, 0}, {0.9f, 6, Ease::InOutSine}, {1.8f, 0, Ease::InOutSine}})
                      .Keys("body.rotate", {{0, -6}, {0.9f, 6, Ease::InOutSine}, {1.8f, -6, Ease::InOutSine}}));
    data->AddClip(
        Clip("idle")
            .Keys("body.y", {{0, 0}, {0.7f, 8, Ease::InOutSine}, {1.4f, 0, Ease::InOutSine}})
            .Keys("body.scale", {{0, Vec2(1)}, {0.7f, Vec2(1.04f, 0.97f), Ease::InOutSine}, {1.4f, Vec2(1)}}));
    data->AddClip(Clip("swiming")
                      .Keys("body.rotate", {{0, -10}, {0.2f, 10, Ease::InOutSine}, {0.4f, -10, Ease::InOutSine}})
                      .Keys("body.scale", {{0, Vec2(1)}, {0.2f, Vec2(1.06f, 0.95f)}, {0.4f, Vec2(1)}}));
    data->AddClip(Clip("winning")
                      .Keys("body.y", {{0, 0}, {0.25f, 34, Ease::OutQuad}, {0.5f, 0, Ease::InQuad}, {0.8f, 0}})
                      .Keys("body.scale", {{0, Vec2(1)},
                                           {0.05f, Vec2(1.15f, 0.85f)},
                                           {0.25f, Vec2(0.92f, 1.1f)},
                                           {0.5f, Vec2(1.12f, 0.88f)},
                                           {0.65f, Vec2(1)}})
                      .Keys("body.rotate", {{0, 0}, {0.25f, 12}, {0.5f, 0}}));
    return data;
}

}  // namespace

// The bubble is a sibling of Visual, not its child, so turning the animal round does not mirror
// the text. Without waypoints the prop starts at the origin.
Layout PropFloatInsideBottle::Build() {
    const Vec2 start = waypoints.empty() ? Vec2(0) : waypoints.front();
    return Group(Layout("Prop").At(start).Bind(prop).Children(
        Layout("Visual")
            .Bind(propVisual)
            .Children(Layout("Animal")
                          .With<Skeleton>(AnimalData(m_Animal), kWorldPerCanvas)
                          .With<SkeletonAnimationWorldOT>()
                          .Bind(skeleton)),
        Group(kit::Tooltip(kit::Note("Help!", 40)))
            .Named("Help")
            .At(OnBoard(0, 70))
            .Scale(kWorldPerCanvas)
            .OrderOffset(10)
            .Inactive()
            .Bind(helpBubbleTransform)));
}

// The start is stored before any path moves the prop. offsetY is overwritten here, so a value set
// earlier is lost.
void PropFloatInsideBottle::OnCreate() {
    cachePropPos = prop->LocalPosition();
    offsetY = kOffsetY;
}

// Killing the motion makes CanPlay false, so the animal stays at its start until CreatePath is
// called again.
void PropFloatInsideBottle::ResetProp() {
    prop->SetLocalPosition(cachePropPos);
    SwitchAnim("idle3");
    tweenPath.Kill();
    tweenPath = {};
    isFinished = false;
    isPlayFoward = true;
    helpBubbleTransform->SetActive(false);
}

// The waypoints become world points at this moment, so a tube that moves later does not carry the
// path along. The old motion is killed first, or two would move the same prop.
void PropFloatInsideBottle::CreatePath() {
    tweenPath.Kill();
    std::vector<Vec3> points;
    for (const Vec2 point : waypoints) points.emplace_back(GetNode().ToWorld() * point, prop->Position().z);
    tweenPath = Tween(*prop).FollowPath(std::move(points), kPathSeconds, {.curved = true});
    tweenPath.OnWaypoint([this](int index) { OnWaypointChange(index); }).OnUpdate([this] { StopAtSurface(); });
    tweenPath.Pause();
}

// OnUpdate leads here on every frame of an upward swim; without this test the clip would restart
// each time and hold its first pose.
void PropFloatInsideBottle::SwitchAnim(const std::string& anim) {
    if (anim == currentAnim) return;
    currentAnim = anim;
    if (skeleton) skeleton->SetAnimation(anim, true);
}

// The stop checks read the target's position, so the Play methods must ask this first.
bool PropFloatInsideBottle::CanPlay() const {
    return target && tweenPath.IsActive();
}

// Leaves a prop at or above the stop height alone. That lets a backward swim go on although
// OnUpdate calls this on each frame.
void PropFloatInsideBottle::PlayFoward() {
    if (!CanPlay() || PlayFowardStopCheck()) return;
    SwitchAnim(isFinished ? "winning" : "swiming");
    isPlayFoward = true;
    tweenPath.Play();
}

void PropFloatInsideBottle::PlayBackward() {
    if (!CanPlay() || PlayBackwardtopCheck()) return;
    SwitchAnim("swiming");
    isPlayFoward = false;
    tweenPath.Reverse();
}

// With the surface at 2.0 and an offset of 0.1, the prop stops at 1.9.
float PropFloatInsideBottle::StopHeight() const {
    return target->Position().y - offsetY;
}

bool PropFloatInsideBottle::PlayFowardStopCheck() const {
    return prop->Position().y >= StopHeight();
}

bool PropFloatInsideBottle::PlayBackwardtopCheck() const {
    return prop->Position().y <= StopHeight();
}

// Runs on each update of the path. The direction decides the test: at or above the height when
// swimming up, at or below it when swimming back.
void PropFloatInsideBottle::StopAtSurface() {
    if (!target) return;
    const bool isThere = isPlayFoward ? PlayFowardStopCheck() : PlayBackwardtopCheck();
    if (!isThere) return;
    if (isFinished) {
        SwitchAnim("winning");
    } else {
        // How much of the path lies behind the animal. Of 7 s, a share of 0.004 is 0.028 s, below
        // which it counts as waiting at the bottom.
        const float share = tweenPath.Duration() > 0 ? tweenPath.Elapsed() / tweenPath.Duration() : 0;
        SwitchAnim(share <= kAtStart ? "idle3" : "idle");
    }
    tweenPath.Pause();
}

void PropFloatInsideBottle::OnWaypointChange(int index) {
    // The last waypoint has no next one to face.
    if (index + 1 >= std::ssize(waypoints)) return;
    const float step = waypoints[index + 1].x - waypoints[index].x;
    // The creature faces the way it swims; a step straight up keeps its facing.
    if (std::abs(step) <= kSideways) return;
    propVisual->SetScale(Vec3(step > 0 ? 1 : -1, 1, 1));
}

// Another call while the bubble is up starts its 3 s afresh.
void PropFloatInsideBottle::InteractWithProp() {
    if (isFinished) return;
    helpBubbleTransform->SetActive(true);
    helpBubbleHideDuration = kBubbleSeconds;
}

void PropFloatInsideBottle::OnUpdate(float delta) {
    PlayFoward();
    if (helpBubbleTransform->IsActiveSelf()) {
        // Undoes the parent's rotation, so the bubble stays upright when the tube tilts.
        const Vec3 above = helpBubbleTransform->Parent()->WorldRotation();
        helpBubbleTransform->SetRotation(-above);
    }
    helpBubbleHideDuration -= delta;
    if (helpBubbleHideDuration <= 0) helpBubbleTransform->SetActive(false);
}

}  // namespace Kavri
