/*
 * Passes playback and gain changes to the mixer when there is one, and keeps its own end time so
 * that playing works without it.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr float kLowestPitch = 0.1f;

}  // namespace

void Voice::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    SendGain();
}

void Voice::SetMuted(bool isMuted) {
    m_IsMuted = isMuted;
    SendGain();
}

void Voice::Play() {
    // Done before the length check, so a clip without length still silences the previous one.
    Stop();
    const double length = m_Audio.ClipLength(clip);
    if (length == 0) return;
    pitch = std::max(pitch, kLowestPitch);
    // A 3 second clip at pitch 1.5 ends after 2 seconds; a loop ends only through Stop.
    m_EndTime = isLoop ? std::numeric_limits<double>::infinity() : Time::Real() + length / pitch;
    SendStart();
    if (m_Audio.onPlayed) m_Audio.onPlayed(clip);
}

void Voice::Stop() {
    m_EndTime = 0;
    if (m_Audio.m_Mixer) m_Audio.m_Mixer->Stop(m_Channel);
}

bool Voice::IsPlaying() const {
    return Time::Real() < m_EndTime;
}

void Voice::SendGain() {
    if (m_Audio.m_Mixer) m_Audio.m_Mixer->SetGain(m_Channel, Gain());
}

void Voice::SendStart() {
    if (m_Audio.m_Mixer) m_Audio.m_Mixer->Start(m_Channel, m_Audio.Samples(clip), Gain(), pitch, isLoop);
}

}  // namespace engine
