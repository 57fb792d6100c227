/*
 * Turns the words of a tune into chords with a start, a length and pitches. `Expand` comes first
 * and leaves plain steps, `Arpeggiate` may then spread each chord over a pattern, and `ReadChords`
 * parses the notes. Until that last step everything stays text, so a misspelt note is reported
 * only there.
 */
#include "Score.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace synth {

namespace {

constexpr std::string_view kRest = ".";
constexpr std::string_view kHold = "-";
constexpr std::string_view kBarLine = "|";

int ParsePitch(const std::string& note) {
    // A letter's place in this string is its distance from C in semitones, and the spaces stand
    // for the black keys.
    constexpr std::string_view kLetters = "C D EF G A B";
    const bool isAltered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if ((note.size() != 2 && !isAltered) || kLetters.find(note[0]) == kLetters.npos || !std::isdigit(note.back())) {
        throw std::runtime_error(fmt::format("'{}' is not a note", note));
    }
    // Octave 4 begins at 60, so `F#4` is 12 * 5 + 5 + 1 = 66.
    const int natural = 12 * (note.back() - '0' + 1) + static_cast<int>(kLetters.find(note[0]));
    if (!isAltered) return natural;
    return note[1] == '#' ? natural + 1 : natural - 1;
}

std::string PickNotes(const Words& notes, const std::string& numbers) {
    Words picked;
    for (const std::string& number : Split(numbers, '+')) {
        // `ParseNumber` keeps the index within the chord. From `C4+E4+G4`, `1+3` picks `C4+G4`.
        picked.push_back(notes[static_cast<size_t>(ParseNumber(number, 1, static_cast<float>(notes.size()))) - 1]);
    }
    return fmt::format("{}", fmt::join(picked, "+"));
}

}  // namespace

Words Expand(const Words& words, const Phrases& phrases) {
    Words expanded;
    for (const std::string& word : words) {
        if (word.starts_with('@')) {
            const auto phrase = phrases.find(word.substr(1));
            if (phrase == phrases.end()) throw std::runtime_error(fmt::format("unknown phrase '{}'", word));
            // The phrase's words are copied without being expanded again, so they must have been
            // expanded when the phrase was stored, as `Recipe` does.
            expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
        } else if (word != kBarLine) {
            expanded.push_back(word);
        }
    }
    return expanded;
}

Words Arpeggiate(const Words& chords, const Words& pattern) {
    Words steps;
    for (const std::string& chord : chords) {
        const Words notes = Split(chord, '+');
        for (const std::string& step : pattern) {
            steps.push_back(step == kRest || step == kHold ? step : PickNotes(notes, step));
        }
    }
    return steps;
}

std::vector<Chord> ReadChords(const Words& words) {
    std::vector<Chord> chords;
    for (int step = 0; const std::string& word : words) {
        if (word == kHold) {
            if (chords.empty()) throw std::runtime_error("there is no note to hold");
            // `C4 - - E4` gives a chord at step 0 that lasts 3 steps, and another at step 3 that
            // lasts 1.
            ++chords.back().length;
        } else if (word != kRest) {
            Chord& chord = chords.emplace_back(Chord{.start = step});
            for (const std::string& note : Split(word, '+')) chord.pitches.push_back(ParsePitch(note));
        }
        ++step;
    }
    return chords;
}

}  // namespace synth
