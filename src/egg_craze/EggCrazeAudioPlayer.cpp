/*
 * Plays the event's sounds from the clips named in its authored config, each through the shared
 * sound controller.
 */
#include "egg_craze/EggCrazeAudioPlayer.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/state/ConfigFile.h"
#include "egg_craze/EggCrazeConfig.h"

namespace Kavri {

namespace {

const std::optional<EggCrazeAudioClips>& Clips() {
    return Authored<EggCrazeConfig>(EggCrazeConfig::kFile).audioClips;
}

}  // namespace

// An unset clip or an absent sound controller means silence, so callers need no check of their
// own.
void EggCrazeAudioPlayer::Play(const engine::AudioClip& clip) {
    if (!clip) return;
    if (const Ref<SoundController> sound = _BaseBehaviour::soundController()) sound->PlaySound(AudioInfo(clip), 1);
}

void EggCrazeAudioPlayer::PlayClickBall() {
    // The whole clip set is optional, so it is tested before a clip is read from it; without one
    // the call does nothing.
    if (Clips()) Play(Clips()->clickBall);
}

void EggCrazeAudioPlayer::PlayTrueAnswer() {
    if (Clips()) Play(Clips()->trueAnswer);
}

void EggCrazeAudioPlayer::PlayGoal() {
    if (Clips()) Play(Clips()->goal);
}

void EggCrazeAudioPlayer::PlayWrongBall() {
    if (Clips()) Play(Clips()->wrongBall);
}

}  // namespace Kavri
