// How amounts and countdowns are shown.
#pragma once

#include <string>

namespace Kavri::CurrencyFormat {

/// "9999", "12.3k", "150k", "2.50m", "1.23b".
std::string FormatMoney(int amount);
/// "0:59", "1h 00m", "1d 01h".
std::string FormatTime(int seconds);

}  // namespace Kavri::CurrencyFormat
