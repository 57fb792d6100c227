/*
 * Splits a line of a recipe into a command, plain words and options, and hands them out to the
 * code that carries out the command. The `Take` methods remove what they return, so whatever is
 * left when `RequireAllTaken` is called was not understood. Numbers are checked against their
 * range as they are taken.
 */
#include "Line.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace synth {

Line::Line(const std::string& text) {
    std::istringstream stream(text);
    // Only a `#` that begins a word starts a comment, so `F#4` is still a note.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        const size_t equals = word.find('=');
        if (m_Command.empty()) {
            m_Command = word;
        } else if (equals == std::string::npos) {
            m_Words.push_back(word);
        } else {
            // When a key is repeated, the last value wins.
            m_Options[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
}

std::string Line::TakeWord() {
    if (m_Words.empty()) throw std::runtime_error(fmt::format("'{}' needs a value", m_Command));
    std::string word = m_Words.front();
    m_Words.erase(m_Words.begin());
    return word;
}

Words Line::TakeWords() {
    return std::exchange(m_Words, {});
}

float Line::TakeNumber(float min, float max) {
    return ParseNumber(TakeWord(), min, max);
}

float Line::TakeOption(const std::string& key, float fallback, float min, float max) {
    const auto option = m_Options.extract(key);
    return option ? ParseNumber(option.mapped(), min, max) : fallback;
}

Words Line::TakeList(const std::string& key) {
    const auto option = m_Options.extract(key);
    return option ? Split(option.mapped(), ',') : Words();
}

void Line::RequireAllTaken() const {
    if (!m_Words.empty()) throw std::runtime_error(fmt::format("unexpected '{}'", m_Words.front()));
    if (!m_Options.empty()) throw std::runtime_error(fmt::format("unknown option '{}'", m_Options.begin()->first));
}

Words Split(const std::string& text, char separator) {
    Words items;
    std::istringstream stream(text);
    // A separator at the end adds no empty item, so `a,b,` gives two, but `a,,b` gives three with
    // an empty one between. Empty text gives none.
    for (std::string item; std::getline(stream, item, separator);) items.push_back(item);
    return items;
}

float ParseNumber(const std::string& text, float min, float max) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Written this way round, the test also refuses NaN, for which both comparisons are false.
    // Comparing `stop` with `end` refuses trailing characters, as in `3x`.
    const bool isInRange = value >= min && value <= max;
    if (error != std::errc() || stop != end || !isInRange) {
        throw std::runtime_error(fmt::format("'{}' is not a number from {} to {}", text, min, max));
    }
    return value;
}

}  // namespace synth
