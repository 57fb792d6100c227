// How amounts and countdowns are shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kavri::CurrencyFormat {

/// "9999", "12.3k", "150k", "2.50m", "1.23b".
std::string FormatMoney(int amount);
/// The amount that a text of FormatMoney stands for, to the precision that it shows; none for any other text.
std::optional<int> ReadMoney(std::string_view text);
/// "0:59", "1h 00m", "1d 01h".
std::string FormatTime(int seconds);
/// "05:07:09": hours, minutes and seconds, two digits each; "00:00:00" for none or less.
std::string FormatClock(int seconds);
/// "3d 04h" from a day, "05h 07m" from an hour, else "07m 09s"; the features' countdown labels.
std::string FormatCountdown(int seconds);

}  // namespace Kavri::CurrencyFormat
