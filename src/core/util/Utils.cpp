/*
 * Evaluates curves and damped swings, turns names into snake case, checks the screen for lost
 * space and centres a row in a scroll view. The curve and text functions depend on their arguments
 * alone, while the safe-area check reads the device and scrolling changes the view it is given.
 */
#include "core/util/Utils.h"

#include <cctype>

#include "engine/ui/ScrollView.h"
#include "platform/Device.h"

namespace Kavri::Utils {

// The three weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. `t` is not clamped, so
// values outside 0 to 1 run past the end points.
base::Vec3 Quadratic(base::Vec3 p0, base::Vec3 p1, base::Vec3 p2, float t) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

// Segments must stand in rising order of `until`, since the first one that reaches `t` is used.
// Past the last one the result rests at its end point.
base::Vec3 MultiQuadratic(std::span<const QuadraticSegment> segments, float t) {
    float since = 0;
    for (const QuadraticSegment& segment : segments) {
        if (t <= segment.until) {
            // Each segment gets its own run from 0 to 1: between 0.4 and 1, t = 0.7 gives 0.5. A
            // segment without length yields its end rather than a division by zero.
            const float progress = segment.until > since ? (t - since) / (segment.until - since) : 1;
            return Quadratic(segment.start, segment.control, segment.end, progress);
        }
        since = segment.until;
    }
    return segments.empty() ? base::Vec3(0) : segments.back().end;
}

float DampedOscillation(float amp, float oscillations, float t, float decayFactor) {
    return amp * std::exp(-t * decayFactor) * std::cos(oscillations * base::kPi * t);
}

std::string ToSnakeCase(std::string_view text) {
    // An empty text passes this test too.
    if (std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); })) return {};
    std::string snake;
    for (const char c : text) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        // Each capital after the first character gets its own underscore, so "UI" becomes "u_i".
        if (isUpper && !snake.empty()) snake += '_';
        snake += isUpper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return snake;
}

bool HasSafeArea() {
    const platform::DeviceInfo& info = platform::TheDevice().info;
    return info.safeArea != base::Rect{{0, 0}, info.screenSize};
}

void ScrollTo(engine::ScrollView& scroll, const engine::Node& target, bool animate) {
    constexpr float kSeconds = 0.5f;
    engine::Node& content = scroll.Content();
    const float belowTop = content.LocalRect().max.y - content.WorldToLocal(target.WorldRect().Centre()).y;
    // A row centred 900 below the top in a view 600 high asks for offset 600; rows near either end
    // are held to the scroll range.
    const float offset = std::clamp(belowTop - scroll.GetNode().Size().y / 2, 0.0f, scroll.MaxOffset());
    // A tween still running on the content would otherwise compete with the new position.
    engine::KillTweens(content);
    if (animate) {
        scroll.ScrollTo(offset, kSeconds);
    } else {
        scroll.SetOffset(offset);
    }
}

}  // namespace Kavri::Utils
