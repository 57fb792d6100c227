#pragma once

#include <map>
#include <utility>

#include "Line.h"
#include "Signal.h"

namespace synth {

/// A struck or held tone: a few sine waves that each die away at their own rate, and a puff of noise for the strike.
class Instrument {
public:
    explicit Instrument(Line& line);

    /// `pitch` counts semitones, with middle C at 60. Music repeats its notes, so each is rendered once and kept.
    const Signal& Note(int pitch, float heldSeconds);

private:
    struct Partial {
        float ratio;
        float gain;
        float decayShare;
    };

    Signal Render(float frequency, float heldSeconds) const;
    void AddPartial(Signal& note, const Partial& partial, float frequency) const;
    void AddStrike(Signal& note) const;

    std::vector<Partial> m_Partials;
    float m_Attack;
    float m_Decay;
    float m_Release;
    float m_Bend;
    float m_BendTime;
    float m_Strike;
    float m_StrikeFrequency;
    float m_StrikeDecay;
    std::map<std::pair<int, size_t>, Signal> m_Notes;
};

}  // namespace synth
