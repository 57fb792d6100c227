/*
 * Takes a command line apart from the left. The remaining text is a view into the caller's string,
 * so that string must outlive the object. It is trimmed at construction and after each word, so
 * the next word starts at its first character and an empty view means that nothing is left.
 */
#include "harness/Arguments.h"

#include <fmt/format.h>

#include <charconv>

namespace drive {

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

std::optional<double> ParseNumber(std::string_view word) {
    // std::from_chars accepts a leading minus but no plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12px" is no number, and neither are "inf" and "nan",
    // which from_chars would accept.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

Arguments::Arguments(std::string_view text) : m_Rest(Trimmed(text)) {}

std::string_view Arguments::NextWord() const {
    // For the last word the search finds no space and gives npos, so substr takes all that is
    // left.
    return m_Rest.substr(0, m_Rest.find_first_of(kSpaces));
}

void Arguments::Require(std::string_view what) const {
    if (IsEmpty()) throw CommandError(fmt::format("Expected {}", what));
}

std::string Arguments::Word(std::string_view what) {
    Require(what);
    const std::string_view word = NextWord();
    m_Rest = Trimmed(m_Rest.substr(word.size()));
    return std::string(word);
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    const auto number = ParseNumber(word);
    if (!number) throw CommandError(fmt::format("Expected {}, not \"{}\"", what, word));
    return *number;
}

base::Vec2 Arguments::Point() {
    const double x = Number("a number for X");
    return {x, Number("a number for Y")};
}

std::string Arguments::Rest(std::string_view what) {
    Require(what);
    // Leaves the view empty, so a following End() passes.
    return std::string(std::exchange(m_Rest, {}));
}

bool Arguments::StartsWithNumber() const {
    return ParseNumber(NextWord()).has_value();
}

void Arguments::End() const {
    if (!IsEmpty()) throw CommandError(fmt::format("Unexpected \"{}\"", m_Rest));
}

}  // namespace drive
