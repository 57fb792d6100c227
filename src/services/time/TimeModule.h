#pragma once

#include <string>

#include "base/DateTime.h"

namespace Kavri {

/// Shows a number of seconds as a clock would.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual void SetTotalSeconds(int totalSeconds) = 0;
    virtual int GetSeconds() const = 0;
    virtual int GetMinutes() const = 0;
    virtual int GetHours() const = 0;
    /// "01:02:05", from the largest unit that is not zero; "01 : 02 : 05" if wide.
    virtual std::string GetTimeString(bool isWide) const = 0;
};

class TimeModule : public ITimeService {
public:
    void SetTotalSeconds(int totalSeconds) override { m_Span = {totalSeconds * base::TimeSpan::kTicksPerSecond}; }
    int GetSeconds() const override { return m_Span.Seconds(); }
    int GetMinutes() const override { return m_Span.Minutes(); }
    int GetHours() const override { return m_Span.Hours(); }
    std::string GetTimeString(bool isWide) const override { return Format(1, isWide); }
    /// With the hours and minutes even when they are zero.
    std::string GetTimeStringMin3(bool isWide) const { return Format(3, isWide); }

private:
    std::string Format(size_t fewestUnits, bool isWide) const;

    base::TimeSpan m_Span;
};

}  // namespace Kavri
