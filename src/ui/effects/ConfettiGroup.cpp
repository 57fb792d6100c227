/*
 * Plays the celebration effects: one main confetti effect, started and stopped by hand, and a
 * routine that sets off sparkle bursts one by one at points chosen by PickApart. Two small
 * components that remove or spin their node stand beside it.
 */
#include "ui/effects/ConfettiGroup.h"

#include "core/audio/SoundController.h"
#include "core/state/GameConfig.h"
#include "core/util/RandomHelper.h"
#include "engine/particles/Particles.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr int kDraws = 10;
constexpr float kBurstGap = 0.5f;
constexpr int kBursts = 3;

}  // namespace

Vec2 PickApart(Vec2 areaX, Vec2 areaY, float radius, const std::vector<Vec2>& taken) {
    Vec2 point{0};
    for (int draw = 0; draw < kDraws; ++draw) {
        point = {RandomHelper::Range(areaX.x, areaX.y), RandomHelper::Range(areaY.x, areaY.y)};
        // With nothing taken yet the test holds, so the first draw is accepted at once.
        const bool isApart =
            std::ranges::all_of(taken, [&](Vec2 other) { return glm::distance(point, other) >= radius; });
        if (isApart) break;
    }
    // If all ten draws fall too close, the last one is returned anyway, so the spacing is a
    // preference and not a guarantee.
    return point;
}

Layout ConfettiGroup::Build() {
    Layout bursts = Group(Times(kBursts, [](int) { return kit::SparkleBurst(kit::kGold); })).Bind(m_Bursts);
    return Canvas(Layer::Overlay)
        .Children(kit::Overlay(Group(kit::Confetti().Bind(mainVfx).Inactive(), std::move(bursts)).Stretch()));
}

void ConfettiGroup::LocateGroup() {
    Pool::SetByOwnClass(*this);
}

void ConfettiGroup::ShowConfetti() {
    // The effect is built inactive, so its node is switched on before it plays.
    mainVfx->GetNode().SetActive(true);
    mainVfx->Play();
    soundController()->PlaySound(Config().soundConfig->GetFireworks());
}

void ConfettiGroup::StopConfetti() {
    mainVfx->Stop();
    mainVfx->GetNode().SetActive(false);
}

Routine ConfettiGroup::IEShowConfetti() {
    std::vector<Vec2> taken;
    for (const Ref<Node>& child : m_Bursts->Children()) {
        const Ref<Particles> burst = child->Get<Particles>();
        // A child without particles is skipped, using up neither a point nor a pause.
        if (!burst) continue;
        const Vec2 point = PickApart(areaX, areaY, radiusNoOverlap, taken);
        child->SetLocalPosition(Vec3(point, 5));
        burst->Play();
        taken.push_back(point);
        // The pause follows the last burst too, so three bursts take about 1.5 seconds in all.
        co_await Seconds(kBurstGap);
    }
}

void DestroyFx::OnStart() {
    // The delay is read when the component starts; changing timeDestroy afterwards has no effect.
    After(this, timeDestroy, [this] { GetNode().Destroy(); });
}

// Scaling by the frame time keeps the speed even at any frame rate: 90 about z adds 45 degrees
// over half a second.
void AutoRotate::OnUpdate(float delta) {
    Node& node = GetNode();
    // A flat node under unturned parents turns the same in both spaces, which is where the game uses it.
    node.SetRotation(node.Rotation() + rotateVector * delta);
}

}  // namespace Kavri
