// The one way in which liquid is drawn, whether by a tube's body, its rising column or its fake twin.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Math.h"
#include "board/liquid/Vessel.h"
#include "engine/render/DrawList.h"

namespace Kavri {

using base::Affine;
using base::Vec2;

struct LiquidColors {
    base::Color body;
    base::Color surface;
    base::Color highlight;

    bool operator==(const LiquidColors&) const = default;
};

/// Bands of liquid at one moment, bottom first. Amounts are areas in the vessel's space, so that a band keeps its
/// size however the vessel leans.
struct LiquidState {
    static constexpr size_t kMaxBands = 24;

    struct Band {
        /// Of all the liquid up to this band's top.
        float amount = 0;
        LiquidColors colors;

        bool operator==(const Band&) const = default;
    };

    /// Lays a band of that much on the others. One of nothing is passed over.
    void Add(float amount, const LiquidColors& colors);
    float Amount() const { return count ? bands[count - 1].amount : 0; }

    std::array<Band, kMaxBands> bands{};
    size_t count = 0;
    /// Upwards, in the vessel's space, of length 1.
    Vec2 up{0, 1};
    /// Of the surfaces away from level, in degrees anticlockwise, as liquid swings.
    float slosh = 0;
    /// Of the whole, at the bottom, that is left undrawn: the liquid below a rising column.
    float hidden = 0;
    /// Whether liquid above the lower side of the mouth runs away.
    bool spills = false;
    /// -1 when the light falls from the vessel's left, as it does unless the vessel is mirrored.
    float lightSide = -1;
    /// Whether the top band shows its lit surface.
    bool hasSurface = true;

    /// Bands past the count are never set, and so are left out.
    bool operator==(const LiquidState& other) const;
};

/// The liquid's polygons, in the vessel's space. They are worked out again only when the liquid changes.
class LiquidMesh {
public:
    /// A polygon of one colour.
    struct Patch {
        std::vector<Vec2> corners;
        base::Color color;
    };

    /// `pixel` is the size of a screen pixel in the vessel's space, by which pieces overlap so that no seam shows.
    void Update(const Vessel& vessel, const LiquidState& state, float pixel);
    /// Updates, and draws through `place`, which leads from the vessel's space to the graphic's.
    void Draw(engine::DrawList& list, const Vessel& vessel, const LiquidState& state, const Affine& place,
              float alpha = 1);

    /// Back to front.
    std::span<const Patch> Patches() const { return {m_Patches.data(), m_Used}; }
    /// Of the top surface along the state's `up`, once spilling is taken off; below the vessel when it is empty.
    float SurfaceLevel() const { return m_Surface; }
    /// How much is drawn, once spilling is taken off.
    float Amount() const { return m_Amount; }

private:
    /// A piece of the vessel or a strip of its light, pushed apart by the overlap, with its lowest and highest levels
    /// along the normal of the update under way.
    struct Part {
        std::vector<Vec2> corners;
        Vec2 reach{0};
    };

    /// Makes the parts again if the vessel, the overlap or the light's side has changed, and levels them along
    /// `normal`.
    void Prepare(const Vessel& vessel, Vec2 normal, float overlap, float side);
    /// The vessel between two levels along `normal`.
    void AddRegion(Vec2 normal, float low, float high, base::Color color);
    /// The lit strip on the light's side of the vessel between two levels.
    void AddStrip(Vec2 normal, float low, float high, base::Color color);
    void AddClipped(const Part& part, Vec2 normal, float low, float high, base::Color color);

    const Vessel* m_Vessel = nullptr;
    LiquidState m_State;
    float m_Pixel = 0;
    float m_Surface = 0;
    float m_Amount = 0;
    /// Kept so that its lists need no new memory.
    Vessel::Levels m_Levels;
    std::vector<Part> m_Pieces;
    std::vector<Part> m_Strips;
    /// What the parts were made for.
    const Vessel* m_PartsVessel = nullptr;
    float m_PartsOverlap = 0;
    float m_PartsSide = 0;
    /// Kept from one update to the next, so that their corners need no new memory.
    std::vector<Patch> m_Patches;
    size_t m_Used = 0;
    /// Counts the updates that worked the patches out again.
    uint32_t m_Version = 0;
    engine::DrawList::Recording m_Recording;
};

}  // namespace Kavri
