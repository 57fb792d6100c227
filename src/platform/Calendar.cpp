#include "platform/Calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/Log.h"

namespace platform {

using base::DateTime;
using base::TimeSpan;

namespace {

DateTime Bounded(DateTime time) {
    return std::clamp(time, Calendar::Earliest(), Calendar::Latest());
}

void LogHeld(DateTime asked, DateTime held) {
    base::LogWarning("The calendar cannot read {}: it reads {} instead", asked.Readable().ToString(), held.ToString());
}

}  // namespace

DateTime Calendar::Earliest() {
    return DateTime::Of(2, 1, 1);
}

DateTime Calendar::Latest() {
    return DateTime::Of(9999, 1, 1);
}

Calendar::Calendar(std::optional<DateTime> virtualStart) {
    if (virtualStart) Set(*virtualStart);
}

DateTime Calendar::Now() const {
    if (!m_VirtualStart) {
        const DateTime system = UtcNow() + UtcOffset();
        const DateTime held = Bounded(system);
        const bool isOutside = held != system;
        if (isOutside && !m_IsSystemOutside) LogHeld(system, held);
        m_IsSystemOutside = isOutside;
        return held;
    }
    // Rounded to whole milliseconds, so that sixty frames make exactly a second.
    return *m_VirtualStart + TimeSpan{std::llround(m_VirtualSeconds * 1000) * (TimeSpan::kTicksPerSecond / 1000)};
}

DateTime Calendar::UtcNow() const {
    if (m_VirtualStart) return Now() - m_VirtualOffset;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

TimeSpan Calendar::UtcOffset() const {
    if (m_VirtualStart) return m_VirtualOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

void Calendar::Set(DateTime local) {
    const DateTime held = Bounded(local);
    if (held != local) LogHeld(local, held);
    m_VirtualStart = held;
    m_VirtualSeconds = 0;
}

void Calendar::Advance(double seconds) {
    m_VirtualSeconds += seconds;
    if (!m_VirtualStart) return;
    // A virtual calendar moved past a bound stays there, rather than keeping the time that it cannot show. The frames
    // that keep pushing it there are not logged again.
    const DateTime moved = Now();
    const DateTime held = Bounded(moved);
    if (held == moved) return;
    if (*m_VirtualStart != held) LogHeld(moved, held);
    m_VirtualStart = held;
    m_VirtualSeconds = 0;
}

}  // namespace platform
