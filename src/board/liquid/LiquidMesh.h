// The one way in which liquid is drawn, whether by a tube's body, its rising column or its fake twin.
#pragma once

#include <array>
#include <vector>

#include "base/Math.h"
#include "engine/render/DrawList.h"

namespace Kavri {

class Vessel;

struct LiquidColors {
    base::Color body;
    base::Color surface;
    base::Color highlight;

    bool operator==(const LiquidColors&) const = default;
};

/// Bands of liquid at one moment. Heights are those that the liquid would have in the upright vessel.
struct LiquidState {
    static constexpr size_t kMaxBands = 4;

    struct Band {
        float top = 0;
        LiquidColors colors;

        bool operator==(const Band&) const = default;
    };

    /// Lays a band on the others. One of no thickness is passed over.
    void Add(float top, const LiquidColors& colors);

    /// What the lowest band stands on.
    float floor = 0;
    std::array<Band, kMaxBands> bands{};
    size_t count = 0;
    /// Of the vessel, in degrees anticlockwise.
    float tilt = 0;
    /// Of the surface away from level, in degrees.
    float slosh = 0;
    /// The height of the rings on the surface, and how far they have travelled.
    float ripple = 0;
    float ripplePhase = 0;
    bool hasSurface = true;

    bool operator==(const LiquidState&) const = default;
};

/// The triangles of a vessel's liquid, in the vessel's space. They are kept until the liquid changes.
class LiquidMesh {
public:
    /// `pixel` is the width over which edges are smoothed.
    void Update(const Vessel& vessel, const LiquidState& state, float pixel);
    /// Updates, and adds the triangles to the list.
    void Draw(engine::DrawList& list, const Vessel& vessel, const LiquidState& state);

    const std::vector<engine::MeshVertex>& Vertices() const { return m_Vertices; }
    const std::vector<uint16_t>& Indices() const { return m_Indices; }

private:
    LiquidState m_State;
    float m_Pixel = 0;
    std::vector<engine::MeshVertex> m_Vertices;
    std::vector<uint16_t> m_Indices;
};

}  // namespace Kavri
