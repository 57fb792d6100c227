#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Wave.h"

namespace engine {

/// Sums the playing waves into one mono stream. The game's thread drives the channels while the sound card's calls
/// Mix. Changes of gain, stops and restarts are faded over a few milliseconds, so that none of them clicks.
class Mixer {
public:
    static constexpr int kSampleRate = 48000;

    /// A wave that may still be being read.
    using ComingWave = std::shared_future<std::shared_ptr<const Wave>>;

    void Start(size_t channel, std::shared_ptr<const Wave> wave, float gain, float pitch, bool isLoop);
    /// One still being read is heard from its beginning once it is in, unless it has been stopped by then.
    void Start(size_t channel, ComingWave wave, float gain, float pitch, bool isLoop);
    void SetGain(size_t channel, float gain);
    void Stop(size_t channel);

    /// Fills `output` with samples between -1 and 1.
    void Mix(std::span<float> output);

private:
    struct Stream {
        ComingWave coming;
        std::shared_ptr<const Wave> wave;  ///< Null until it has come.
        size_t channel = 0;
        float pitch = 1;
        double step = 1;
        bool isLoop = false;
        float gain = 0;
        float targetGain = 0;
        double position = 0;
        bool isStopping = false;
        bool isOver = false;

        /// Whether the wave is in, taking it if it has just come.
        bool HasCome();
        void AddTo(std::span<float> output);
        float SampleAt(ptrdiff_t index) const;
        float Interpolate() const;
    };

    std::mutex m_Mutex;
    std::vector<Stream> m_Streams;
};

}  // namespace engine
