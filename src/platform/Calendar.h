#pragma once

#include <optional>

#include "base/DateTime.h"

namespace platform {

/// The wall clock: the system's, or a virtual one that moves only when it is told to. It reads only between the
/// start of the year 2 and the start of the year 9999, a year inside what a stored time can hold on either side: the
/// features add and take away days and months from it, and a time at or below tick 0 reads as "never", so a clock
/// set further out is held at the nearer bound and logged.
class Calendar {
public:
    static base::DateTime Earliest();
    static base::DateTime Latest();

    /// Virtual if it is given a local time to start from.
    explicit Calendar(std::optional<base::DateTime> virtualStart = {});

    /// Local time.
    base::DateTime Now() const;
    base::DateTime UtcNow() const;
    /// Local time minus UTC.
    base::TimeSpan UtcOffset() const;

    /// Makes the calendar virtual, at this local time.
    void Set(base::DateTime local);
    /// Moves a virtual calendar; the system's moves by itself.
    void Advance(double seconds);
    /// A virtual calendar starts at an offset of zero. Its local time stays as it is.
    void SetUtcOffset(base::TimeSpan offset) { m_VirtualOffset = offset; }

private:
    std::optional<base::DateTime> m_VirtualStart;
    double m_VirtualSeconds = 0;
    base::TimeSpan m_VirtualOffset;
    /// The system's clock was last read outside the bounds, which is logged once each time it goes out.
    mutable bool m_IsSystemOutside = false;
};

}  // namespace platform
