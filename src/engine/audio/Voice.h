#pragma once

#include <cstddef>

#include "engine/audio/AudioClip.h"

namespace engine {

class Audio;

/// Plays one clip at a time. Whether it is playing is worked out from the world's real-time clock and never asked of
/// the sound card, so the game runs the same with or without one.
class Voice {
public:
    Voice(Audio& audio, size_t channel) : m_Audio(audio), m_Channel(channel) {}

    // These three take effect at the next Play.
    AudioClip clip;
    bool isLoop = false;
    float pitch = 1;  ///< The playback rate: 2 is an octave up and half as long.

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    /// A muted voice runs on unheard.
    bool IsMuted() const { return m_IsMuted; }
    void SetMuted(bool isMuted);

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    friend class Audio;

    float Gain() const { return m_IsMuted ? 0 : m_Volume; }
    void SendGain();
    void SendStart();

    Audio& m_Audio;
    size_t m_Channel;
    float m_Volume = 1;
    bool m_IsMuted = false;
    double m_EndTime = 0;
};

}  // namespace engine
