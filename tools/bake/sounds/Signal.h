// Samples, and the few small tools that every generator uses on them.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/RandomSource.h"

namespace synth {

using Signal = std::vector<float>;

constexpr int kSampleRate = 32000;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
/// Anything higher would fold back as a false tone.
constexpr float kHighestFrequency = 0.45f * kSampleRate;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

inline float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

/// The factor per sample that dies away by 60 dB in `seconds`.
inline float DecayPerSample(float seconds) {
    return std::pow(0.001f, 1 / (seconds * kSampleRate));
}

/// Rises smoothly from 0 to 1 as `t` does.
inline float Swell(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Moves between two frequencies evenly in pitch.
inline float Glide(float from, float to, float t) {
    return from * std::pow(to / from, t);
}

inline float WhiteNoise(base::RandomSource& random) {
    return random.Range(-1.0f, 1.0f);
}

/// Adds `part` to `mix` from `start` seconds on, lengthening the mix as needed.
inline void MixInto(Signal& mix, const Signal& part, double start, float gain) {
    const size_t offset = SampleCount(start);
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size());
    for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

/// A state-variable band-pass filter, which stays stable while it is swept.
class BandPass {
public:
    /// White noise comes out about equally loud whatever the frequency and `q`.
    float Filter(float input, float frequency, float q) {
        const float g = std::tan(kTau / 2 * std::min(frequency, kHighestFrequency) / kSampleRate);
        const float band = (m_Band + g * (input - m_Low)) / (1 + g * (g + 1 / q));
        m_Low += 2 * g * band;
        m_Band = 2 * band - m_Band;
        return band / std::sqrt(g * q);
    }

private:
    float m_Band = 0;
    float m_Low = 0;
};

}  // namespace synth
