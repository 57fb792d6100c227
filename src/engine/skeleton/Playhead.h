#pragma once

#include "engine/skeleton/Clip.h"

namespace engine {

/// A place in a clip, and the events and ends that it has yet to pass.
class Playhead {
public:
    struct Notice {
        /// None for the end of the clip or of one of its loops.
        const ClipEvent* event;
    };

    Playhead() = default;
    Playhead(const Clip& clip, bool loop) : m_Clip(&clip), m_IsLooping(loop) {}

    const Clip* GetClip() const { return m_Clip; }
    bool IsLooping() const { return m_IsLooping; }
    bool IsPlaying() const { return m_Clip && !m_HasEnded; }
    /// Seconds into the present loop.
    float Time() const;

    void Advance(float seconds);
    /// Jumps, without notice of anything on the way.
    void Seek(float time);
    /// The earliest thing that Advance has passed and that was not taken yet.
    std::optional<Notice> TakeNotice();

private:
    const Clip* m_Clip = nullptr;
    bool m_IsLooping = false;
    bool m_HasEnded = false;
    /// False until it is advanced, so that even what lies at time 0 waits for a frame.
    bool m_IsDue = false;
    float m_Time = 0;
    size_t m_NextEvent = 0;
};

}  // namespace engine
