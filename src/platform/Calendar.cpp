#include "platform/Calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

using base::DateTime;
using base::TimeSpan;

DateTime Calendar::Now() const {
    if (!m_VirtualStart) return UtcNow() + UtcOffset();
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
    m_VirtualStart = local;
    m_VirtualSeconds = 0;
}

}  // namespace platform
