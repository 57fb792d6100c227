/*
 * Looks up a dig sound and its volume in the event's configuration and hands it to the sound
 * controller; a missing clip list, clip or controller ends in silence instead of an error.
 */
#include "summer_ocean/SummerOceanAudioPlayer.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/state/GameConfig.h"

namespace Kavri {

AudioInfoWithVolume SummerOceanAudioPlayer::GetAudioClip(SummerOceanAudioClipType type) {
    const SummerOceanConfig& config = SummerOceanConfig::Shipped();
    if (!config.audioClips) return {};
    for (const SummerOceanAudioClipData& data : config.audioClips->audioClips) {
        if (data.type == type && data.clip) return {data.clip, data.volume};
    }
    return {};
}

void SummerOceanAudioPlayer::Play(const AudioInfoWithVolume& info) {
    if (!info.clip) return;
    if (const Ref<SoundController> sound = _BaseBehaviour::soundController())
        sound->PlaySound(AudioInfo(info.clip), info.volume);
}

void SummerOceanAudioPlayer::PlayClickButton() {
    // The click comes from the game's shared sound settings, not from the event's list.
    Play({IDataExt::Config().soundConfig->GetSfxButton(), 1});
}

}  // namespace Kavri
