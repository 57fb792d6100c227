/*
 * Records where the node has been as ageing world points and draws them as a ribbon. Each late
 * update ages the points, drops the faded ones and may add the node's place; Draw joins
 * neighbouring points with strips of mesh.
 */
#include "engine/render/Trail.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Across the ribbon: a clear vertex, two solid ones and a clear one, so that its edges are smooth.
using Rung = std::array<MeshVertex, 4>;
// Vertices 0 to 3 are the older rung and 4 to 7 the newer; each of the three quads between them is
// two triangles.
constexpr std::array<uint16_t, 18> kBetweenRungs{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};

}  // namespace

void Trail::AddPoint(Vec2 world) {
    m_Points.push_back({world, 0});
}

void Trail::Clear() {
    m_Points.clear();
}

void Trail::OnLateUpdate(float delta) {
    for (Point& point : m_Points) point.age += delta;
    // Runs even when not emitting, so that an abandoned ribbon still fades out.
    std::erase_if(m_Points, [&](const Point& point) { return point.age > fadeSeconds; });
    if (!emitting) return;
    const Vec2 here = GetNode().Position();
    if (m_Points.empty() || glm::distance(here, m_Points.back().world) >= minPointDistance) AddPoint(here);
}

void Trail::Draw(DrawList& list) const {
    // One point has no direction, and `last` would be a zero divisor below.
    if (m_Points.size() < 2) return;
    const Affine toLocal = GetNode().ToWorld().Inverse();
    // The determinant scales areas, so its root scales lengths: 4 means two local units to a world
    // unit.
    const float fringe = list.PixelSize() / std::sqrt(std::abs(toLocal.Determinant()));
    const size_t last = m_Points.size() - 1;

    std::array<MeshVertex, 8> segment;
    Vec2 across(0, 1);
    for (size_t i = 0; i <= last; ++i) {
        const Vec2 along = m_Points[std::min(i + 1, last)].world - m_Points[i > 0 ? i - 1 : 0].world;
        // Where the neighbours coincide, the previous direction is kept, as a zero vector cannot
        // be normalised.
        if (along != Vec2(0)) across = glm::normalize(Vec2(-along.y, along.x));
        const float nearHead = static_cast<float>(i) / static_cast<float>(last);
        const float half = Lerp(endWidth, startWidth, nearHead) / 2;
        const Color solid = Lerp(endColor, startColor, nearHead);
        const auto vertex = [&](float offset, float v, Color tint) {
            return MeshVertex{toLocal * (m_Points[i].world + across * offset), {nearHead, v}, tint};
        };
        const Rung rung{vertex(-half - fringe, 0, kClear), vertex(-half, 0, solid), vertex(half, 1, solid),
                        vertex(half + fringe, 1, kClear)};
        // The newer rung moves to the front and this one fills the space behind it, so a segment
        // is whole from the second point on.
        std::ranges::copy(rung, std::shift_left(segment.begin(), segment.end(), rung.size()));
        if (i > 0) list.AddMesh(sprite, segment, kBetweenRungs);
    }
}

}  // namespace engine
