// The inside of a piece of glassware, as liquid sees it: how much it holds below a level, whichever way it leans.
#pragma once

#include <span>
#include <vector>

#include "base/Math.h"

namespace Kavri {

using base::Affine;
using base::Vec2;

/// The hollow of a glass, in its own space, made of convex pieces that do not overlap. It is symmetric about x = 0,
/// and its mouth is its top edge.
class Vessel {
public:
    /// A slice at one height: half of the inner width.
    struct Row {
        float y = 0;
        float halfWidth = 0;
    };

    Vessel() = default;
    /// Rows bottom first. Between two rows the walls are straight.
    explicit Vessel(std::vector<Row> rows);

    /// A test tube: straight walls down from the mouth, and a round foot.
    static Vessel Tube(float height, float halfWidth, float top = 0);
    /// A round-bottomed flask with a neck.
    static Vessel Flask(float height, float bulbRadius, float neckHalfWidth, float top = 0);
    /// A tank with rounded lower corners.
    static Vessel Tank(float height, float halfWidth, float cornerRadius, float top = 0);
    /// Broad shoulders and a pointed, rounded foot: a heart without its notch, which the glass draws.
    static Vessel Heart(float height, float halfWidth, float neckHalfWidth, float neckHeight, float top = 0);

    float Bottom() const { return m_Rows.empty() ? 0 : m_Rows.front().y; }
    float Top() const { return m_Rows.empty() ? 0 : m_Rows.back().y; }
    float MouthHalfWidth() const { return m_Rows.empty() ? 0 : m_Rows.back().halfWidth; }
    float Area() const { return m_Area; }
    std::span<const Row> Rows() const { return m_Rows; }
    /// Each a convex polygon, anticlockwise.
    const std::vector<std::vector<Vec2>>& Pieces() const { return m_Pieces; }

    /// Of what lies where dot(p, up) <= level. `up` is of length 1.
    float AreaBelow(Vec2 up, float level) const;
    /// The level at which AreaBelow reaches `area`: from the lowest point when it is 0, to the highest when it is all.
    float LevelFor(Vec2 up, float area) const;
    /// The lowest and highest levels of the hollow along `up`.
    Vec2 Span(Vec2 up) const;
    /// What it can hold with `up` pointing upwards, before liquid runs over the lower side of the mouth.
    float Holds(Vec2 up) const;
    /// The corner of the mouth that lies lowest along `up`: where the liquid leaves.
    Vec2 Lip(Vec2 up) const;

    /// The outline, anticlockwise from the right side of the mouth, for the glass around it.
    std::vector<Vec2> Outline() const;

    /// The hollow along one `up`, for finding several levels with what they share worked out once.
    class Levels {
    public:
        Levels() = default;
        Levels(const Vessel& vessel, Vec2 up) { Aim(vessel, up); }
        /// Along another `up`, or across another vessel, keeping its memory.
        void Aim(const Vessel& vessel, Vec2 up);
        /// As LevelFor.
        float For(float area) const;
        /// As the vessel's Span.
        Vec2 Span() const;

    private:
        float AreaBelow(float level) const;
        /// Kept, since the levels of one lean look at the same corners.
        float AreaBelowCorner(size_t corner) const;

        const Vessel* m_Vessel = nullptr;
        Vec2 m_Up{0, 1};
        std::vector<Vec2> m_Reaches;
        /// Each corner's level, lowest first, once each.
        std::vector<float> m_Corners;
        /// NaN where not yet worked out.
        mutable std::vector<float> m_CornerAreas;
    };

private:
    std::vector<Row> m_Rows;
    std::vector<std::vector<Vec2>> m_Pieces;
    std::vector<float> m_PieceAreas;
    float m_Area = 0;
};

/// The part of a convex polygon where dot(p, normal) <= level, appended to `out` (which is cleared first).
void ClipBelow(std::span<const Vec2> polygon, Vec2 normal, float level, std::vector<Vec2>& out);
/// The same into `out`, which has room for twice the polygon's corners. Returns how many it holds.
size_t ClipBelowInto(std::span<const Vec2> polygon, Vec2 normal, float level, Vec2* out);
/// Of a polygon, by the shoelace formula; positive anticlockwise.
float PolygonArea(std::span<const Vec2> polygon);

}  // namespace Kavri
