#include "board/liquid/Vessel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Kavri {

using namespace base;
namespace {

constexpr int kArcSteps = 10;

void AddArc(std::vector<Vessel::Row>& rows, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        const Vessel::Row row{centre.y + radius * std::sin(angle), centre.x + radius * std::cos(angle)};
        if (rows.empty() || row.y > rows.back().y + 1e-5f) rows.push_back(row);
    }
}

}  // namespace

size_t ClipBelowInto(std::span<const Vec2> polygon, Vec2 normal, float level, Vec2* out) {
    const size_t count = polygon.size();
    if (count == 0) return 0;
    size_t kept = 0;
    const float first = glm::dot(polygon[0], normal) - level;
    float da = first;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % count];
        const float db = i + 1 < count ? glm::dot(b, normal) - level : first;
        if (da <= 0) out[kept++] = a;
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out[kept++] = a + (b - a) * (da / (da - db));
        da = db;
    }
    return kept;
}

void ClipBelow(std::span<const Vec2> polygon, Vec2 normal, float level, std::vector<Vec2>& out) {
    out.resize(2 * polygon.size());
    out.resize(ClipBelowInto(polygon, normal, level, out.data()));
}

float PolygonArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

namespace {

/// Of the part of a piece below a level; 0 when that is less than a triangle. The piece is never cut into more corners
/// than this holds.
float ClippedArea(std::span<const Vec2> piece, Vec2 up, float level) {
    constexpr size_t kMostCorners = 8;
    if (piece.size() > kMostCorners) {
        thread_local std::vector<Vec2> clipped;
        ClipBelow(piece, up, level, clipped);
        return clipped.size() >= 3 ? PolygonArea(clipped) : 0;
    }
    std::array<Vec2, 2 * kMostCorners> clipped;
    const size_t count = ClipBelowInto(piece, up, level, clipped.data());
    return count >= 3 ? PolygonArea(std::span(clipped.data(), count)) : 0;
}

}  // namespace

Vessel::Vessel(std::vector<Row> rows) : m_Rows(std::move(rows)) {
    for (size_t i = 1; i < m_Rows.size(); ++i) {
        const Row& low = m_Rows[i - 1];
        const Row& high = m_Rows[i];
        std::vector<Vec2> piece;
        piece.push_back({-low.halfWidth, low.y});
        if (low.halfWidth > 0) piece.push_back({low.halfWidth, low.y});
        piece.push_back({high.halfWidth, high.y});
        if (high.halfWidth > 0) piece.push_back({-high.halfWidth, high.y});
        if (piece.size() < 3) continue;
        m_PieceAreas.push_back(PolygonArea(piece));
        m_Area += m_PieceAreas.back();
        m_Pieces.push_back(std::move(piece));
    }
}

Vessel Vessel::Tube(float height, float halfWidth, float top) {
    std::vector<Row> rows;
    AddArc(rows, {0, top - height + halfWidth}, halfWidth, -90, 0, kArcSteps);
    rows.push_back({top, halfWidth});
    return Vessel(std::move(rows));
}

Vessel Vessel::Flask(float height, float bulbRadius, float neckHalfWidth, float top) {
    std::vector<Row> rows;
    const Vec2 centre{0, top - height + bulbRadius};
    // The bulb rises until it is as narrow as the neck, which goes straight up from there.
    const float shoulder = Degrees(std::acos(neckHalfWidth / bulbRadius));
    AddArc(rows, centre, bulbRadius, -90, shoulder, 2 * kArcSteps);
    rows.push_back({top, neckHalfWidth});
    return Vessel(std::move(rows));
}

Vessel Vessel::Tank(float height, float halfWidth, float cornerRadius, float top) {
    std::vector<Row> rows{{top - height, halfWidth - cornerRadius}};
    AddArc(rows, {halfWidth - cornerRadius, top - height + cornerRadius}, cornerRadius, -90, 0, kArcSteps);
    rows.push_back({top, halfWidth});
    return Vessel(std::move(rows));
}

Vessel Vessel::Heart(float height, float halfWidth, float neckHalfWidth, float neckHeight, float top) {
    std::vector<Row> rows;
    const float bottom = top - height;
    const float body = height - neckHeight;
    // The point, a short round foot, sides that bow out up to the widest place, then the lobes' round tops.
    const float widest = bottom + body * 0.62f;
    const float lobe = body - (widest - bottom);
    rows.push_back({bottom, 0});
    constexpr int kSides = 14;
    for (int i = 1; i <= kSides; ++i) {
        const float t = static_cast<float>(i) / kSides;
        const float bow = std::sin(t * std::numbers::pi_v<float> / 2);
        rows.push_back({bottom + (widest - bottom) * t, halfWidth * (0.18f + 0.82f * (0.55f * t + 0.45f * bow))});
    }
    for (int i = 1; i <= kSides; ++i) {
        const float angle = static_cast<float>(i) / kSides * std::numbers::pi_v<float> / 2;
        const float width = halfWidth * std::cos(angle);
        if (width < neckHalfWidth) break;
        rows.push_back({widest + lobe * std::sin(angle), width});
    }
    rows.push_back({rows.back().y + 0.02f, neckHalfWidth});
    rows.push_back({top, neckHalfWidth});
    return Vessel(std::move(rows));
}

float Vessel::AreaBelow(Vec2 up, float level) const {
    float area = 0;
    for (const std::vector<Vec2>& piece : m_Pieces) area += ClippedArea(piece, up, level);
    return area;
}

Vec2 Vessel::Span(Vec2 up) const {
    Vec2 span{INFINITY, -INFINITY};
    for (const std::vector<Vec2>& piece : m_Pieces) {
        for (const Vec2 corner : piece) {
            span.x = std::min(span.x, glm::dot(corner, up));
            span.y = std::max(span.y, glm::dot(corner, up));
        }
    }
    return m_Pieces.empty() ? Vec2(0) : span;
}

float Vessel::LevelFor(Vec2 up, float area) const {
    // Kept from call to call, so that its lists need no new memory; nothing that it calls comes back here.
    thread_local Levels levels;
    levels.Aim(*this, up);
    return levels.For(area);
}

void Vessel::Levels::Aim(const Vessel& vessel, Vec2 up) {
    m_Vessel = &vessel;
    m_Up = up;
    // Each piece's lowest and highest level, so that each area clips only the pieces that its level crosses.
    m_Reaches.clear();
    for (const std::vector<Vec2>& piece : vessel.m_Pieces) {
        Vec2 reach{INFINITY, -INFINITY};
        for (const Vec2 corner : piece) {
            reach.x = std::min(reach.x, glm::dot(corner, up));
            reach.y = std::max(reach.y, glm::dot(corner, up));
        }
        m_Reaches.push_back(reach);
    }
    m_Corners.clear();
    for (const Row& row : vessel.m_Rows) {
        m_Corners.push_back(glm::dot(Vec2(row.halfWidth, row.y), up));
        m_Corners.push_back(glm::dot(Vec2(-row.halfWidth, row.y), up));
    }
    std::ranges::sort(m_Corners);
    m_Corners.erase(std::unique(m_Corners.begin(), m_Corners.end()), m_Corners.end());
    m_CornerAreas.assign(m_Corners.size(), NAN);
}

float Vessel::Levels::AreaBelowCorner(size_t corner) const {
    float& area = m_CornerAreas[corner];
    if (std::isnan(area)) area = AreaBelow(m_Corners[corner]);
    return area;
}

Vec2 Vessel::Levels::Span() const {
    Vec2 span{INFINITY, -INFINITY};
    for (const Vec2 reach : m_Reaches) span = {std::min(span.x, reach.x), std::max(span.y, reach.y)};
    return m_Reaches.empty() ? Vec2(0) : span;
}

float Vessel::Levels::AreaBelow(float level) const {
    // One wholly below counts whole and one wholly above not at all, to the bit, as clipping them would.
    float below = 0;
    for (size_t i = 0; i < m_Reaches.size(); ++i) {
        if (m_Reaches[i].y - level <= 0) {
            below += m_Vessel->m_PieceAreas[i];
        } else if (m_Reaches[i].x - level <= 0) {
            below += ClippedArea(m_Vessel->m_Pieces[i], m_Up, level);
        }
    }
    return below;
}

float Vessel::Levels::For(float area) const {
    const Vec2 span = Span();
    if (area <= 0) return span.x;
    if (area >= m_Vessel->m_Area) return span.y;
    // Between two neighbouring corners' levels each piece's width across `up` changes linearly, so the area grows as
    // a quadratic there. The corners bracket the level; three areas give the quadratic, which is then solved.
    size_t low = 0;
    size_t high = m_Corners.size() - 1;
    float lowArea = 0;
    float highArea = m_Vessel->m_Area;
    while (high - low > 1) {
        const size_t middle = (low + high) / 2;
        const float below = AreaBelowCorner(middle);
        if (below <= area) {
            low = middle;
            lowArea = below;
        } else {
            high = middle;
            highArea = below;
        }
    }
    const float from = m_Corners[low];
    const float to = m_Corners[high];
    // With s running from 0 to 1 across the bracket, the area is lowArea + b s + c s^2.
    const float middleArea = AreaBelow((from + to) / 2);
    const float b = 4 * middleArea - 3 * lowArea - highArea;
    const float c = 2 * highArea + 2 * lowArea - 4 * middleArea;
    const float more = area - lowArea;
    const float root = std::sqrt(std::max(b * b + 4 * c * more, 0.0f));
    // The form that loses nothing when c is small, where the quadratic is nearly a line.
    const float s = b + root > 0 ? Clamp01(2 * more / (b + root)) : 0.5f;
    return from + (to - from) * s;
}

Vec2 Vessel::Lip(Vec2 up) const {
    const Vec2 right{MouthHalfWidth(), Top()};
    const Vec2 left{-MouthHalfWidth(), Top()};
    return glm::dot(right, up) <= glm::dot(left, up) ? right : left;
}

float Vessel::Holds(Vec2 up) const {
    return AreaBelow(up, glm::dot(Lip(up), up));
}

std::vector<Vec2> Vessel::Outline() const {
    std::vector<Vec2> outline;
    for (auto row = m_Rows.rbegin(); row != m_Rows.rend(); ++row) outline.push_back({row->halfWidth, row->y});
    for (const Row& row : m_Rows) {
        if (row.halfWidth > 0 || &row != &m_Rows.front()) outline.push_back({-row.halfWidth, row.y});
    }
    // That ran clockwise, from the right of the mouth down and round.
    std::reverse(outline.begin(), outline.end());
    return outline;
}

}  // namespace Kavri
