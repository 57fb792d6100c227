#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFadeSeconds = 0.04f;
constexpr float kGainStep = 1 / (kFadeSeconds * Mixer::kSampleRate);
constexpr float kFullScale = 32768;

/// Leaves ordinary levels alone, and bends a pile-up of sounds smoothly towards full scale.
float Limit(float sample) {
    constexpr float kKnee = 0.75f;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Start(size_t channel, std::shared_ptr<const Wave> wave, float gain, float pitch, bool isLoop) {
    std::promise<std::shared_ptr<const Wave>> ready;
    ready.set_value(std::move(wave));
    Start(channel, ready.get_future().share(), gain, pitch, isLoop);
}

void Mixer::Start(size_t channel, ComingWave wave, float gain, float pitch, bool isLoop) {
    Stop(channel);
    // A loop begins in mid-sound, and may be muted straight after it is started, so it fades in.
    Stream stream{.coming = std::move(wave),
                  .channel = channel,
                  .pitch = pitch,
                  .isLoop = isLoop,
                  .gain = isLoop ? 0 : gain,
                  .targetGain = gain};
    if (stream.HasCome() && stream.isOver) return;
    const std::scoped_lock lock(m_Mutex);
    // Swept up here rather than in Mix, so that the sound card's thread never frees memory.
    std::erase_if(m_Streams, [](const Stream& stream) { return stream.isOver; });
    m_Streams.push_back(std::move(stream));
}

void Mixer::SetGain(size_t channel, float gain) {
    const std::scoped_lock lock(m_Mutex);
    for (Stream& stream : m_Streams) {
        if (stream.channel == channel && !stream.isStopping) stream.targetGain = gain;
    }
}

void Mixer::Stop(size_t channel) {
    const std::scoped_lock lock(m_Mutex);
    for (Stream& stream : m_Streams) {
        if (stream.channel != channel) continue;
        stream.isStopping = true;
        stream.targetGain = 0;
    }
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(m_Mutex);
    for (Stream& stream : m_Streams) stream.AddTo(output);
    std::ranges::transform(output, output.begin(), Limit);
}

bool Mixer::Stream::HasCome() {
    if (wave) return true;
    if (coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // The future keeps its own share of the wave, so letting go of the stream on the game's thread frees it.
    wave = coming.get();
    step = static_cast<double>(pitch) * wave->sampleRate / kSampleRate;
    isOver = wave->samples.empty();
    return true;
}

void Mixer::Stream::AddTo(std::span<float> output) {
    // A sound stopped before it came is never heard.
    if (!wave && isStopping) isOver = true;
    if (isOver || !HasCome()) return;
    const auto length = static_cast<double>(wave->samples.size());
    for (float& sample : output) {
        if (isOver) return;
        gain = std::clamp(targetGain, gain - kGainStep, gain + kGainStep);
        if (gain != 0) sample += gain * Interpolate() / kFullScale;
        position += step;
        if (isLoop && position >= length) position = std::fmod(position, length);
        isOver = position >= length || (isStopping && gain == 0);
    }
}

float Mixer::Stream::SampleAt(ptrdiff_t index) const {
    const ptrdiff_t count = std::ssize(wave->samples);
    if (index >= 0 && index < count) return wave->samples[index];
    return isLoop ? wave->samples[(index + count) % count] : 0;
}

/// A Catmull-Rom curve through four samples; a straight line between two would make the chimes buzz.
float Mixer::Stream::Interpolate() const {
    const auto index = static_cast<ptrdiff_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const float a = SampleAt(index - 1);
    const float b = SampleAt(index);
    const float c = SampleAt(index + 1);
    const float d = SampleAt(index + 2);
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace engine
