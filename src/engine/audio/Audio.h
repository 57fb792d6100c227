#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioOutput;
class Mixer;
class Voice;
struct Wave;

/// A world's sound, reached as PerWorld<Audio>(). Without an output its voices keep time but nothing is mixed, and no
/// samples are loaded.
class Audio {
public:
    Audio();
    ~Audio();

    /// Starts sending to the sound card. Where there is none, the game stays silent.
    void OpenOutput();
    /// Holds all sound while the game is in the background.
    void SetOutputPaused(bool isPaused);

    /// A new voice, which lasts as long as the world.
    Voice& AddVoice();

    /// In seconds; 0 for a clip that cannot be read.
    double ClipLength(const AudioClip& clip);

    /// Hears of each clip that a voice starts.
    std::function<void(const AudioClip&)> onPlayed;

private:
    friend class Voice;

    /// Read on first use, and kept. A clip that cannot be read is reported once and is an empty wave.
    const std::shared_ptr<const Wave>& Load(const AudioClip& clip);

    std::map<std::string, std::shared_ptr<const Wave>> m_Waves;
    std::vector<std::unique_ptr<Voice>> m_Voices;
    std::unique_ptr<Mixer> m_Mixer;
    std::unique_ptr<AudioOutput> m_Output;  // Reads the mixer from another thread, so it is destroyed first.
};

}  // namespace engine
