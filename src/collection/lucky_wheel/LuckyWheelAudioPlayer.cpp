/*
 * Plays the wheel's spin sounds through the shared sound controller, and stays silent when the
 * clips, the clip itself or that controller is missing.
 */
#include "collection/lucky_wheel/LuckyWheelAudioPlayer.h"

#include "collection/lucky_wheel/LuckyWheelController.h"
#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/state/ConfigFile.h"

namespace Kavri {

namespace {

// The live controller's configuration comes first; the authored file serves when there is no
// controller.
const std::optional<LuckyWheelAudioClips>& Clips() {
    if (const Ref<LuckyWheelController> controller = Controllers::Get<LuckyWheelController>())
        return controller->WheelConfig().audioClips;
    return Authored<LuckyWheelConfig>(LuckyWheelConfig::kFile).audioClips;
}

void Play(const engine::AudioClip& clip) {
    if (!clip) return;
    if (const Ref<SoundController> sound = _BaseBehaviour::soundController()) sound->PlaySound(AudioInfo(clip), 1);
}

}  // namespace

void LuckyWheelAudioPlayer::PlaySpinning() {
    if (Clips()) Play(Clips()->spinning);
}

void LuckyWheelAudioPlayer::PlaySpinEnd() {
    if (Clips()) Play(Clips()->spinEnd);
}

}  // namespace Kavri
