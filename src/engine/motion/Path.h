#pragma once

#include <span>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

/// A line through one or more points, measured so that it can be travelled at an even speed.
class Path {
public:
    Path(std::span<const Vec3> points, bool curved);

    /// `progress` is the share of the length, clamped.
    Vec3 At(float progress) const;
    /// The index of the last of the given points that lies at or before there.
    int PointReached(float progress) const;

private:
    static constexpr size_t kSamplesPerSegment = 16;

    size_t SampleBefore(float distance) const;

    std::vector<Vec3> m_Samples;
    std::vector<float> m_Distances;
};

}  // namespace engine
