// Written music: named phrases, and the notes that a row of words stands for.
#pragma once

#include "Line.h"

namespace synth {

/// Notes that begin together. Times count steps.
struct Chord {
    int start = 0;
    int length = 1;
    std::vector<int> pitches;
};

using Phrases = std::map<std::string, Words>;

/// Puts each `@phrase` in its place and drops the bar lines.
Words Expand(const Words& words, const Phrases& phrases);

/// Plays `pattern` once over each chord; its numbers pick the chord's notes, counting from 1.
Words Arpeggiate(const Words& chords, const Words& pattern);

/// Each word is a step: a note such as `F#4`, several joined by `+`, a rest `.`, or `-` to hold the last.
std::vector<Chord> ReadChords(const Words& words);

}  // namespace synth
