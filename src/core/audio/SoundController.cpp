/*
 * Turns game events and sound requests into playing voices, all kept in m_ListAudio. Effects enter
 * through PlaySound, which takes an idle voice, and music through PlayBGM and PlayOne, which look
 * for the voice that holds the clip; both paths end in Play, where jingles part from the rest. The
 * player's settings act twice: when a sound starts, and on existing voices when the settings event
 * arrives.
 */
#include "core/audio/SoundController.h"

#include <algorithm>

#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "core/util/RandomHelper.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/scene/World.h"

namespace Kavri {

namespace {

constexpr float kMusicVolume = 0.7f;
// An absolute volume like kMusicVolume, not a factor: looping voices go from 0.7 to 0.14 and back
// to 0.7, whatever volume they had before.
constexpr float kDuckedMusicVolume = 0.14f;
constexpr float kPitchJitter = 0.1f;

/// Jingles are played over lowered music, and not at all while the music is off.
bool IsJingle(const AudioClip& clip) {
    return clip.name == "logo_win" || clip.name == "fireworks" || clip.name == "level_lose";
}

}  // namespace

void SoundController::LocateGroup() {
    Pool::Set(this);
}

bool SoundController::IsActive() const {
    return GetNode().IsActiveSelf();
}

void SoundController::BehaviourStart() {
    PlayBGM(true);
    EventController::RaiseEvent(EventList::GamePlay::ON_SOUND_SETTING);
}

void SoundController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::GamePlay::ON_SOUND_SETTING) {
        ApplySettings();
    } else if (gameEvent == EventList::GamePlay::NEW_GAME) {
        PlayBGM(false);
    } else if (gameEvent == EventList::GamePlay::GO_MAIN) {
        PlayBGM(true);
    }
}

void SoundController::PlaySound(const AudioInfo& info, float volume, bool isHaveRandomPitch) {
    if (!info.clip) return;
    // A helper's button would otherwise click over the helper's own sound.
    const auto& sounds = Config().soundConfig.record;
    if (sounds && info.clip == sounds->GetSfxButton() && IsHelperSoundPlaying()) return;

    Voice& source = GetSource(info.clip, false);
    // An idle voice still carries the state of its last use, so pitch, clip, loop, volume and mute
    // are all set again. With a jitter of 0.1 the random pitch lies between 0.9 and 1.1.
    source.pitch = isHaveRandomPitch ? RandomHelper::Range(1 - kPitchJitter, 1 + kPitchJitter) : 1;
    source.clip = info.clip;
    source.isLoop = info.isLoop;
    source.SetVolume(volume);
    source.SetMuted(false);
    if (PlayerData().isSound) Play(source);
}

void SoundController::PlayOne(const AudioClip& clip, bool isLoop, bool isReplay, float volume) {
    Voice& source = GetSource(clip, true);
    // A clip left running keeps its present loop flag and volume; the arguments of this call are
    // not applied.
    if (source.IsPlaying() && !isReplay) return;
    source.Stop();
    source.clip = clip;
    source.isLoop = isLoop;
    source.SetVolume(volume);
    Play(source);
}

void SoundController::StopSound(const AudioInfo& info) {
    for (Voice* source : m_ListAudio) {
        if (source->clip == info.clip) source->Stop();
    }
}

bool SoundController::IsHelperSoundPlaying() const {
    const auto& sounds = Config().soundConfig.record;
    return sounds && std::ranges::any_of(m_ListAudio, [&](const Voice* source) {
               return source->IsPlaying() && sounds->IsHelperSound(source->clip);
           });
}

void SoundController::PlayBGM(bool isMenu) {
    const auto& sounds = Config().soundConfig.record;
    const AudioClip clip = sounds ? sounds->GetBGM(isMenu) : AudioClip();
    if (!clip || clip == m_CurrentBGMClip) return;
    for (Voice* source : m_ListAudio) {
        // The loop flag is the only mark of music, so a looping effect is stopped here too.
        if (source->isLoop && source->clip != clip) source->Stop();
    }
    m_CurrentBGMClip = clip;
    PlayOne(clip, true, true, kMusicVolume);
    // Comes after PlayOne, which may have just created the voice that has to be muted. With music
    // off the clip still runs, silently, and switching music on only has to unmute it.
    SetMuteAll(!PlayerData().isMusic, true);
}

void SoundController::ChangeVolumeBGM(float vol) {
    ChangeAudioVolume(m_CurrentBGMClip, vol);
}

void SoundController::ChangeAudioVolume(const AudioClip& clip, float vol) {
    // Changes only the first playing voice with this clip, even if the clip sounds on several.
    const auto found = std::ranges::find_if(
        m_ListAudio, [&](const Voice* source) { return source->clip == clip && source->IsPlaying(); });
    if (found != m_ListAudio.end()) (*found)->SetVolume(vol);
}

void SoundController::SetVolumeBG(float volume) {
    for (Voice* source : m_ListAudio) {
        if (source->isLoop) source->SetVolume(volume);
    }
}

void SoundController::SetMuteAll(bool isMute, bool isBGM) {
    for (Voice* source : m_ListAudio) {
        if (source->isLoop == isBGM) source->SetMuted(isMute);
    }
}

Voice& SoundController::GetSource(const AudioClip& clip, bool isOnlyOne) {
    // Say one voice is playing X and another is idle with Y: asking for X gives the first voice
    // when `isOnlyOne` is true and the second when it is false.
    const auto found = std::ranges::find_if(
        m_ListAudio, [&](const Voice* source) { return isOnlyOne ? source->clip == clip : !source->IsPlaying(); });
    return found != m_ListAudio.end() ? **found : CreateAudio();
}

Voice& SoundController::CreateAudio() {
    return *m_ListAudio.emplace_back(&PerWorld<Audio>().AddVoice());
}

void SoundController::Play(Voice& source) {
    if (!IsJingle(source.clip)) {
        source.Play();
    } else if (PlayerData().isMusic) {
        // Lowers the music before the jingle starts; the callback raises it once the voice no
        // longer plays, whether it ran out or was stopped.
        SetVolumeBG(kDuckedMusicVolume);
        StartRoutine(PlaySoundWithCallback(&source, [this] { SetVolumeBG(kMusicVolume); }));
    }
}

Routine SoundController::PlaySoundWithCallback(Voice* source, Action callback) {
    source->Play();
    co_await Until([source] { return !source->IsPlaying(); });
    if (callback) callback();
}

void SoundController::ApplySettings() {
    SetMuteAll(!PlayerData().isSound, false);
    SetMuteAll(!PlayerData().isMusic, true);
}

}  // namespace Kavri
