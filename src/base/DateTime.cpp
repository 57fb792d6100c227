/*
 * Turns counts of ticks into calendar dates and text, and back. Tick 0 is midnight on 1 January of
 * the year 1, and std::chrono does the calendar work once the days are shifted to count from 1970.
 * The two parsers and AddMonths build their results through Of, which checks nothing, so they make
 * sure of the fields first. ToString and Format hold a time within the years 1 to 9999, so that
 * what WriteJson writes can be read by ReadJson.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysToUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysToUnixEpoch * TimeSpan::kTicksPerDay;

chrono::year_month_day CivilDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CivilDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.ticks / TimeSpan::kTicksPerDay - kDaysToUnixEpoch));
}

/// Reads the digits after a decimal point as ticks.
int64_t FractionTicks(std::string_view digits) {
    int64_t ticks = 0;
    int64_t worth = TimeSpan::kTicksPerSecond;
    // Stops at the first character that is not a digit, so a suffix after the fraction is left
    // out.
    for (const char digit : digits.substr(0, digits.find_first_not_of("0123456789"))) {
        // For "5" the worth falls to 1,000,000 and the result is 5,000,000 ticks, half a second.
        // From the eighth digit on the worth is 0, so finer digits are cut off and not rounded.
        worth /= 10;
        ticks += (digit - '0') * worth;
    }
    return ticks;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Ten thousand years either way: far enough for any date, and a sum of two still fits.
    constexpr double kLongest = 3.2e11;
    const double bounded = std::clamp(seconds, -kLongest, kLongest);
    // Whole seconds and the rest are scaled apart, because a present-day Unix time multiplied by
    // ten million is beyond what a double holds exactly. For -1.5 the parts are -1 and -0.5, which
    // add up to -15,000,000 ticks.
    const double whole = std::trunc(bounded);
    return {std::llround(whole) * kTicksPerSecond + std::llround((bounded - whole) * kTicksPerSecond)};
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = chrono::sys_days(CivilDate(year, month, day)).time_since_epoch().count();
    // The 64-bit days keep the whole chain in 64 bits; seconds since 1970 would outgrow an int in
    // 2038.
    return {kUnixEpochTicks + (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{kUnixEpochTicks}.AddSeconds(seconds);
}

namespace {

/// Reads up to `most` digits, at least `least`.
std::optional<int> ReadDigits(std::string_view text, size_t& at, size_t least, size_t most) {
    size_t count = 0;
    int value = 0;
    while (at + count < text.size() && count < most && text[at + count] >= '0' && text[at + count] <= '9') {
        value = value * 10 + (text[at + count] - '0');
        ++count;
    }
    // On failure the position stays where it was.
    if (count < least) return std::nullopt;
    at += count;
    return value;
}

}  // namespace

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    struct Token {
        std::string_view name;
        int* field;
        size_t least;
        size_t most;
    };
    // The first match wins, so a longer name must stand before its own beginning: with "d" ahead
    // of "dd", a two-digit day would be read as two separate days.
    const Token tokens[] = {{"yyyy", &year, 4, 4}, {"dd", &day, 2, 2},    {"d", &day, 1, 2},
                            {"MM", &month, 2, 2},  {"M", &month, 1, 2},   {"HH", &hour, 2, 2},
                            {"H", &hour, 1, 2},    {"mm", &minute, 2, 2}, {"ss", &second, 2, 2}};
    size_t at = 0;
    for (size_t p = 0; p < pattern.size();) {
        const Token* token = nullptr;
        for (const Token& candidate : tokens) {
            if (pattern.substr(p, candidate.name.size()) == candidate.name) {
                token = &candidate;
                break;
            }
        }
        if (!token) {
            if (at >= text.size() || text[at] != pattern[p]) return std::nullopt;
            ++at, ++p;
            continue;
        }
        // One-letter tokens take a second digit when there is one: "d/M/yyyy" reads "5/12/2026" as
        // day 5, month 12.
        const std::optional<int> value = ReadDigits(text, at, token->least, token->most);
        if (!value) return std::nullopt;
        *token->field = *value;
        p += token->name.size();
    }
    if (at != text.size()) return std::nullopt;
    // The month is tested before DaysInMonth needs it. A field that the pattern lacks is still 0,
    // so a pattern without a day, month or year is refused, while one without a clock gives
    // midnight.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    return Of(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // Each %n notes how far the reading came and does not add to the count of fields. "2026-12-26"
    // gives 3 fields and length 10; with a time it gives 6 and 19.
    const int fields = std::sscanf(terminated.c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n", &year, &month, &day,
                                   &length, &hour, &minute, &second, &length);
    const std::string_view rest = text.substr(static_cast<size_t>(length));
    // A date alone must end the text, so "2026-12-26T" is refused, as is a time that breaks off.
    const bool isWhole = fields == 6 || (fields == 3 && rest.empty());
    // The lower bound matters because %2d also takes a sign, as in "-1".
    const auto isBelow = [](int value, int limit) { return value >= 0 && value < limit; };
    if (!isWhole || year < 1 || !CivilDate(year, month, day).ok()) return std::nullopt;
    if (!isBelow(hour, 24) || !isBelow(minute, 60) || !isBelow(second, 60)) return std::nullopt;
    const TimeSpan fraction{rest.starts_with('.') ? FractionTicks(rest.substr(1)) : 0};
    return Of(year, month, day, hour, minute, second) + fraction;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - Of(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const {
    // The encoding runs from 0 for Sunday to 6 for Saturday, and Weekday's values have to match
    // it.
    return static_cast<Weekday>(chrono::weekday(CivilDate(*this)).c_encoding());
}

int64_t DateTime::ToUnixSeconds() const {
    return (ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted in one number from the year 0. Three months after 30 November 2026 is
    // index 24325, thus February 2027, where the day is cut to 28.
    const int index = Year() * 12 + Month() - 1 + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return Of(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (const int64_t fraction = Readable().ticks % TimeSpan::kTicksPerSecond; fraction > 0) {
        text += fmt::format(".{:07}", fraction);
        // The fraction is above 0, so a digit other than 0 remains after the point: ".5000000"
        // becomes ".5".
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

std::string DateTime::Format(std::string_view pattern) const {
    // A time before the year 1 would show the year 0 and a negative hour, one after 9999 a year that no reader takes.
    if (const DateTime readable = Readable(); readable != *this) return readable.Format(pattern);
    constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
    const std::string_view month = kMonths.at(static_cast<size_t>(Month() - 1));
    const TimeSpan clock = TimeOfDay();
    // Longer patterns come before those they begin with, since the search below takes the first
    // that fits.
    const std::array<std::pair<std::string_view, std::string>, 10> letters = {{
        {"yyyy", fmt::format("{:04}", Year())},
        {"MMMM", std::string(month)},
        {"MMM", std::string(month.substr(0, 3))},
        {"MM", fmt::format("{:02}", Month())},
        {"dd", fmt::format("{:02}", Day())},
        {"d", std::to_string(Day())},
        {"HH", fmt::format("{:02}", clock.Hours())},
        {"mm", fmt::format("{:02}", clock.Minutes())},
        {"ss", fmt::format("{:02}", clock.Seconds())},
        {"fff", fmt::format("{:03}", ticks % TimeSpan::kTicksPerSecond / 10'000)},
    }};

    std::string text;
    while (!pattern.empty()) {
        const auto match =
            std::ranges::find_if(letters, [&](const auto& entry) { return pattern.starts_with(entry.first); });
        const bool isLetter = match != letters.end();
        // What matches no entry is copied one character at a time, such as the "T" between date
        // and time.
        text += isLetter ? std::string_view(match->second) : pattern.substr(0, 1);
        pattern.remove_prefix(isLetter ? match->first.size() : 1);
    }
    return text;
}

DateTime DateTime::Latest() {
    // The last tick of the year 9999.
    return Of(10000, 1, 1) - TimeSpan{1};
}

DateTime DateTime::Readable() const {
    return {std::clamp(ticks, int64_t{0}, Latest().ticks)};
}

Json WriteJson(const DateTime& time) {
    return time.Readable().ToString();
}

void ReadJson(const Json& json, DateTime& time) {
    const std::optional<DateTime> parsed = DateTime::Parse(json.AsString());
    // Thrown before the assignment, so the target keeps its old value when the text is no time.
    if (!parsed) throw JsonError("expected a time such as \"2026-12-26T12:00:00\"");
    time = *parsed;
}

}  // namespace base
