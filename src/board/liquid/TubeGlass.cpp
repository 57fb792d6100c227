/*
 * Draws a tube's glass, its selection outline and its cork as flat polygons and coloured meshes.
 * The builders fill a Shapes list in the tube's own space, back to front, and Shapes::Draw carries
 * it through a place into the graphic's space. TubeGlass::Draw finds that place and how far the
 * cork is seated, then records the drawing against those inputs. Glass is built once for each
 * shape, part and side of the light and shared between tubes, while each TubeGlass keeps its own
 * cork shapes, since their colour and fade can change.
 */
#include "board/liquid/TubeGlass.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "board/liquid/TubeRig.h"
#include "board/liquid/TubeShape.h"
#include "engine/render/DrawList.h"

namespace Kavri {
namespace {

constexpr Color kBack = Color::Hex(0xD8D2FF, 0.13f);
constexpr Color kWall = Color::Hex(0xEEEBFF, 0.96f);
constexpr Color kRim = Color::Hex(0xF7F5FF);
constexpr Color kRimShade = Color::Hex(0xB4ACE6);
constexpr Color kShine = Color::Hex(0xFFFFFF, 0.42f);
constexpr Color kSelected = Color::Hex(0xFFE36E);
constexpr Color kCorkWood = Color::Hex(0xC0824C);
constexpr Color kCorkTop = Color::Hex(0xE2A872);
constexpr Color kCorkDark = Color::Hex(0x8A5330);
/// How far the cork falls from before it is seated.
constexpr float kCorkFall = 0.7f;
// Five steps to a quarter turn give six points a corner, so a rounded box has 24.
constexpr int kCornerSteps = 5;

/// The half width of a hollow at a height, between its rows.
float HalfWidthAt(const Vessel& vessel, float y) {
    // Heights outside the rows take the width of the nearest end row. Between rows at 0 and 1 with
    // half widths 0.2 and 0.4, a height of 0.5 gives 0.3. The rows must rise in height for this
    // search to work.
    const auto rows = vessel.Rows();
    if (rows.empty()) return 0;
    if (y <= rows.front().y) return rows.front().halfWidth;
    for (size_t i = 1; i < rows.size(); ++i) {
        if (y <= rows[i].y) {
            const float t = (y - rows[i - 1].y) / std::max(rows[i].y - rows[i - 1].y, 1e-6f);
            return Lerp(rows[i - 1].halfWidth, rows[i].halfWidth, t);
        }
    }
    return rows.back().halfWidth;
}

/// A thick line of one opaque colour: each segment a quad, run on past its ends so the joints close.
void Stroke(glass::Shapes& out, std::span<const Vec2> points, float width, Color color) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1];
        const Vec2 b = points[i];
        const float length = glm::length(b - a);
        // Points that coincide have no direction, and dividing by their length would spoil the
        // quad.
        if (length < 1e-6f) continue;
        // Half the width, used both to run the quad on past its ends and, turned by a right angle,
        // to give it thickness.
        const Vec2 along = (b - a) / length * (width * 0.5f);
        const Vec2 across{-along.y, along.x};
        const Vec2 quad[] = {a - along - across, b + along - across, b + along + across, a - along + across};
        out.AddPolygon(quad, color);
    }
    // Round joints, so that a bend shows no notch on its outer side.
    constexpr int kSides = 8;
    // Only inner points get a joint. A ring that repeats its first point at the end has its seam
    // closed by the run-on of the quads alone.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        Vec2 joint[kSides];
        for (int k = 0; k < kSides; ++k) {
            const float angle = 6.2831853f * static_cast<float>(k) / kSides;
            joint[k] = points[i] + width * 0.5f * Vec2(std::cos(angle), std::sin(angle));
        }
        out.AddPolygon(joint, color);
    }
}

/// `turn`, when given, places the box within the tube's space.
void RoundedBox(glass::Shapes& out, Rect box, float radius, Color color, const Affine* turn = nullptr) {
    std::array<Vec2, 4 * (kCornerSteps + 1)> corners;
    size_t count = 0;
    // A radius over half the shorter side would make the arcs cross. At exactly half, as with a
    // height of 0.04 and a radius of 0.02, the ends are half circles.
    radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
    // The order matches the quarter turns below: the first centre takes 0 to 90 degrees, the
    // second 90 to 180 and so on. In another order the outline would cross itself.
    const Vec2 centres[] = {{box.max.x - radius, box.max.y - radius},
                            {box.min.x + radius, box.max.y - radius},
                            {box.min.x + radius, box.min.y + radius},
                            {box.max.x - radius, box.min.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float angle = Radians(90.0f * (static_cast<float>(corner) + static_cast<float>(i) / kCornerSteps));
            const Vec2 point = centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle));
            corners[count++] = turn ? *turn * point : point;
        }
    }
    out.AddPolygon(corners, color);
}

/// A fan from a point on the axis, which every hollow here can see all of its outline from.
void FillOutline(glass::Shapes& out, std::span<const Vec2> outline, Vec2 centre, Color inner, Color outer) {
    std::vector<engine::MeshVertex> vertices{{.position = centre, .color = inner}};
    std::vector<uint16_t> indices;
    for (const Vec2 point : outline) vertices.push_back({.position = point, .color = outer});
    for (size_t i = 1; i < vertices.size(); ++i) {
        // The last point joins back to the first, so the outline need not repeat it. Four points
        // give the triangles 0-1-2, 0-2-3, 0-3-4 and 0-4-1.
        const size_t next = i + 1 < vertices.size() ? i + 1 : 1;
        indices.insert(indices.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(next)});
    }
    out.AddMesh(vertices, indices);
}

/// The outline of a chamber's glass: its hollow pushed out by the wall, closed over the top unless it has the mouth.
std::vector<Vec2> GlassOutline(const Chamber& chamber, float wall, bool isOpen) {
    // The right side of the hollow, bottom first, pushed out along its normals. Past either end it continues into its
    // mirror image, across the foot and, on a closed chamber, across the top.
    std::vector<Vec2> side;
    for (const Vessel::Row& row : chamber.vessel.Rows()) side.push_back({row.halfWidth, row.y});
    const auto mirror = [](Vec2 p) { return Vec2(-p.x, p.y); };
    std::vector<Vec2> outline;
    const size_t count = side.size();
    for (size_t i = 0; i < count; ++i) {
        // The neighbours on either side set the direction at a point. For a flat foot with its
        // corner at (0.3, 0) and the next row at (0.3, 1), they lie at (-0.3, -0.001) and (0.3,
        // 1), so the normal points out and down and the corner moves diagonally. The small drop
        // keeps the point before apart from the corner when the foot has no width.
        const Vec2 before = i > 0 ? side[i - 1] : mirror(side[0]) - Vec2(0, 1e-3f);
        // An open top carries on straight up, so its last point moves outwards by the slope of the
        // wall and not over the mouth.
        const Vec2 after = i + 1 < count ? side[i + 1] : (isOpen ? side[i] + Vec2(0, 1) : mirror(side[i]));
        Vec2 along = after - before;
        // A vector of no length cannot be normalized, so the wall is taken as upright there.
        if (glm::length(along) < 1e-6f) along = {0, 1};
        const Vec2 normal = glm::normalize(Vec2(along.y, -along.x));
        outline.push_back(side[i] + normal * wall);
    }
    std::vector<Vec2> left;
    // Reversed, so that the left side runs from the top down and follows on from the right. The
    // first point is not repeated; callers that stroke a closed ring append it themselves.
    for (auto point = outline.rbegin(); point != outline.rend(); ++point) left.push_back(mirror(*point));
    // Up the right, then down the left.
    outline.insert(outline.end(), left.begin(), left.end());
    return outline;
}

/// A soft band of light along the left wall, bright in its middle and fading to its edges.
void DrawShine(glass::Shapes& out, const Chamber& chamber, float side) {
    const Vessel& vessel = chamber.vessel;
    const float bottom = vessel.Bottom();
    // Stops short of the vessel's top, and just above the full level where that is lower.
    const float top = std::min(vessel.Top() - 0.2f, chamber.fullLevel + 0.1f);
    const float from = bottom + (top - bottom) * 0.1f;
    constexpr int kSteps = 18;
    std::vector<engine::MeshVertex> vertices;
    std::vector<uint16_t> indices;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float y = Lerp(from, top, t);
        const float half = HalfWidthAt(vessel, y);
        // Goes from 0 at the ends to 1 in the middle. The constant lies just under pi, so the sine
        // stays positive at the last step and its square root is valid.
        const float taper = std::sin(t * 3.14159f);
        // The limits keep the band on its own side of the axis in a narrow neck: inset and width
        // together take at most 0.3 + 0.45 = 0.75 of the half width.
        const float inset = std::min(0.05f + half * 0.08f, half * 0.3f);
        const float width = std::min(0.07f + half * 0.1f, half * 0.45f) * (0.35f + 0.65f * taper);
        const float outer = side * (half - inset);
        const float inner = side * (half - inset - width);
        const Color lit = kShine.WithAlpha(kShine.a * std::sqrt(taper));
        // Three vertices to a row, clear at both edges and lit between them, so that the fade
        // across the band comes from blending the vertex colours.
        vertices.push_back({.position = {outer, y}, .color = lit.WithAlpha(0)});
        vertices.push_back({.position = {(outer + inner) / 2, y}, .color = lit});
        vertices.push_back({.position = {inner, y}, .color = lit.WithAlpha(0)});
        // The first row has none below it to join to.
        if (i == 0) continue;
        const auto base = static_cast<uint16_t>(3 * i);
        // Two quads join this row to the last. At row 1 the first quad is the triangles 0-3-4 and
        // 0-4-1, and the second is 1-4-5 and 1-5-2.
        for (uint16_t k = 0; k < 2; ++k) {
            const auto a = static_cast<uint16_t>(base - 3 + k);
            const auto b = static_cast<uint16_t>(base + k);
            indices.insert(indices.end(), {a, b, static_cast<uint16_t>(b + 1), a, static_cast<uint16_t>(b + 1),
                                           static_cast<uint16_t>(a + 1)});
        }
    }
    out.AddMesh(vertices, indices);
}

void DrawPipe(glass::Shapes& out, std::span<const Vec2> path) {
    // The bore is laid over the wider stroke, leaving 0.03 of wall showing on each side.
    Stroke(out, path, 0.15f, kWall);
    Stroke(out, path, 0.09f, Color::Hex(0x4A36A8));
}

void BuildBack(glass::Shapes& out, const TubeShape& shape) {
    // Pipes go first so that the chambers' glass lies over their ends.
    for (const auto& pipe : shape.pipes) DrawPipe(out, pipe);
    for (size_t i = 0; i < shape.chambers.size(); ++i) {
        const Chamber& chamber = shape.chambers[i];
        // With no wall the outline is the hollow itself. The first chamber is the one with the
        // mouth, here and in the other builders.
        const std::vector<Vec2> outline = GlassOutline(chamber, 0, i == 0);
        const Vec2 centre{0, (chamber.vessel.Bottom() + chamber.vessel.Top()) / 2};
        FillOutline(out, outline, centre, kBack, kBack.WithAlpha(kBack.a * 0.6f));
    }
}

void BuildFront(glass::Shapes& out, const TubeShape& shape, bool isMirrored) {
    // A mirrored tube is lit on its own right, which the mirroring turns back to the left in the
    // world.
    const float side = isMirrored ? 1 : -1;
    for (size_t i = 0; i < shape.chambers.size(); ++i) {
        const Chamber& chamber = shape.chambers[i];
        DrawShine(out, chamber, side);
        // The wall runs along the middle of the glass.
        std::vector<Vec2> wall = GlassOutline(chamber, shape.wall / 2, i == 0);
        // A chamber without a mouth is closed over the top; the first stays open there.
        if (i != 0) wall.push_back(wall.front());
        Stroke(out, wall, shape.wall, kWall);
        // A small glint at the full level, on the side away from the shine.
        const float dot = HalfWidthAt(chamber.vessel, chamber.fullLevel) * 0.55f;
        RoundedBox(out, Rect::Around({-side * dot, chamber.fullLevel - 0.02f}, Vec2(0.05f)), 0.025f,
                   kShine.WithAlpha(0.6f));
    }
    const float mouth = shape.MouthHalfWidth();
    const float lip = 0.045f + shape.wall * 0.5f;
    // The shade reaches 0.03 lower than the rim drawn over it, and that strip is what shows as the
    // lip's underside.
    RoundedBox(out, {{-mouth - lip, -0.05f}, {mouth + lip, 0.06f}}, 0.04f, kRimShade);
    RoundedBox(out, {{-mouth - lip, -0.02f}, {mouth + lip, 0.07f}}, 0.04f, kRim);
}

void BuildOutline(glass::Shapes& out, const TubeShape& shape) {
    for (size_t i = 0; i < shape.chambers.size(); ++i) {
        // The ring lies outside the wall, and unlike the wall's it is closed across the mouth too.
        // The faint stroke is twice as wide as the bright one, so 0.025 of glow shows on each
        // side.
        std::vector<Vec2> ring = GlassOutline(shape.chambers[i], shape.wall + 0.05f, i == 0);
        ring.push_back(ring.front());
        Stroke(out, ring, 0.1f, kSelected.WithAlpha(0.35f));
        Stroke(out, ring, 0.05f, kSelected);
    }
}

/// In the space of the cork as it falls; `alpha` is how far it has faded in.
void BuildCork(glass::Shapes& out, const TubeShape& shape, float alpha, bool isCap, Color capColor) {
    const float mouth = shape.MouthHalfWidth();
    if (isCap) {
        // Drawn first and 0.04 lower than the cap, so that a darker edge shows below it.
        const Color dark = capColor * Color{0.7f, 0.7f, 0.7f, 1};
        RoundedBox(out, {{-mouth - 0.07f, -0.04f}, {mouth + 0.07f, 0.2f}}, 0.07f, dark.WithAlpha(alpha));
        RoundedBox(out, {{-mouth - 0.07f, 0.0f}, {mouth + 0.07f, 0.22f}}, 0.07f, capColor.WithAlpha(alpha));
        RoundedBox(out, {{-mouth * 0.6f, 0.14f}, {mouth * 0.2f, 0.18f}}, 0.02f, kShine.WithAlpha(0.7f * alpha));
        return;
    }
    // The plug is narrower than the mouth by the wall, so that it sits inside the glass, while the
    // wooden head above it overhangs.
    const float inner = mouth - shape.wall;
    RoundedBox(out, {{-inner, -0.16f}, {inner, 0.1f}}, 0.03f, kCorkDark.WithAlpha(alpha));
    RoundedBox(out, {{-mouth - 0.02f, 0.02f}, {mouth + 0.02f, 0.2f}}, 0.05f, kCorkWood.WithAlpha(alpha));
    RoundedBox(out, {{-mouth - 0.02f, 0.13f}, {mouth + 0.02f, 0.21f}}, 0.04f, kCorkTop.WithAlpha(alpha));
    RoundedBox(out, {{-mouth * 0.7f, 0.06f}, {-mouth * 0.35f, 0.09f}}, 0.015f, kCorkDark.WithAlpha(0.6f * alpha));
    RoundedBox(out, {{mouth * 0.2f, 0.08f}, {mouth * 0.5f, 0.1f}}, 0.01f, kCorkDark.WithAlpha(0.5f * alpha));
}

float CorkAlpha(float seated) {
    // Fully opaque from 0.4 seated onwards; at 0.2 it is half faded in.
    return Clamp01(seated * 2.5f);
}

/// From the cork's space, fallen so far as it is unseated, into the graphic's.
Affine CorkPlace(const Affine& place, float seated) {
    // The fall is applied before `place`, so it runs along the tube's axis even when the tube
    // leans. Half seated, the cork stands 0.35 above its seat.
    return place * Affine::Place({0, (1 - seated) * kCorkFall});
}

}  // namespace

namespace glass {

void Shapes::Clear() {
    // Clearing keeps the lists' memory for the next build.
    m_Parts.clear();
    m_Corners.clear();
    m_Vertices.clear();
    m_Indices.clear();
}

void Shapes::AddPolygon(std::span<const Vec2> corners, Color color) {
    // Parts hold offsets and not pointers, because the shared lists may move as they grow. The
    // offset must be read before the corners are appended.
    m_Parts.push_back({.isMesh = false,
                       .first = static_cast<uint32_t>(m_Corners.size()),
                       .count = static_cast<uint32_t>(corners.size()),
                       .color = color});
    m_Corners.insert(m_Corners.end(), corners.begin(), corners.end());
}

void Shapes::AddMesh(std::span<const engine::MeshVertex> vertices, std::span<const uint16_t> indices) {
    // The indices stay relative to the mesh's own first vertex, as Draw hands out each mesh's
    // vertices as a separate span.
    m_Parts.push_back({.isMesh = true,
                       .first = static_cast<uint32_t>(m_Vertices.size()),
                       .count = static_cast<uint32_t>(vertices.size()),
                       .firstIndex = static_cast<uint32_t>(m_Indices.size()),
                       .indexCount = static_cast<uint32_t>(indices.size())});
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
}

void Shapes::Draw(DrawList& list, const Affine* place) const {
    thread_local std::vector<Vec2> corners;
    thread_local std::vector<engine::MeshVertex> vertices;
    // In the order they were added, so that later parts cover earlier ones.
    for (const Part& part : m_Parts) {
        if (part.isMesh) {
            const auto own = std::span(m_Vertices).subspan(part.first, part.count);
            const auto indices = std::span(m_Indices).subspan(part.firstIndex, part.indexCount);
            if (!place) {
                list.AddMesh({}, own, indices);
                continue;
            }
            // Moved in a copy, as these shapes may be shared by many tubes and must stay in the
            // tube's space.
            vertices.assign(own.begin(), own.end());
            for (engine::MeshVertex& vertex : vertices) vertex.position = *place * vertex.position;
            list.AddMesh({}, vertices, indices);
            continue;
        }
        const auto own = std::span(m_Corners).subspan(part.first, part.count);
        if (!place) {
            list.AddPolygon(own, part.color);
            continue;
        }
        corners.resize(own.size());
        for (size_t i = 0; i < own.size(); ++i) corners[i] = *place * own[i];
        list.AddPolygon(corners, part.color);
    }
}

void DrawTap(DrawList& list, float open) {
    constexpr Color kMetal = Color::Hex(0xC9C3EE);
    constexpr Color kMetalDark = Color::Hex(0x7E74C2);
    Shapes shapes;
    RoundedBox(shapes, {{-0.09f, -0.16f}, {0.09f, 0.04f}}, 0.04f, kMetalDark);
    RoundedBox(shapes, {{-0.07f, -0.14f}, {0.07f, 0.04f}}, 0.035f, kMetal);
    // The handle swings from across the spout to along it.
    const Affine handle = Affine::Place({0, 0.0f}, -90 * Clamp01(open));
    RoundedBox(shapes, {{-0.16f, -0.025f}, {0.16f, 0.025f}}, 0.025f, kRimShade, &handle);
    RoundedBox(shapes, Rect::Around({0, 0}, Vec2(0.07f)), 0.035f, kRim);
    shapes.Draw(list);
}

}  // namespace glass

Affine TubePlace(const Node& node, const Skeleton* skeleton) {
    if (!skeleton) return {};
    // Read from the right: from the tube's bone to the skeleton, out to the world, then into this
    // node's space. This lets the glass follow the bone though it hangs on another node.
    return node.ToWorld().Inverse() * skeleton->GetNode().ToWorld() * skeleton->PlaceOf(rig::kTube);
}

void TubeGlass::Draw(DrawList& list) const {
    const Affine place = TubePlace(GetNode(), skeleton.Get());
    // Judged in the world, so that a flip by a parent node counts as well as one by the skeleton.
    const bool isMirrored = (GetNode().ToWorld() * place).Determinant() < 0;
    // While the fake tube stands in for the body, its own cork shows.
    const bool isBodyShown = skeleton && skeleton->GetNode().IsActiveSelf();
    const float bodyCork = isBodyShown ? skeleton->Channel(rig::kCork) : 0;
    // The cork part is simply seated or absent. The other parts follow the skeleton's channel, but
    // a corked tube is held at 1 or more, so a channel of 0.3 shows a seated cork if corked and a
    // falling one if not.
    const float cork = m_Part == Part::Cork ? (isCorked ? 1.0f : 0.0f)
                                            : (isCorked && isBodyShown ? std::max(bodyCork, 1.0f) : bodyCork);
    // Whatever changes the drawing must be among these, or a change to it could leave the old
    // recording in use.
    const float inputs[] = {place.x.x,
                            place.x.y,
                            place.y.x,
                            place.y.y,
                            place.origin.x,
                            place.origin.y,
                            cork,
                            static_cast<float>(isMirrored),
                            static_cast<float>(isCap),
                            capColor.r,
                            capColor.g,
                            capColor.b,
                            capColor.a};
    list.Cached(m_Recording, inputs, [&] {
        if (m_Part != Part::Cork) GlassShapes(isMirrored).Draw(list, &place);
        // The back and the outline carry no cork, so it is not drawn twice.
        if (m_Part == Part::Cork || m_Part == Part::Front) DrawCork(list, place, cork);
    });
}

const glass::Shapes& TubeGlass::GlassShapes(bool isMirrored) const {
    // Only the front's light depends on the mirroring, which a tube turns through as it pours to either side.
    const bool isLitFromRight = m_Part == Part::Front && isMirrored;
    // Each TubeGlass remembers its shapes by side of the light, which saves the search in the map
    // on later draws.
    const glass::Shapes*& kept = m_Glass[isLitFromRight ? 1 : 0];
    if (kept) return *kept;
    // Every tube of a kind has the same glass, made once for them all; a shape lives as long as the game.
    static std::map<std::tuple<const TubeShape*, Part, bool>, glass::Shapes> made;
    // Entries of a map stay where they are as others are added, so the pointers kept by each tube
    // remain valid. The key holds the shape's address, not its contents.
    const auto [at, isNew] = made.try_emplace({&m_Shape, m_Part, isLitFromRight});
    if (isNew) {
        switch (m_Part) {
            case Part::Back: BuildBack(at->second, m_Shape); break;
            case Part::Front: BuildFront(at->second, m_Shape, isLitFromRight); break;
            case Part::Outline: BuildOutline(at->second, m_Shape); break;
            case Part::Cork: break;
        }
    }
    kept = &at->second;
    return *kept;
}

void TubeGlass::DrawCork(DrawList& list, const Affine& place, float seated) const {
    if (seated <= 0) return;
    const CorkLook look{CorkAlpha(seated), isCap, capColor};
    // The fall is not part of the look, since it goes into the place. From 0.4 seated the alpha
    // stays at 1, so the cork drops its last 0.42 without being built again.
    if (m_CorkKey != look) {
        m_CorkKey = look;
        m_Cork.Clear();
        BuildCork(m_Cork, m_Shape, look.alpha, look.isCap, look.capColor);
    }
    const Affine at = CorkPlace(place, seated);
    m_Cork.Draw(list, &at);
}

}  // namespace Kavri
