#include "ui/effects/RewardSparkle.h"

#include "engine/particles/Particles.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// Plays its burst each time it comes out of the pool.
class SparkleOnEnable : public engine::Component {
    void OnEnable() override {
        if (const auto burst = GetNode().GetInChildren<engine::Particles>()) burst->Play();
    }
};

}  // namespace

const engine::Template& RewardSparkle() {
    static const engine::Template sparkle{"RewardSparkle",
                                          [] { return Group(kit::SparkleBurst()).With<SparkleOnEnable>(); }};
    return sparkle;
}

}  // namespace Kavri
