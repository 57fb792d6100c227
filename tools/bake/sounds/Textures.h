// Sounds without a note: air, water and debris. Each reads its own options from a recipe's line.
#pragma once

#include "Line.h"
#include "Signal.h"

namespace synth {

/// Noise in a band that sweeps between two frequencies.
Signal Whoosh(Line& line, float length, base::RandomSource& random);

/// Many short pings at random times: bubbles when they rise, splinters or shards when they do not.
Signal Scatter(Line& line, float length, base::RandomSource& random);

/// Water running into a tube. The air left above it shortens, so its note climbs.
Signal Pour(Line& line, float length, base::RandomSource& random);

}  // namespace synth
