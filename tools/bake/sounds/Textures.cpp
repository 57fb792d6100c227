/*
 * Generates sounds that have no written notes: swept noise, showers of short pings, and a liquid
 * filling a tube. Each generator takes its options off the line and draws from the random source
 * it is given, so the same seed and the same lines before it give the same sound. A whoosh is
 * exactly as long as asked, while the pings of the other two may ring on past the end. The pour
 * layers a noisy stream, large glugs and small fizz, all tuned by one `Filling` so that they climb
 * together.
 */
#include "Textures.h"

namespace synth {

namespace {

/// A sine that dies away in `life` seconds, meanwhile climbing by `rise` of its frequency as a bubble's does.
Signal Ping(float frequency, float life, float rise) {
    // The first 3% of the life fades in, which softens the start of the ping.
    constexpr float kAttackShare = 0.03f;
    Signal ping(SampleCount(life));
    const float decay = DecayPerSample(life);
    float gain = 1;
    float phase = 0;
    for (size_t i = 0; i < ping.size(); ++i) {
        const float t = SecondsAt(i) / life;
        ping[i] = gain * Swell(t / kAttackShare) * std::sin(phase);
        // The frequency is added up as phase rather than multiplied by time, so the sine stays
        // unbroken while it climbs. A `rise` of 0.6 ends at 1.6 times the starting frequency.
        phase += kTau * std::min(frequency * (1 + rise * t), kHighestFrequency) / kSampleRate;
        gain *= decay;
    }
    return ping;
}

/// A tube being filled, with its levels as shares of its height.
struct Filling {
    float length;
    float fromLevel;
    float toLevel;
    float emptyFrequency;

    /// A pipe closed at one end sounds higher in proportion as it is shortened. The neck is never filled.
    float Resonance(float time) const {
        constexpr float kFillableShare = 0.64f;
        // A full tube sounds 1 / 0.36, or about 2.8 times, higher than an empty one: 392 Hz climbs
        // to about 1089 Hz. Levels may go up to 1.25, where the divisor is still 0.2; at 1.5625 it
        // would reach zero.
        return emptyFrequency / (1 - kFillableShare * std::lerp(fromLevel, toLevel, std::min(time / length, 1.0f)));
    }

    float Flow(float time) const {
        constexpr float kStart = 0.04f;
        constexpr float kStop = 0.16f;
        // The stream opens within 40 ms and dies down over the last 160 ms.
        return Swell(time / kStart) * Swell((length - time) / kStop);
    }
};

/// The rush of the stream, coloured by the pipe's first and third harmonics.
Signal Stream(const Filling& filling, base::RandomSource& random) {
    constexpr float kSplashFrequency = 2600;
    Signal stream(SampleCount(filling.length));
    // Each band needs a filter of its own, because a filter carries state from one sample to the
    // next. All three are fed the same noise.
    BandPass first, third, splash;
    for (size_t i = 0; i < stream.size(); ++i) {
        const float time = SecondsAt(i);
        const float resonance = filling.Resonance(time);
        const float noise = WhiteNoise(random);
        stream[i] = filling.Flow(time) *
                    (0.11f * first.Filter(noise, resonance, 22) + 0.035f * third.Filter(noise, 3 * resonance, 16) +
                     0.012f * splash.Filter(noise, kSplashFrequency, 1.5f));
    }
    return stream;
}

/// Large, fairly regular bubbles at the pipe's own note.
void AddGlugs(Signal& mix, const Filling& filling, float rate, base::RandomSource& random) {
    constexpr float kLastGlugBeforeEnd = 0.04f;
    // At a rate of 13 the glugs come 54 to 100 ms apart. None starts in the last 40 ms, though one
    // already begun may ring past the end.
    for (float time = 0; time < filling.length - kLastGlugBeforeEnd; time += random.Range(0.7f, 1.3f) / rate) {
        const float frequency = filling.Resonance(time) * random.Range(0.82f, 0.94f);
        const float life = random.Range(0.11f, 0.16f);
        MixInto(mix, Ping(frequency, life, 1.1f), time, random.Range(0.55f, 1.0f));
    }
}

void AddFizz(Signal& mix, const Filling& filling, float rate, base::RandomSource& random) {
    for (float time = 0; time < filling.length; time += random.Range(0.1f, 1.9f) / rate) {
        const float overtone = random.Range(1.3f, 3.8f);
        // Higher bubbles are quieter and shorter: an overtone of 2 halves the gain and lasts 55
        // ms. Following the flow lets the fizz fade out with the stream.
        const float gain = filling.Flow(time) * random.Range(0.1f, 0.5f) / overtone;
        MixInto(mix, Ping(filling.Resonance(time) * overtone, 0.11f / overtone, 0.6f), time, gain);
    }
}

}  // namespace

Signal Whoosh(Line& line, float length, base::RandomSource& random) {
    const float from = line.TakeOption("from", 500, 20, kHighestFrequency);
    // `to` falls back on `from`, so without it the frequency stands still.
    const float to = line.TakeOption("to", from, 20, kHighestFrequency);
    const float q = line.TakeOption("q", 2, 0.3f, 100);
    const float crest = line.TakeOption("crest", 0.4f, 0.001f, 0.999f);
    Signal whoosh(SampleCount(length));
    BandPass filter, softener;
    for (size_t i = 0; i < whoosh.size(); ++i) {
        const float t = SecondsAt(i) / length;
        const float frequency = Glide(from, to, t);
        // A crest of 0.4 rises over the first 40% and falls over the other 60%. The option's
        // limits keep both divisors above zero.
        const float swell = t < crest ? Swell(t / crest) : Swell((1 - t) / (1 - crest));
        // The second, wide filter takes away the hiss that the first lets by, and is scaled back to unit gain.
        const float band = filter.Filter(WhiteNoise(random), frequency, q);
        // `BandPass` divides by the square root of g * q. Here q is 1 and g is close to this
        // product at low frequencies, so multiplying by its root undoes that.
        const float softened = softener.Filter(band, frequency, 1) * std::sqrt(kTau / 2 * frequency / kSampleRate);
        whoosh[i] = 0.5f * swell * swell * softened;
    }
    return whoosh;
}

Signal Scatter(Line& line, float length, base::RandomSource& random) {
    const float from = line.TakeOption("from", 800, 20, kHighestFrequency);
    const float to = line.TakeOption("to", from, 20, kHighestFrequency);
    const float spread = line.TakeOption("spread", 0.5f, 0, 4);
    const float rate = line.TakeOption("rate", 30, 1, 2000);
    const float life = line.TakeOption("life", 0.08f, 0.002f, 5);
    const float rise = line.TakeOption("rise", 0, -0.9f, 10);
    const float fade = line.TakeOption("fade", 0.8f, 0, 1);
    Signal mix;
    // The gaps average 1 / `rate`, so a rate of 30 makes about 30 pings a second, unevenly spaced.
    for (float time = 0; time < length; time += random.Range(0.2f, 1.8f) / rate) {
        const float t = time / length;
        // `spread` is in octaves either way: 0.5 scales the frequency by about 0.71 to 1.41.
        const float frequency = Glide(from, to, t) * std::exp2(random.Range(-spread, spread));
        const float gain = random.Range(0.3f, 1.0f) * (1 - fade * t);
        MixInto(mix, Ping(frequency, life * random.Range(0.6f, 1.4f), rise), time, gain);
    }
    return mix;
}

Signal Pour(Line& line, float length, base::RandomSource& random) {
    const Filling filling{.length = length,
                          .fromLevel = line.TakeOption("from", 0, 0, 1.25f),
                          .toLevel = line.TakeOption("to", 1, 0, 1.25f),
                          .emptyFrequency = line.TakeOption("hz", 392, 100, 2000)};
    // The three layers draw from one random source in turn, so their order is part of the sound,
    // and a different rate of glugs also changes the fizz.
    Signal mix = Stream(filling, random);
    AddGlugs(mix, filling, line.TakeOption("glugs", 13, 1, 100), random);
    AddFizz(mix, filling, line.TakeOption("fizz", 70, 1, 1000), random);
    return mix;
}

}  // namespace synth
