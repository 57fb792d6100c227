/*
 * Turns the options of a recipe line into notes ready to be mixed. The constructor takes the
 * settings off the line, and `Note` looks for a finished note by pitch and held length before it
 * calls `Render`. That sums the partials and the strike, then shapes the sum with one envelope.
 * Finished notes are kept, so a setting changed after the first `Note` would not reach them.
 */
#include "Instrument.h"

#include <stdexcept>

namespace synth {

namespace {

constexpr float kLongest = 60;
constexpr int kConcertPitch = 69;
constexpr float kConcertFrequency = 440;

float Interval(float semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace

Instrument::Instrument(Line& line)
    : m_Attack(line.TakeOption("attack", 0.003f, 0.0005f, kLongest)),
      m_Decay(line.TakeOption("decay", 1, 0.005f, kLongest)),
      m_Release(line.TakeOption("release", kLongest, 0.005f, kLongest)),
      m_Bend(line.TakeOption("bend", 0, -36, 36)),
      m_BendTime(line.TakeOption("bendtime", 0.2f, 0.005f, kLongest)),
      m_Strike(line.TakeOption("strike", 0, 0, 10)),
      m_StrikeFrequency(line.TakeOption("strikehz", 2000, 20, kHighestFrequency)),
      m_StrikeDecay(line.TakeOption("strikedecay", 0.03f, 0.001f, kLongest)) {
    for (const std::string& partial : line.TakeList("partials")) {
        const Words parts = Split(partial, ':');
        if (parts.size() != 3) throw std::runtime_error("a partial is written ratio:gain:decay");
        m_Partials.push_back(
            {ParseNumber(parts[0], 0.1f, 40), ParseNumber(parts[1], 0, 10), ParseNumber(parts[2], 0.01f, 1)});
    }
}

const Signal& Instrument::Note(int pitch, float heldSeconds) {
    // A release left at its longest lets the note ring out, so one rendering per pitch serves
    // whatever length is asked for.
    const bool ringsOut = m_Release == kLongest;
    Signal& note = m_Notes[{pitch, ringsOut ? 0 : SampleCount(heldSeconds)}];
    // Looking up a missing key inserts an empty signal, which marks a note not yet rendered.
    if (note.empty())
        note = Render(kConcertFrequency * Interval(static_cast<float>(pitch - kConcertPitch)), heldSeconds);
    return note;
}

Signal Instrument::Render(float frequency, float heldSeconds) const {
    // The note ends at whichever comes first: with a decay of 1 s, held for 0.25 s and released in
    // 0.1 s, it lasts 0.35 s, or 11200 samples.
    Signal note(SampleCount(std::min(m_Decay, heldSeconds + m_Release)));
    for (const Partial& partial : m_Partials) AddPartial(note, partial, frequency);
    if (m_Strike > 0) AddStrike(note);
    for (size_t i = 0; i < note.size(); ++i) {
        const float time = SecondsAt(i);
        // `Swell` clamps its argument, so the release factor stays at 1 until `heldSeconds` has
        // passed.
        note[i] *= Swell(time / m_Attack) * (1 - Swell((time - heldSeconds) / m_Release));
    }
    return note;
}

void Instrument::AddPartial(Signal& note, const Partial& partial, float frequency) const {
    frequency *= partial.ratio;
    if (frequency > kHighestFrequency) return;
    const float life = m_Decay * partial.decayShare;
    const float decay = DecayPerSample(life);
    const float bendDecay = DecayPerSample(m_BendTime);
    // The bend shrinks by 60 dB in each `m_BendTime`, so after two of them a millionth is left and
    // it need not shrink further. A bend of 12 starts at twice the frequency.
    const size_t bendEnd = SampleCount(2 * m_BendTime);
    float bend = Interval(m_Bend) - 1;
    float gain = partial.gain;
    float phase = 0;
    for (size_t i = 0, end = std::min(note.size(), SampleCount(life)); i < end; ++i) {
        note[i] += gain * std::sin(phase);
        phase += kTau * frequency * (1 + bend) / kSampleRate;
        if (phase > kTau) phase -= kTau;
        gain *= decay;
        if (i < bendEnd) bend *= bendDecay;
    }
}

void Instrument::AddStrike(Signal& note) const {
    constexpr float kSharpness = 1.5f;
    // The fixed seed gives each note the same puff of noise, and leaves the recipe's own random
    // sequence untouched.
    base::RandomSource random(1);
    BandPass filter;
    const float decay = DecayPerSample(m_StrikeDecay);
    float gain = m_Strike;
    for (size_t i = 0, end = std::min(note.size(), SampleCount(m_StrikeDecay)); i < end; ++i) {
        note[i] += gain * filter.Filter(WhiteNoise(random), m_StrikeFrequency, kSharpness);
        gain *= decay;
    }
}

}  // namespace synth
