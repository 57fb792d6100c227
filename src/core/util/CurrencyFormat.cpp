#include "core/util/CurrencyFormat.h"

#include <fmt/format.h>

#include "core/util/StringHelper.h"

namespace Kavri::CurrencyFormat {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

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

std::string FormatTime(int seconds) {
    if (seconds >= kDay) return fmt::format("{}d {:02}h", seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) return fmt::format("{}h {:02}m", seconds / kHour, seconds % kHour / kMinute);
    const int rest = seconds % kMinute;
    return fmt::format("{}:{}{:02}", seconds % kHour / kMinute, rest < 0 ? "-" : "", std::abs(rest));
}

}  // namespace Kavri::CurrencyFormat
