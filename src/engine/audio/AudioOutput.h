#pragma once

#include <cstdint>

namespace engine {

class Mixer;

/// The sound card, fed by a mixer for as long as this exists.
class AudioOutput {
public:
    explicit AudioOutput(Mixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return m_Device != 0; }
    void SetPaused(bool isPaused);

private:
    bool m_HasSubsystem = false;
    uint32_t m_Device = 0;
};

}  // namespace engine
