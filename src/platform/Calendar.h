#pragma once

#include <optional>

#include "base/DateTime.h"

namespace platform {

/// The wall clock: the system's, or a virtual one that moves only when it is told to.
class Calendar {
public:
    /// Virtual if it is given a local time to start from.
    explicit Calendar(std::optional<base::DateTime> virtualStart = {}) : m_VirtualStart(virtualStart) {}

    /// Local time.
    base::DateTime Now() const;
    base::DateTime UtcNow() const;
    /// Local time minus UTC.
    base::TimeSpan UtcOffset() const;

    /// Makes the calendar virtual, at this local time.
    void Set(base::DateTime local);
    /// Moves a virtual calendar; the system's moves by itself.
    void Advance(double seconds) { m_VirtualSeconds += seconds; }
    /// A virtual calendar starts at an offset of zero. Its local time stays as it is.
    void SetUtcOffset(base::TimeSpan offset) { m_VirtualOffset = offset; }

private:
    std::optional<base::DateTime> m_VirtualStart;
    double m_VirtualSeconds = 0;
    base::TimeSpan m_VirtualOffset;
};

}  // namespace platform
