#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioOutput;
class Voice;

/// A world's sound, reached as PerWorld<Audio>(). Without an output its voices keep time but nothing is mixed, and no
/// samples are loaded. No frame reads a sound file: the clips' lengths are read on a thread of their own, and once
/// there is an output the short clips' samples are read on another; a long one, the music, is read on a thread when it
/// is first played, and is heard once it is in.
class Audio {
public:
    Audio();
    ~Audio();

    /// Starts reading the length of every shipped clip, if that has not begun. Any thread may call it.
    static void ReadAhead();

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

    /// A clip that cannot be read is reported once and is an empty wave.
    const Wave& Header(const AudioClip& clip);
    /// The clip's samples, ready or on their way; kept once read.
    Mixer::ComingWave Samples(const AudioClip& clip);
    void ReadSamplesAhead();

    std::map<std::string, const Wave*> m_Headers;
    std::map<std::string, Mixer::ComingWave> m_Samples;
    std::shared_ptr<std::atomic<bool>> m_IsClosing = std::make_shared<std::atomic<bool>>(false);
    std::future<void> m_ReadingAhead;  // Waited for as the world ends, after it has been told to stop.
    std::vector<std::unique_ptr<Voice>> m_Voices;
    std::unique_ptr<Mixer> m_Mixer;
    std::unique_ptr<AudioOutput> m_Output;  // Reads the mixer from another thread, so it is destroyed first.
};

}  // namespace engine
