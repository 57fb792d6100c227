// Calendar times and spans, counted in ticks of 100 ns since 0001-01-01, which is how saves store them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace base {

struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

    // The span as a clock would show it.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A time on the calendar, in no particular zone. The default, tick 0, stands for "never".
struct DateTime {
    int64_t ticks = 0;

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "2026-12-26", with an optional "T12:00:00.5" (or a space for the T); a zone after it is ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads the whole text in a pattern of d, dd, M, MM, yyyy, H, HH, mm and ss (a single letter takes one or two
    /// digits, a double one two); anything else in the pattern stands for itself.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay}; }
    TimeSpan TimeOfDay() const { return *this - Date(); }
    int64_t ToUnixSeconds() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the other month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// The last moment that Parse reads: the end of the year 9999.
    static DateTime Latest();
    /// This time, moved within the years 1 to 9999 that a stored time can hold.
    DateTime Readable() const;

    /// "2026-12-26T12:00:00", with the fraction of a second where there is one.
    std::string ToString() const;
    /// In English. The letters are yyyy, MMMM, MMM, MM, dd, d, HH, mm, ss and fff; the rest is copied. A time outside
    /// the years 1 to 9999 is shown as the nearest one inside.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

/// Writes a time outside the years 1 to 9999 as the nearest one inside, so that it can be read again.
Json WriteJson(const DateTime& time);
void ReadJson(const Json& json, DateTime& time);

}  // namespace base
