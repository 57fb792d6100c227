#pragma once

struct ImVec2;

namespace _KavriModules {

/// The frame-rate overlay: the smoothed frame time and its rate, at the top left.
struct ShowFPS {
    /// A fraction of the screen's height, for room under a notch.
    static inline float topOffset = 0;

    /// Moves the smoothed time a tenth of the way to this frame's.
    void Update(float unscaledDelta) { deltaTime += (unscaledDelta - deltaTime) * 0.1f; }
    void Draw(const ImVec2& display) const;

    float deltaTime = 0;
};

}  // namespace _KavriModules
