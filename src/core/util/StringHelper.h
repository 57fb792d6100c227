// Cutting and measuring text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavri::StringHelper {

/// What lies between the first `start` and the next `end`, or "" without them. An empty `end` is the end of the text.
std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end,
                             bool includeStartEndString = false);
/// Removes the first such stretch with its markers. Markers with nothing between them stay.
std::string RemoveBetweenString(std::string_view text, std::string_view start, std::string_view end);
std::string RemoveBetweenParenthesis(std::string_view text);
/// The longest ending that fits, cut between UTF-8 characters.
std::string TrimStringToMaxBytes(std::string_view text, int maxBytes);
/// "1023 B", "1.0 KB", "1.0 MB".
std::string GetFileSizeStr(int64_t byteCount);
std::string GetNumber(int number);
/// With the device's decimal separator. Without `decimals`, up to seven significant digits.
std::string FormatDecimal(float value, std::optional<int> decimals = {});

}  // namespace Kavri::StringHelper
