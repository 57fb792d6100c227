/*
 * Forwards each getter to the shared configuration, Pool or Controllers at the time of the call
 * and keeps nothing itself. Small helpers for showing nodes and writing durations stand beside
 * them.
 */
#include "core/framework/_BaseBehaviour.h"

#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "core/state/GameConfig.h"
#include "core/state/RemoteValue.h"

namespace Kavri {

HybridConfig& _BaseBehaviour::HybridConfig() {
    return Config().hybridConfig;
}

RemoteValue& _BaseBehaviour::RemoteValue() {
    return Pool::Get<Kavri::RemoteValue>();
}

Ref<SoundController> _BaseBehaviour::soundController() {
    return Pool::Find<SoundController>();
}

Ref<GameController> _BaseBehaviour::GameController() {
    return Controllers::Get<Kavri::GameController>();
}

Ref<SceneController> _BaseBehaviour::Scene() {
    return Controllers::Get<SceneController>();
}

Ref<ABTestFirebaseController> _BaseBehaviour::ABTestFirebaseController() {
    return Controllers::Get<Kavri::ABTestFirebaseController>();
}

void _BaseBehaviour::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void _BaseBehaviour::SetActive(AnyNode target, bool isActive) {
    if (target) target->SetActive(isActive);
}

std::string _BaseBehaviour::ConvertTimeFromSecond(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    // A started minute counts as a whole one: 61 gives 2m, 0 gives 0m, and 3599 gives 60m, not 1h.
    if (seconds < kHour) return fmt::format("{}m", seconds / kMinute + (seconds % kMinute > 0 ? 1 : 0));
    if (seconds % kHour == 0) return fmt::format("{}h", seconds / kHour);
    // One decimal is kept even when it is zero: 5400 gives 1.5h, while 3660 gives 1.0h.
    return fmt::format("{:.1f}h", static_cast<double>(seconds) / kHour);
}

}  // namespace Kavri
