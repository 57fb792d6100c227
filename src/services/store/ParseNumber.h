#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Kavri {

/// The text without the white space around it.
inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// None unless the whole text, but for white space around it, is a decimal number that fits a T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace Kavri
