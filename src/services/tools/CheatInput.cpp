/*
 * Reads the text fields of cheat entries as checked values. Each reader takes the raw text, parses
 * it and tests its range; on failure it logs through Refuse and returns none, so a caller must
 * test the result before it changes anything.
 */
#include "services/tools/CheatInput.h"

#include "base/Log.h"
#include "services/store/ParseNumber.h"

namespace Kavri::CheatInput {

namespace {

// Both limits are allowed values. `kind` completes the message, as in "\"abc\" is not a whole
// number".
template <class T>
std::optional<T> Bounded(const Entry& entry, std::string_view text, T least, T most, std::string_view kind) {
    const std::optional<T> value = ParseNumber<T>(text);
    if (!value) {
        Refuse(entry, fmt::format("\"{}\" is not {}", text, kind));
        return std::nullopt;
    }
    if (*value < least || *value > most) {
        Refuse(entry, fmt::format("{} is out of range, {} to {}", *value, least, most));
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string Text(const Entry& entry, size_t field) {
    // A field index past the end reads as empty text rather than out of bounds.
    return field < entry.inputParams.size() ? entry.inputParams[field].Text() : std::string();
}

void Refuse(const Entry& entry, std::string_view why) {
    base::LogWarning("{}: {}; nothing changed", entry.buttonText, why);
}

std::optional<int> Int(const Entry& entry, int least, int most, size_t field) {
    return Bounded<int>(entry, Text(entry, field), least, most, "a whole number");
}

std::optional<int64_t> Long(const Entry& entry, int64_t least, int64_t most, size_t field) {
    return Bounded<int64_t>(entry, Text(entry, field), least, most, "a whole number");
}

std::optional<double> Number(const Entry& entry, double least, double most, size_t field) {
    const std::optional<double> value = Bounded<double>(entry, Text(entry, field), least, most, "a number");
    // A NaN passes no comparison above.
    if (value && !std::isfinite(*value)) {
        Refuse(entry, "not a finite number");
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<std::string>> Split(const Entry& entry, char separator, size_t least, size_t most) {
    const std::string text = Text(entry);
    std::vector<std::string> parts;
    // Empty parts are kept: "5,,7" gives "5", "" and "7", a trailing separator adds an empty part,
    // and empty text gives one empty part.
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.size() < least || parts.size() > most) {
        Refuse(entry, least == most
                          ? fmt::format("\"{}\" does not split at '{}' into {} parts", text, separator, least)
                          : fmt::format("\"{}\" does not split at '{}' into {} or more parts", text, separator, least));
        return std::nullopt;
    }
    return parts;
}

// `fewest` and `most` limit the number of parts, `least` and `greatest` the value of each. With 2
// to 3 parts from 0 to 9, "4,12" splits well but is refused for the 12.
std::optional<std::vector<int>> Ints(const Entry& entry, char separator, size_t fewest, size_t most, int least,
                                     int greatest) {
    const auto parts = Split(entry, separator, fewest, most);
    if (!parts) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& part : *parts) {
        const auto number = Bounded<int>(entry, part, least, greatest, "a whole number");
        // One bad part discards the whole list, and the parts after it are not read.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

Panel::Entry AddField(Panel& panel, std::string text, base::Json initial, Panel::Callback onClick) {
    // The inner braces make a list of one field, which is field 0, the default of the readers
    // above.
    return panel.AddCheatCodeButtonWithInput(std::move(text), std::move(onClick),
                                             {{.label = "", .value = std::move(initial)}});
}

}  // namespace Kavri::CheatInput
