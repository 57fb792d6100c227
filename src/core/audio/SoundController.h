#pragma once

#include <vector>

#include "core/audio/AudioInfo.h"
#include "core/audio/SoundConfig.h"
#include "core/framework/LifeCycle.h"
#include "core/framework/_BaseBehaviour.h"

namespace engine {
class Voice;
}

namespace Kavri {

/// Plays all music and effects, on a pool of voices that grows to the most ever heard at once. For muting and
/// ducking, whatever loops counts as music and everything else as an effect.
class SoundController : public _BaseBehaviour, public IEventListener, public IEventStart, public IGroup {
public:
    /// Does nothing for an empty clip, so what a SoundConfig getter answers can be passed straight in.
    void PlaySound(const AudioInfo& info, float volume = 1, bool isHaveRandomPitch = false);
    /// Plays on the voice that already holds the clip. It does not look at the player's settings.
    void PlayOne(const AudioClip& clip, bool isLoop, bool isReplay, float volume);
    void StopSound(const AudioInfo& info);
    bool IsHelperSoundPlaying() const;

    /// Music that is already the right one runs on untouched.
    void PlayBGM(bool isMenu);
    void ChangeVolumeBGM(float vol);
    void ChangeAudioVolume(const AudioClip& clip, float vol);
    void SetVolumeBG(float volume);
    void SetMuteAll(bool isMute, bool isBGM);

    const std::vector<Voice*>& Voices() const { return m_ListAudio; }

    void LocateGroup() override;
    bool IsActive() const override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

private:
    Voice& GetSource(const AudioClip& clip, bool isOnlyOne);
    Voice& CreateAudio();
    void Play(Voice& source);
    Routine PlaySoundWithCallback(Voice* source, Action callback);
    void ApplySettings();

    std::vector<Voice*> m_ListAudio;
    AudioClip m_CurrentBGMClip;
};

}  // namespace Kavri
