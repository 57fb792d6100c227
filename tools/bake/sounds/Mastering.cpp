/*
 * Finishes a mixed signal and writes it out as a WAV file. The steps change the signal in place
 * and do not call each other, so the caller chooses their order. The reverb sends each sample
 * through three all-pass diffusers and then a ring of eight delay lines that feed one another.
 * Loudness is judged by the loudest short stretch and held back by the highest peak, which also
 * keeps the samples within 16 bits when the file is written.
 */
#include "Mastering.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

class DelayLine {
public:
    explicit DelayLine(size_t length) : m_Samples(length) {}

    size_t Length() const { return m_Samples.size(); }
    // The oldest sample, pushed `Length()` pushes ago. The next `Push` overwrites it, so it has to
    // be read first.
    float Output() const { return m_Samples[m_Position]; }

    void Push(float input) {
        m_Samples[m_Position] = input;
        if (++m_Position == m_Samples.size()) m_Position = 0;
    }

    /// Smears a click in time and leaves its spectrum alone.
    float AllPass(float input) {
        constexpr float kFeedback = 0.6f;
        const float fed = input + kFeedback * Output();
        const float output = Output() - kFeedback * fed;
        Push(fed);
        return output;
    }

private:
    Signal m_Samples;
    size_t m_Position = 0;
};

/// A feedback delay network: every echo is dulled a little and fed back into all the others.
class Room {
public:
    explicit Room(float seconds) {
        for (const size_t length : {809, 1021, 1237, 1453, 1693, 1949, 2203, 2503}) {
            // The feedback makes up for the length, so that all lines die away by 60 dB in the
            // same time. For 0.5 s, the line of 809 samples keeps about 0.71 per pass and the one
            // of 2503 about 0.34.
            m_Echoes.push_back({DelayLine(length), std::pow(DecayPerSample(seconds), static_cast<float>(length))});
        }
    }

    float Reflect(float input) {
        constexpr float kBrightness = 0.55f;
        constexpr float kFloor = 1e-12f;  // Keeps silence clear of denormal numbers, which are slow.
        input += kFloor;
        for (DelayLine& diffuser : m_Diffusers) input = diffuser.AllPass(input);
        float sum = 0;
        for (Echo& echo : m_Echoes) {
            // A one-pole low-pass filter: the level moves 55% of the way to the new echo, which
            // dulls it a little more on each pass.
            echo.level += kBrightness * (echo.line.Output() * echo.feedback - echo.level);
            sum += echo.level;
        }
        const auto count = static_cast<float>(m_Echoes.size());
        float output = 0;
        float sign = 1;
        for (Echo& echo : m_Echoes) {
            // Taking twice the mean from each level mixes the lines without adding or losing
            // energy, so the feedback alone keeps the echo from growing. It needs the sum of all
            // levels, hence the separate loop before it.
            echo.line.Push(input + echo.level - 2 * sum / count);
            output += sign * echo.level;
            sign = -sign;
        }
        return output / std::sqrt(count);
    }

private:
    struct Echo {
        DelayLine line;
        float feedback;
        float level = 0;
    };

    std::array<DelayLine, 3> m_Diffusers{DelayLine(107), DelayLine(277), DelayLine(379)};
    std::vector<Echo> m_Echoes;
};

// Keeps a running sum of squares over the last 3200 samples. A signal shorter than that is still
// divided by the whole window, so a brief sound counts as quieter.
float LoudestLevel(const Signal& signal) {
    const size_t window = SampleCount(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Append(std::string& bytes, size_t value, int size) {
    // Lowest byte first, as WAV files need: 32000 in two bytes becomes 00 7D.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void AddReverb(Signal& signal, float amount, float seconds) {
    Room room(seconds);
    // The added silence still passes through the room, which fills it with the dying echo.
    signal.resize(signal.size() + SampleCount(seconds));
    for (float& sample : signal) sample += amount * room.Reflect(sample);
}

void FoldIntoLoop(Signal& signal, size_t length) {
    // The remainder lets a tail longer than the loop wrap round several times. `length` must not
    // be 0; a signal shorter than it is padded with silence.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void SetLoudness(Signal& signal, float decibels) {
    constexpr float kHighestPeak = 0.8f;
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    // Silence, or an empty signal, would lead to a division by zero below.
    if (peak == 0) throw std::runtime_error("the recipe makes no sound");
    // The smaller gain wins. At -17 dB the target is about 0.141, so a loudest level of 0.05 asks
    // for 2.8, but a peak of 0.4 allows only 2.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / LoudestLevel(signal), kHighestPeak / peak);
    for (float& sample : signal) sample *= gain;
}

void TrimTail(Signal& signal) {
    constexpr float kInaudible = 0.001f;
    while (!signal.empty() && std::abs(signal.back()) < kInaudible) signal.pop_back();
    const size_t fade = std::min(signal.size(), SampleCount(0.02));
    // Counts back from the end, so the very last sample becomes 0 and the cut makes no click.
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WriteWave(const Signal& signal, const std::filesystem::path& path) {
    constexpr size_t kSampleSize = 2;
    constexpr size_t kHeaderAfterSize = 36;
    constexpr size_t kFormatSize = 16;
    constexpr size_t kPcm = 1;
    constexpr size_t kChannels = 1;
    const size_t dataSize = signal.size() * kSampleSize;
    std::string bytes = "RIFF";
    Append(bytes, kHeaderAfterSize + dataSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatSize, 4);
    Append(bytes, kPcm, 2);
    Append(bytes, kChannels, 2);
    Append(bytes, kSampleRate, 4);
    Append(bytes, kSampleRate * kSampleSize, 4);
    Append(bytes, kSampleSize, 2);
    Append(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    Append(bytes, dataSize, 4);
    for (const float sample : signal)
        Append(bytes, static_cast<uint16_t>(std::lround(sample * INT16_MAX)), kSampleSize);

    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that buffering would otherwise hide until the
    // file is closed.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
