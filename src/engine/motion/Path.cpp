/*
 * Samples a line through the given points and stores the running length at each sample, so that
 * progress can be turned into a place by distance. The constructor fills both arrays in step, and
 * At and PointReached search the lengths through SampleBefore. Sample 0 is the first point and
 * each segment adds kSamplesPerSegment more, so with 16 point 2 is sample 32.
 */
#include "engine/motion/Path.h"

#include <algorithm>

namespace engine {
namespace {

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only shape the bend.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 squared = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cubed = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (squared + t * cubed));
}

}  // namespace

// Needs at least one point, since the first is read unchecked.
Path::Path(std::span<const Vec3> points, bool curved) : m_Samples{points.front()}, m_Distances{0} {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1];
        const Vec3 to = points[i];
        // Past its ends the line is taken to go straight on.
        const Vec3 before = i > 1 ? points[i - 2] : 2.0f * from - to;
        const Vec3 after = i + 1 < points.size() ? points[i + 1] : 2.0f * to - from;
        for (size_t step = 1; step <= kSamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSegment;
            // The last sample of a segment is taken from the straight mix, which at t = 1 is
            // exactly the given point.
            const Vec3 sample = curved && t < 1 ? CatmullRom(before, from, to, after, t) : glm::mix(from, to, t);
            m_Distances.push_back(m_Distances.back() + glm::distance(m_Samples.back(), sample));
            m_Samples.push_back(sample);
        }
    }
}

Vec3 Path::At(float progress) const {
    const float distance = Clamp01(progress) * m_Distances.back();
    const size_t index = SampleBefore(distance);
    // At the end, or with a single point, there is no next sample to blend with.
    if (index + 1 == m_Samples.size()) return m_Samples.back();
    return Lerp(m_Samples[index], m_Samples[index + 1],
                InverseLerp(m_Distances[index], m_Distances[index + 1], distance));
}

int Path::PointReached(float progress) const {
    return static_cast<int>(SampleBefore(Clamp01(progress) * m_Distances.back()) / kSamplesPerSegment);
}

// The first length is 0 and callers pass no negative distance, so subtracting 1 cannot wrap. Among
// equal lengths it finds the last, so At never divides by a step of no length.
size_t Path::SampleBefore(float distance) const {
    return static_cast<size_t>(std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin()) - 1;
}

}  // namespace engine
