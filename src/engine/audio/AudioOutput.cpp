/*
 * Opens the default SDL audio device in the mixer's format and lets SDL pull samples from the
 * mixer through a callback.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include "base/Log.h"
#include "engine/audio/Mixer.h"

namespace engine {

namespace {

/// About 11 ms: short enough for a click to follow its tap.
constexpr Uint16 kBufferSamples = 512;

void FillBuffer(void* mixer, Uint8* buffer, int size) {
    // SDL gives the size in bytes: 2048 bytes make 512 float samples.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), static_cast<size_t>(size) / sizeof(float)});
}

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : m_HasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    // No format changes are allowed, so SDL converts for the card and the callback still gets mono
    // floats.
    if (m_HasSubsystem) m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!IsOpen()) base::LogInfo("No audio device, so the game is silent: {}", SDL_GetError());
    // SDL opens devices paused; this starts the callbacks.
    SetPaused(false);
}

AudioOutput::~AudioOutput() {
    // Closing comes first, as it ends the callbacks into the mixer.
    if (IsOpen()) SDL_CloseAudioDevice(m_Device);
    if (m_HasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool isPaused) {
    if (IsOpen()) SDL_PauseAudioDevice(m_Device, isPaused ? 1 : 0);
}

}  // namespace engine
