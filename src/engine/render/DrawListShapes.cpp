// Turning sprites, meshes and polygons into triangles.
#include <algorithm>
#include <limits>

#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr Rect kWholeSprite{Vec2(0), Vec2(1)};
// Inverted on purpose, so that the first point given to Include sets both corners.
constexpr Rect kNoBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

/// Written out by axis, which the compiler inlines.
void Include(Rect& bounds, Vec2 point) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
}

// Only a turned sprite needs this. The product of the axis's two parts is zero when it runs along
// either screen axis, quarter turns included, and comparing it with the squared length makes the
// test independent of scale.
bool NeedsSmoothing(Sprite sprite, const Affine& toPixels) {
    return sprite.Entry()->header.hasHardEdge &&
           std::abs(toPixels.x.y * toPixels.x.x) > 1e-4f * glm::dot(toPixels.x, toPixels.x);
}

// In units of the length of `inward`, so it is in pixels only for a unit normal in pixel space,
// which SetCut provides. A plane with no direction gives 0 everywhere, which counts as inside.
float DepthInside(const HalfPlane& plane, Vec2 point) {
    return glm::dot(point - plane.point, plane.inward);
}

/// To the right of the way from one point to the other.
Vec2 Normal(Vec2 from, Vec2 to) {
    // From (0, 0) to (1, 0) this is (0, -1). The two points must differ, since a zero length
    // cannot be normalized.
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

}  // namespace

// The lines that cross one axis of a grid, in order from one end to the other. AddGrid puts a
// vertex wherever a column line meets a row line.
struct DrawList::Stops {
    Stops(std::initializer_list<Stop> given) {
        for (const Stop& stop : given) Add(stop);
    }

    /// The lines of a nine-slice along one axis.
    static Stops Sliced(const Rect& rect, Sprite sprite, const Sprite::Borders& fitted, int axis) {
        const Sprite::Borders borders = sprite.GetBorders();
        // A rectangle may run backwards to mirror the sprite, and its borders must still step
        // inwards from each end.
        const float direction = rect.max[axis] < rect.min[axis] ? -1 : 1;
        const float size = sprite.Size()[axis];
        Stops stops{{rect.min[axis], 0}};
        if (borders.low[axis] > 0) stops.Add({rect.min[axis] + direction * fitted.low[axis], borders.low[axis] / size});
        if (borders.high[axis] > 0) {
            stops.Add({rect.max[axis] - direction * fitted.high[axis], 1 - borders.high[axis] / size});
        }
        stops.Add({rect.max[axis], 1});
        return stops;
    }

    void Add(const Stop& stop) { at[count++] = stop; }

    /// Makes both ends fade out over one pixel.
    Stops Feathered(float pixel) const {
        const Stop& first = at[0];
        const Stop& last = at[count - 1];
        const float length = last.position - first.position;
        const float outward = std::copysign(pixel / 2, length);
        // Limited to half the length, so that the inner lines of a very thin sprite meet in the
        // middle instead of crossing. From 0 to 10 with a pixel of 1, the lines are -0.5, 0.5, 9.5
        // and 10.5; from 0 to 0.4 both inner ones are at 0.2.
        const float inward = std::copysign(std::min(pixel, std::abs(length)) / 2, length);
        Stops feathered{{first.position - outward, first.uv, 0}, {first.position + inward, first.uv}};
        for (uint32_t i = 1; i + 1 < count; ++i) feathered.Add(at[i]);
        feathered.Add({last.position - inward, last.uv});
        feathered.Add({last.position + outward, last.uv, 0});
        return feathered;
    }

    // Four lines of a nine-slice and the two that Feathered adds. Add does not check the count, so
    // a longer list needs this raised first.
    static constexpr size_t kMost = 6;
    std::array<Stop, kMost> at;
    uint32_t count = 0;
};

struct DrawList::Corner {
    Vec2 position;
    Vec2 uv;
    float opacity;
};

/// A convex patch of a sprite: a quad, with room for the corners that cutting it adds.
struct DrawList::Outline {
    void Add(const Corner& corner) {
        // Cutting a convex outline by a line adds at most one corner, so the three cuts of
        // AddCutPatch turn four corners into seven at most.
        if (count < corners.size()) corners[count++] = corner;
    }

    /// What lies at least `depth` inside the plane.
    Outline Within(const HalfPlane& plane, float depth) const {
        Outline kept;
        // Walks the edges from a to b, keeping each corner that is inside and adding the crossing
        // where an edge changes sides. The result stays convex and in order, and is empty if
        // nothing lies inside.
        for (size_t i = 0; i < count; ++i) {
            const Corner& a = corners[i];
            const Corner& b = corners[(i + 1) % count];
            const float depthA = DepthInside(plane, a.position) - depth;
            const float depthB = DepthInside(plane, b.position) - depth;
            if (depthA >= 0) kept.Add(a);
            if ((depthA >= 0) == (depthB >= 0)) continue;
            // One depth is negative here and the other is not, so the divisor cannot be zero.
            // Depths of 3 and -1 cross at 0.75 of the way.
            const float t = depthA / (depthA - depthB);
            kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.opacity, b.opacity, t)});
        }
        return kept;
    }

    std::array<Corner, 8> corners;
    size_t count = 0;
};

void DrawList::AddSprite(Sprite sprite, const Rect& rect, Color color, const Affine& transform) {
    const Affine toPixels = m_ToPixels * transform;
    if (!sprite || !Shows(color, toPixels.Bounds(rect))) return;
    // A single quad can neither be cut nor fade at its edges, so these cases go through the grid.
    if (m_Cut || NeedsSmoothing(sprite, toPixels)) {
        AddGrid(sprite, {{rect.min.x, 0}, {rect.max.x, 1}}, {{rect.min.y, 0}, {rect.max.y, 1}}, color, toPixels);
        return;
    }
    const Atlas::Place place = Use(sprite);
    AddQuad(rect, {place.At(kWholeSprite.min), place.At(kWholeSprite.max)}, toPixels, color, ShadingOf(sprite));
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, Color color, float borderScale, const Affine& transform) {
    const Sprite::Borders borders = sprite.GetBorders();
    // Without borders there is nothing to hold in size, and AddSprite can mostly do with 4
    // vertices where a full nine-slice takes 16.
    if (borders.low + borders.high == Vec2(0)) return AddSprite(sprite, rect, color, transform);
    const Affine toPixels = m_ToPixels * transform;
    if (!Shows(color, toPixels.Bounds(rect))) return;
    const Sprite::Borders fitted = borders.FittedInto(rect.Size(), borderScale);
    AddGrid(sprite, Stops::Sliced(rect, sprite, fitted, 0), Stops::Sliced(rect, sprite, fitted, 1), color, toPixels);
}

void DrawList::AddPart(Sprite sprite, const Rect& rect, const Rect& part, Color color) {
    if (!sprite || !Shows(color, m_ToPixels.Bounds(rect))) return;
    if (m_Cut) {
        // The part's fractions become the uv of the outer lines, so the cut interpolates within
        // the part alone.
        AddGrid(sprite, {{rect.min.x, part.min.x}, {rect.max.x, part.max.x}},
                {{rect.min.y, part.min.y}, {rect.max.y, part.max.y}}, color, m_ToPixels);
        return;
    }
    const Atlas::Place place = Use(sprite);
    AddQuad(rect, {place.At(part.min), place.At(part.max)}, m_ToPixels, color, ShadingOf(sprite));
}

// Neither the cut nor the greyscale set on the list applies here, and there is no test for
// visibility, so a caller that wants to skip hidden fields must do so itself. With a gain of 8 and
// an offset of -3.5, the field is opaque from a value of 0.5625 up.
void DrawList::AddField(Sprite field, const Rect& rect, Color color, float gain, float offset) {
    const Atlas::Place place = Use(field);
    AddQuad(rect, {place.At(kWholeSprite.min), place.At(kWholeSprite.max)}, m_ToPixels, color,
            {.gain = gain, .offset = offset, .greyscale = 0, .mipBias = ShadingOf(field).mipBias});
}

void DrawList::AddMesh(Sprite sprite, std::span<const MeshVertex> vertices, std::span<const uint16_t> indices) {
    if (indices.empty()) return;
    // Checked before anything is added, so a throw leaves no half-made mesh. It also proves that
    // there is at least one vertex, which front() below relies on.
    if (std::ranges::max(indices) >= vertices.size()) throw std::out_of_range("A mesh's index is beyond its vertices");
    Rect bounds = kNoBounds;
    for (const MeshVertex& vertex : vertices) Include(bounds, vertex.position);
    if (!IsVisible(bounds)) return;

    if (!sprite) sprite = m_White;
    const Atlas::Place place = Use(sprite);
    const Shading shading = ShadingOf(sprite);
    const uint32_t first = NextVertex();
    Vertex* made = m_Vertices.Grow(vertices.size());
    // Neighbours mostly share a colour.
    Color packedColor = vertices.front().color;
    auto packed = Pack(packedColor);
    for (const MeshVertex& vertex : vertices) {
        if (!(vertex.color == packedColor)) packed = Pack(packedColor = vertex.color);
        *made++ = {m_ToPixels * vertex.position, place.At(vertex.uv), packed, shading};
    }
    // Leaves out one or two indices at the end that make no whole triangle: of 8, the first 6 are
    // used.
    const std::span<const uint16_t> whole = indices.first(indices.size() / 3 * 3);
    std::ranges::transform(whole, m_Indices.Grow(whole.size()), [first](uint16_t index) { return first + index; });
}

void DrawList::AddPolygon(std::span<const Vec2> corners, Color color) {
    // Within a hundredth of a pixel, as the distance is squared. Such corners are dropped because
    // the edge between them would have no usable normal. Comparing with the first corner as well
    // removes one that closes the outline by repeating it.
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-4f; };
    Rect bounds = kNoBounds;
    m_Polygon.clear();
    for (const Vec2 corner : corners) {
        const Vec2 pixel = m_ToPixels * corner;
        if (!m_Polygon.empty() && (coincide(pixel, m_Polygon.back()) || coincide(pixel, m_Polygon.front()))) continue;
        m_Polygon.push_back(pixel);
        Include(bounds, pixel);
    }
    const auto count = static_cast<uint32_t>(m_Polygon.size());
    if (count < 3 || !Shows(color, bounds)) return;
    const Vec2* const polygon = m_Polygon.data();

    // Sums the cross products of a fan from the first corner. A square of 10 by 10 gives 200, or
    // -200 if its corners run clockwise, so the sign tells the winding.
    float doubleArea = 0;
    for (uint32_t i = 2; i < count; ++i) {
        const Vec2 a = polygon[i - 1] - polygon[0];
        const Vec2 b = polygon[i] - polygon[0];
        doubleArea += a.x * b.y - a.y * b.x;
    }
    // A sliver thinner than a pixel fades, since its fringe alone would be a full pixel wide.
    color.a *= Clamp01(std::abs(doubleArea) / 2 / glm::length(bounds.Size()));
    // Bounds how far a pointed corner's fringe reaches, to one pixel at most, and keeps the
    // division below from reaching zero where an edge doubles back.
    constexpr float kSharpestMitre = 0.25f;
    // Normal points to the right of each edge, which is outside for anticlockwise corners. The
    // sign turns it round for clockwise ones, so either winding works.
    const float halfPixel = std::copysign(0.5f, doubleArea);

    const Vec2 uv = Use(m_White).At(Vec2(0.5f));
    const Shading shading = ShadingOf(m_White);
    const auto solid = Pack(color);
    const uint32_t first = NextVertex();
    Vertex* vertex = m_Vertices.Grow(2 * count);
    // A quad of fringe along each edge, and a fan over the inside.
    uint32_t* index = m_Indices.Grow(6 * count + 3 * (count - 2));
    // The normals of the edges into and out of each corner.
    Vec2 normalIn = Normal(polygon[count - 1], polygon[0]);
    for (uint32_t i = 0; i < count; ++i) {
        const bool isLast = i + 1 == count;
        const Vec2 corner = polygon[i];
        const Vec2 normalOut = Normal(corner, polygon[isLast ? 0 : i + 1]);
        const Vec2 between = (normalIn + normalOut) / 2.f;
        normalIn = normalOut;
        // Dividing by the squared length moves both edges out by exactly half a pixel. At a right
        // angle `between` is (0.5, 0.5) for normals (1, 0) and (0, 1), its square is 0.5, and the
        // corner moves by (0.5, 0.5).
        const Vec2 outward = between * (halfPixel / std::max(glm::dot(between, between), kSharpestMitre));
        // Each corner makes a solid vertex half a pixel inside and a clear one half a pixel
        // outside, so the edge fades over one pixel centred on the true outline. Even offsets from
        // `first` are thus inner vertices and odd ones outer.
        vertex[0] = {corner - outward, uv, solid, shading};
        vertex[1] = {corner + outward, uv, {}, shading};
        vertex += 2;
        const uint32_t a = first + 2 * i;
        const uint32_t d = isLast ? first : a + 2;
        index[0] = a;
        index[1] = a + 1;
        index[2] = d + 1;
        index[3] = a;
        index[4] = d + 1;
        index[5] = d;
        index += 6;
        // The fan uses inner vertices only. Starting at the third corner gives `count` - 2
        // triangles, which together with the fringe fill exactly the indices grown above.
        if (i >= 2) {
            index[0] = first;
            index[1] = a - 2;
            index[2] = a;
            index += 3;
        }
    }
}

void DrawList::SetCut(const HalfPlane& smooth, const HalfPlane& hard) {
    const auto toPixels = [&](const HalfPlane& plane) -> HalfPlane {
        if (plane.inward == Vec2(0)) return {};
        // Under uneven scale or skew a normal does not stay a normal, but the line's own direction
        // carries over. Scaled by 2 across, an inward of (1, 1) must become (1, 2) normalized, not
        // (2, 1). A mirroring transform swaps left and right, which the sign of the determinant
        // undoes.
        const Vec2 along = m_ToPixels.Direction({-plane.inward.y, plane.inward.x});
        return {m_ToPixels * plane.point, Normal(Vec2(0), along) * std::copysign(1.0f, m_ToPixels.Determinant())};
    };
    m_Cut = {toPixels(smooth), toPixels(hard)};
}

void DrawList::AddGrid(Sprite sprite, Stops columns, Stops rows, Color color, const Affine& toPixels) {
    // A collapsed transform covers no pixels, and its axes may have no length to divide by below.
    if (toPixels.Determinant() == 0) return;
    if (NeedsSmoothing(sprite, toPixels)) {
        // One screen pixel in local units: 0.5 where the transform doubles the size. Each axis is
        // measured by itself, as they may be scaled differently.
        columns = columns.Feathered(1 / glm::length(toPixels.x));
        rows = rows.Feathered(1 / glm::length(toPixels.y));
    }
    const Atlas::Place place = Use(sprite);
    const Shading shading = ShadingOf(sprite);
    const auto corner = [&](uint32_t column, uint32_t row) {
        const Stop& x = columns.at[column];
        const Stop& y = rows.at[row];
        return Corner{toPixels * Vec2(x.position, y.position), place.At({x.uv, y.uv}), x.opacity * y.opacity};
    };

    // Each patch is cut by itself and shares no vertices with its neighbours. Its corners are
    // listed in order around it, as Outline::Within and AddFan need.
    if (m_Cut) {
        for (uint32_t y = 1; y < rows.count; ++y) {
            for (uint32_t x = 1; x < columns.count; ++x) {
                AddCutPatch({{corner(x - 1, y - 1), corner(x, y - 1), corner(x, y), corner(x - 1, y)}, 4}, color,
                            shading);
            }
        }
        return;
    }

    // A corner lies at its column's part plus its row's part, added as the transform adds them.
    std::array<Vec2, Stops::kMost> across;
    std::array<float, Stops::kMost> u;
    for (uint32_t x = 0; x < columns.count; ++x) {
        const Stop& stop = columns.at[x];
        across[x] = {toPixels.x.x * stop.position, toPixels.x.y * stop.position};
        u[x] = place.origin.x + place.span.x * stop.uv;
    }
    const auto solid = Pack(color);
    const uint32_t first = NextVertex();
    Vertex* vertex = m_Vertices.Grow(columns.count * rows.count);
    for (uint32_t y = 0; y < rows.count; ++y) {
        const Stop& stop = rows.at[y];
        const Vec2 up{toPixels.y.x * stop.position, toPixels.y.y * stop.position};
        const float v = place.origin.y + place.span.y * stop.uv;
        for (uint32_t x = 0; x < columns.count; ++x) {
            const Vec2 position{across[x].x + up.x + toPixels.origin.x, across[x].y + up.y + toPixels.origin.y};
            // Opacities are 0 or 1 before any cut, so one packed colour and a clear one are
            // enough. A vertex on a faded column or row is clear.
            const bool shows = columns.at[x].opacity * stop.opacity > 0;
            *vertex++ = {position, {u[x], v}, shows ? solid : decltype(solid){}, shading};
        }
    }
    for (uint32_t y = 1; y < rows.count; ++y) {
        for (uint32_t x = 1; x < columns.count; ++x) {
            // The patch's upper right corner. With four columns, the first patch has it at `first`
            // + 5 and joins offsets 0, 1, 5 and 4.
            const uint32_t index = first + y * columns.count + x;
            JoinQuad(index - columns.count - 1, index - columns.count, index, index - 1);
        }
    }
}

void DrawList::AddCutPatch(const Outline& patch, Color color, const Shading& shading) {
    // Needs a cut to be set. The planes are in pixels, as are the patch's corners.
    const auto& [smooth, hard] = *m_Cut;
    const Outline kept = patch.Within(hard, 0);
    if (smooth.inward == Vec2(0)) return AddFan(kept, color, shading);

    AddFan(kept.Within(smooth, 0.5f), color, shading);
    // The band from half a pixel outside the smooth edge to half a pixel inside, where the solid
    // part begins. The flipped plane keeps depths of at most 0.5.
    Outline fringe = kept.Within(smooth, -0.5f).Within({smooth.point, -smooth.inward}, -0.5f);
    for (Corner& corner : std::span(fringe.corners).first(fringe.count)) {
        // Runs from 0 at a depth of -0.5 to 1 at 0.5. Multiplying keeps the fade that a feathered
        // edge has already given the corner.
        corner.opacity *= DepthInside(smooth, corner.position) + 0.5f;
    }
    AddFan(fringe, color, shading);
}

void DrawList::AddFan(const Outline& outline, Color color, const Shading& shading) {
    const uint32_t first = NextVertex();
    // Triangles share the first corner, which is right only for a convex outline. Fewer than three
    // corners make no triangle, so a patch that is cut away draws nothing.
    for (uint32_t i = 0; i < outline.count; ++i) {
        const Corner& corner = outline.corners[i];
        m_Vertices.Add({corner.position, corner.uv, Pack(color.WithAlpha(color.a * corner.opacity)), shading});
        if (i >= 2) {
            uint32_t* index = m_Indices.Grow(3);
            for (const uint32_t at : {first, first + i - 1, first + i}) *index++ = at;
        }
    }
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv, const Affine& toPixels, Color color, const Shading& shading) {
    const auto packed = Pack(color);
    const uint32_t first = NextVertex();
    Vertex* vertex = m_Vertices.Grow(4);
    // All four corners are transformed, so turned and skewed rectangles work. They go round from
    // `min`, the order that JoinQuad expects.
    vertex[0] = {toPixels * rect.min, uv.min, packed, shading};
    vertex[1] = {toPixels * Vec2(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, packed, shading};
    vertex[2] = {toPixels * rect.max, uv.max, packed, shading};
    vertex[3] = {toPixels * Vec2(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, packed, shading};
    JoinQuad(first, first + 1, first + 2, first + 3);
}

void DrawList::JoinQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t* index = m_Indices.Grow(6);
    // Splits the quad along the diagonal from a to c, with both triangles wound the same way.
    for (const uint32_t corner : {a, b, c, a, c, d}) *index++ = corner;
}

}  // namespace engine
