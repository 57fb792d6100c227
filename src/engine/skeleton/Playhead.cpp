/*
 * Keeps time in a clip and hands out what was passed, one notice per call. Advance only adds time;
 * TakeNotice must then be called until it returns nothing, as it also wraps loops and marks the
 * end.
 */
#include "engine/skeleton/Playhead.h"

#include <algorithm>

namespace engine {

float Playhead::Time() const {
    if (!m_Clip) return 0;
    return m_IsLooping && m_Clip->length > 0 ? std::fmod(m_Time, m_Clip->length) : std::min(m_Time, m_Clip->length);
}

void Playhead::Advance(float seconds) {
    if (!IsPlaying() || seconds <= 0) return;
    m_Time += seconds;
    m_IsDue = true;
}

void Playhead::Seek(float time) {
    if (!m_Clip) return;
    m_Time = std::clamp(time, 0.0f, m_Clip->length);
    m_HasEnded = m_IsDue = false;
    // An event exactly at the sought time is still to come.
    const auto next = std::ranges::lower_bound(m_Clip->events, m_Time, {}, &ClipEvent::time);
    m_NextEvent = static_cast<size_t>(next - m_Clip->events.begin());
}

std::optional<Playhead::Notice> Playhead::TakeNotice() {
    if (!IsPlaying() || !m_IsDue) return std::nullopt;
    if (m_NextEvent < m_Clip->events.size() && m_Clip->events[m_NextEvent].time <= m_Time) {
        return Notice{&m_Clip->events[m_NextEvent++]};
    }
    if (m_Time < m_Clip->length) return std::nullopt;

    // A clip without length is a pose: it ends once, even when it is looped.
    if (m_IsLooping && m_Clip->length > 0) {
        // Keeps the surplus: 2.5 seconds into a looped clip of 1 second gives two ends, with each
        // loop's events before its end, and leaves 0.5.
        m_Time -= m_Clip->length;
        m_NextEvent = 0;
    } else {
        m_HasEnded = true;
    }
    return Notice{nullptr};
}

}  // namespace engine
