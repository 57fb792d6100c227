/*
 * Turns whole amounts and second counts into short display strings, and reads the money strings
 * back. FormatMoney picks a unit by size and leaves the digits to Abbreviate; ReadMoney goes the
 * other way by taking the suffix as a multiplier. The time functions split seconds with integer
 * division and remainder on the shared constants, and differ in layout and in how they treat
 * negative input.
 */
#include "core/util/CurrencyFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/util/StringHelper.h"

namespace Kavri::CurrencyFormat {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Shows fewer decimals as the scaled value grows: 12'345 with unit 1e3 is 12.345, which is below
// 100, so one decimal is asked for.
std::string Abbreviate(int amount, float unit, char suffix) {
    const float value = static_cast<float>(amount) / unit;
    if (value < 10) return StringHelper::FormatDecimal(value, 2) + suffix;
    if (value < 100) return StringHelper::FormatDecimal(value, 1) + suffix;
    return StringHelper::FormatDecimal(value) + suffix;
}

}  // namespace

std::string FormatMoney(int amount) {
    if (amount < 10'000) return std::to_string(amount);
    if (amount < 1'000'000) return Abbreviate(amount, 1e3f, 'k');
    if (amount < 1'000'000'000) return Abbreviate(amount, 1e6f, 'm');
    return Abbreviate(amount, 1e9f, 'b');
}

std::optional<int> ReadMoney(std::string_view text) {
    double unit = 1;
    if (!text.empty()) {
        switch (text.back()) {
            case 'k': unit = 1e3; break;
            case 'm': unit = 1e6; break;
            case 'b': unit = 1e9; break;
            default: break;
        }
    }
    // Only a recognised suffix is cut off, so "12.3k" leaves "12.3" with unit 1e3 and becomes
    // 12300.
    if (unit != 1) text.remove_suffix(1);
    // The decimal separator is the device's; FormatMoney writes no other.
    std::string number(text);
    std::ranges::replace(number, ',', '.');
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // from_chars stops at the first character it can't use, so comparing with the end rejects
    // trailing text such as "12x".
    if (number.empty() || error != std::errc() || stop != end) return std::nullopt;
    // Rounding comes before the cast, which would otherwise cut off a product that lands just
    // below the whole number.
    const double amount = std::round(value * unit);
    // "3b" gives 3e9, too large for an int, and has to be refused before the cast.
    if (std::abs(amount) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(amount);
}

std::string FormatTime(int seconds) {
    if (seconds >= kDay) return fmt::format("{}d {:02}h", seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) return fmt::format("{}h {:02}m", seconds / kHour, seconds % kHour / kMinute);
    const int rest = seconds % kMinute;
    return fmt::format("{}:{}{:02}", seconds % kHour / kMinute, rest < 0 ? "-" : "", std::abs(rest));
}

std::string FormatClock(int seconds) {
    seconds = std::max(seconds, 0);
    // Hours are not wrapped at a day: 90'000 seconds gives "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string FormatCountdown(int seconds) {
    seconds = std::max(seconds, 0);
    if (seconds >= kDay) return fmt::format("{}d {:02}h", seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) return fmt::format("{:02}h {:02}m", seconds / kHour, seconds % kHour / kMinute);
    return fmt::format("{:02}m {:02}s", seconds / kMinute, seconds % kMinute);
}

}  // namespace Kavri::CurrencyFormat
