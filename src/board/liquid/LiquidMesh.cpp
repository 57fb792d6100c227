#include "board/liquid/LiquidMesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "board/liquid/Vessel.h"

namespace Kavri {

using namespace base;
namespace {

/// The lit band under the top surface, in the vessel's units.
constexpr float kSurfaceDepth = 0.055f;
/// The soft reflection in the liquid, as fractions of the half width at each height from the middle, so that it
/// follows the walls down a round bulb as it does down a straight tube.
constexpr float kHighlightFrom = 0.80f;
constexpr float kHighlightTo = 0.56f;
constexpr float kHighlightAlpha = 0.55f;

Vec2 Turned(Vec2 v, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

/// The piece, its top and bottom pushed apart so that neighbours overlap where their smoothed edges meet.
void Widen(std::span<const Vec2> piece, float overlap, std::vector<Vec2>& out) {
    float low = INFINITY;
    float high = -INFINITY;
    for (const Vec2 corner : piece) {
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    out.assign(piece.begin(), piece.end());
    for (Vec2& corner : out) {
        if (corner.y == high) corner.y += overlap;
        if (corner.y == low) corner.y -= overlap;
    }
}

/// The lit strip between two rows of the vessel, on one side, widened as the pieces are.
void StripBetween(const Vessel::Row& low, const Vessel::Row& high, float side, float overlap, std::vector<Vec2>& out) {
    out.clear();
    out.push_back({side * kHighlightTo * low.halfWidth, low.y - overlap});
    if (low.halfWidth > 0) out.push_back({side * kHighlightFrom * low.halfWidth, low.y - overlap});
    out.push_back({side * kHighlightFrom * high.halfWidth, high.y + overlap});
    if (high.halfWidth > 0) out.push_back({side * kHighlightTo * high.halfWidth, high.y + overlap});
}

}  // namespace

void LiquidState::Add(float amount, const LiquidColors& colors) {
    if (amount <= 0 || count == kMaxBands) return;
    bands[count] = {Amount() + amount, colors};
    ++count;
}

bool LiquidState::operator==(const LiquidState& other) const {
    return count == other.count && up == other.up && slosh == other.slosh && hidden == other.hidden &&
           spills == other.spills && lightSide == other.lightSide && hasSurface == other.hasSurface &&
           std::equal(bands.begin(), bands.begin() + static_cast<ptrdiff_t>(count), other.bands.begin());
}

void LiquidMesh::Prepare(const Vessel& vessel, Vec2 normal, float overlap, float side) {
    if (m_PartsVessel != &vessel || m_PartsOverlap != overlap || m_PartsSide != side) {
        m_PartsVessel = &vessel;
        m_PartsOverlap = overlap;
        m_PartsSide = side;
        m_Pieces.resize(vessel.Pieces().size());
        for (size_t i = 0; i < m_Pieces.size(); ++i) Widen(vessel.Pieces()[i], overlap, m_Pieces[i].corners);
        m_Strips.clear();
        thread_local std::vector<Vec2> strip;
        const std::span<const Vessel::Row> rows = vessel.Rows();
        for (size_t i = 1; i < rows.size(); ++i) {
            StripBetween(rows[i - 1], rows[i], side, overlap, strip);
            if (strip.size() >= 3) m_Strips.push_back({strip});
        }
    }
    for (std::vector<Part>* parts : {&m_Pieces, &m_Strips}) {
        for (Part& part : *parts) {
            part.reach = {INFINITY, -INFINITY};
            for (const Vec2 corner : part.corners) {
                part.reach.x = std::min(part.reach.x, glm::dot(corner, normal));
                part.reach.y = std::max(part.reach.y, glm::dot(corner, normal));
            }
        }
    }
}

void LiquidMesh::AddRegion(Vec2 normal, float low, float high, base::Color color) {
    if (high <= low || color.a <= 0) return;
    for (const Part& piece : m_Pieces) AddClipped(piece, normal, low, high, color);
}

void LiquidMesh::AddStrip(Vec2 normal, float low, float high, base::Color color) {
    if (high <= low || color.a <= 0) return;
    for (const Part& strip : m_Strips) AddClipped(strip, normal, low, high, color);
}

void LiquidMesh::AddClipped(const Part& part, Vec2 normal, float low, float high, base::Color color) {
    // Each cut adds at most one corner to a convex polygon, and a piece or strip has four at most.
    constexpr size_t kMostCorners = 4;
    const std::span<const Vec2> polygon = part.corners;
    if (polygon.size() > kMostCorners) throw std::invalid_argument("A piece of liquid has more than four corners");
    // Where the corners lie, reckoned as the cuts reckon each of them, so that a polygon that neither cut would change
    // is taken or left whole, to the bit as cutting it would. A cut's test only grows with a corner's level, so the
    // lowest and highest corners answer it for all.
    const bool isAllUnderTop = part.reach.y - high <= 0;
    const bool isAllOverTop = part.reach.x - high > 0;
    const bool isAllOverBottom = -part.reach.x - (-low) <= 0;
    const bool isAllUnderBottom = -part.reach.y - (-low) > 0;
    if (isAllOverTop || (isAllUnderTop && isAllUnderBottom)) return;
    std::array<Vec2, 2 * kMostCorners> below;
    std::array<Vec2, 4 * kMostCorners> between;
    std::span<const Vec2> kept = polygon;
    if (!isAllUnderTop || !isAllOverBottom) {
        const size_t belowCount = ClipBelowInto(polygon, normal, high, below.data());
        kept = std::span(between.data(),
                         ClipBelowInto(std::span(below.data(), belowCount), -normal, -low, between.data()));
    }
    if (kept.size() < 3) return;
    if (m_Used == m_Patches.size()) m_Patches.emplace_back();
    Patch& patch = m_Patches[m_Used++];
    patch.corners.assign(kept.begin(), kept.end());
    patch.color = color;
}

void LiquidMesh::Update(const Vessel& vessel, const LiquidState& state, float pixel) {
    if (m_Vessel == &vessel && state == m_State && std::abs(pixel - m_Pixel) < m_Pixel * 0.25f) return;
    m_Vessel = &vessel;
    m_State = state;
    m_Pixel = pixel;
    m_Used = 0;
    ++m_Version;

    const Vec2 normal = Turned(state.up, state.slosh);
    Vessel::Levels& across = m_Levels;
    across.Aim(vessel, normal);
    const float floor = across.Span().x;
    m_Amount = std::min(state.Amount(), vessel.Area());
    if (state.spills) m_Amount = std::min(m_Amount, vessel.Holds(normal));
    m_Surface = m_Amount > 0 ? across.For(m_Amount) : floor;
    if (m_Amount <= 0) return;

    // Each band is drawn from the floor up, the top one first, so that every boundary lies on liquid.
    std::array<float, LiquidState::kMaxBands> levels{};
    for (size_t i = 0; i < state.count; ++i) {
        const float amount = std::min(state.bands[i].amount, m_Amount);
        levels[i] = amount >= m_Amount ? m_Surface : across.For(amount);
    }
    const float overlap = pixel * 0.75f;
    Prepare(vessel, normal, overlap, state.lightSide);
    const float bottom = (state.hidden > 0 ? across.For(std::min(state.hidden, m_Amount)) : floor) - overlap;
    for (size_t i = state.count; i-- > 0;) {
        if (i > 0 && state.bands[i - 1].amount >= m_Amount) continue;
        AddRegion(normal, bottom, levels[i] + (i + 1 < state.count ? overlap : 0), state.bands[i].colors.body);
    }

    for (size_t i = 0; i < state.count; ++i) {
        const float low = i == 0 ? bottom : levels[i - 1];
        // Mixed into the body rather than laid over it, so that the overlaps of the pieces leave no stripes.
        const LiquidColors& colors = state.bands[i].colors;
        const base::Color light = Lerp(colors.body, colors.highlight, kHighlightAlpha * colors.highlight.a);
        AddStrip(normal, low, levels[i] + (i + 1 < state.count ? overlap : 0), light.WithAlpha(colors.body.a));
        if (state.bands[i].amount >= m_Amount) break;
    }

    if (!state.hasSurface) return;
    size_t top = 0;
    while (top + 1 < state.count && state.bands[top].amount < m_Amount) ++top;
    const float depth = std::min(kSurfaceDepth, m_Surface - floor);
    AddRegion(normal, m_Surface - depth, m_Surface, state.bands[top].colors.surface);
}

void LiquidMesh::Draw(engine::DrawList& list, const Vessel& vessel, const LiquidState& state, const Affine& place,
                      float alpha) {
    const float scale = std::sqrt(std::abs(place.Determinant()));
    Update(vessel, state, scale > 0 ? list.PixelSize() / scale : 0.01f);
    const float inputs[] = {std::bit_cast<float>(m_Version),
                            place.x.x,
                            place.x.y,
                            place.y.x,
                            place.y.y,
                            place.origin.x,
                            place.origin.y,
                            alpha};
    list.Cached(m_Recording, inputs, [&] {
        thread_local std::vector<Vec2> corners;
        for (const Patch& patch : Patches()) {
            corners.clear();
            for (const Vec2 corner : patch.corners) corners.push_back(place * corner);
            // A mirroring place would turn the polygon clockwise, which the list takes as well.
            list.AddPolygon(corners, patch.color.WithAlpha(patch.color.a * alpha));
        }
    });
}

}  // namespace Kavri
