/*
 * Cuts marked stretches out of text, trims text to a byte budget and turns sizes and numbers into
 * display strings. Both marker functions take their offsets from one shared search, so they agree
 * on which stretch is meant, but they treat an empty stretch and an empty end marker differently.
 * Results are new strings and the inputs stay as they were. The one piece of outside state is the
 * device's decimal separator, read whenever a decimal is formatted.
 */
#include "core/util/StringHelper.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Device.h"

namespace Kavri::StringHelper {
namespace {

/// Where the inside of a marked stretch begins and ends.
struct Inside {
    size_t begin;
    size_t end;
};

std::optional<Inside> FindInside(std::string_view text, std::string_view start, std::string_view end) {
    const size_t opening = text.find(start);
    if (opening == std::string_view::npos) return std::nullopt;
    const size_t begin = opening + start.size();
    // The search starts behind the opening marker, so both markers may be the same text: in
    // "a|b|c" the first bar opens and the second closes.
    const size_t closing = end.empty() ? text.size() : text.find(end, begin);
    if (closing == std::string_view::npos) return std::nullopt;
    return Inside{begin, closing};
}

// UTF-8 gives every byte after a character's first the form 10xxxxxx, which the two top bits
// reveal.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end,
                             bool includeStartEndString) {
    const auto inside = FindInside(text, start, end);
    if (!inside) return {};
    const std::string_view between = text.substr(inside->begin, inside->end - inside->begin);
    return includeStartEndString ? fmt::format("{}{}{}", start, between, end) : std::string(between);
}

std::string RemoveBetweenString(std::string_view text, std::string_view start, std::string_view end) {
    const auto inside = FindInside(text, start, end);
    // An empty `end` leaves the text whole here, although GetBetweenString reads it as the end of
    // the text.
    if (!inside || end.empty() || inside->begin == inside->end) return std::string(text);
    return fmt::format("{}{}", text.substr(0, inside->begin - start.size()), text.substr(inside->end + end.size()));
}

std::string RemoveBetweenParenthesis(std::string_view text) {
    return RemoveBetweenString(text, "(", ")");
}

std::string TrimStringToMaxBytes(std::string_view text, int maxBytes) {
    // A negative limit counts as 0. With 10 bytes and a limit of 4 the cut starts at 6, then moves
    // right past continuation bytes, so the result can be shorter than the limit.
    size_t start = text.size() - std::min<size_t>(text.size(), std::max(maxBytes, 0));
    while (start < text.size() && ContinuesCharacter(text[start])) ++start;
    return std::string(text.substr(start));
}

std::string GetFileSizeStr(int64_t byteCount) {
    constexpr int64_t kKilo = 1024;
    if (byteCount < kKilo) return fmt::format("{} B", byteCount);
    const float kilobytes = static_cast<float>(byteCount) / kKilo;
    // 1536 bytes give "1.5 KB". MB is the largest unit, so 2 GB reads "2048.0 MB".
    return byteCount < kKilo * kKilo ? FormatDecimal(kilobytes, 1) + " KB"
                                     : FormatDecimal(kilobytes / kKilo, 1) + " MB";
}

std::string GetNumber(int number) {
    return std::to_string(number);
}

std::string FormatDecimal(float value, std::optional<int> decimals) {
    std::string text = decimals ? fmt::format("{:.{}f}", value, *decimals) : fmt::format("{:.7g}", value);
    // Until there is a device the point stays, so numbers can be formatted before one is set up.
    if (platform::HasDevice()) std::ranges::replace(text, '.', platform::TheDevice().info.decimalSeparator);
    return text;
}

}  // namespace Kavri::StringHelper
