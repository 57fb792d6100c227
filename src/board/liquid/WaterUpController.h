#pragma once

#include <vector>

#include "board/liquid/LiquidMesh.h"
#include "core/Kavri.h"
#include "engine/skeleton/Skeleton.h"

namespace Kavri {

class SkeletonAnimationWorldOT;
struct Chamber;

/// A column of liquid with a surface that rides on it. In an ordinary tube it carries the incoming layers while they
/// rise; in a long or giant tube, or on one floor of one, it is all the liquid there is.
///
/// Heights are in the column's own units, from its foot: a layer is `kLayerUnit`, and an ordinary tube's column
/// starts `kBase` below its first layer's surface, as its markers do. It is drawn in its chamber like the tube's
/// body, so the two meet without a seam.
class WaterUpController : public _BaseBehaviour {
public:
    static constexpr float kLayerUnit = 0.805f;
    static constexpr float kBase = 0.125f;

    /// One rise.
    struct Rise {
        int colorId = 0;
        int numColor = 0;
        bool isOtherBottleCutInLine = false;
        /// The layers there will be afterwards.
        int totalFillCount = 0;
        /// Long or giant.
        bool isSpecialBottle = false;
        bool isGiantBottle = false;
        Curve waterUpCurve;
        float beginHeight = 0;
        float deltaTimeMove = 0;
        /// Runs when the surface has settled.
        Action onActiveFakeBottle;
        Action onComplete;
        /// More steps follow, so there is no wait for the stream's tail.
        bool isIntermediate = false;
    };

    explicit WaterUpController(const Chamber& chamber) : m_Chamber(chamber) {}
    Layout Build();

    void Init(bool isGiant, std::vector<Ref<WaterUpController>> floors = {});
    void Show();
    void Hide();
    void ResetState();
    void KillTweens();

    float CalculateHeightOfWater(int colorCount, int maxColor) const;
    float CalculateTimeWaterUp(int numColor, bool isOtherBottleCutInLine, float deltaTimeMove) const;
    float GetCurrentHeight() const { return m_Height; }
    bool IsShown() const { return waterUpHolder && waterUpHolder->IsActiveSelf(); }
    /// The liquid's surface, upright, in the tube's space; the chamber's floor when it is empty.
    float SurfaceY() const;
    /// The layers that it shows now, its foot included.
    float ShownLayers() const;

    void ResetVisual(int fillCount, int topColorId);
    void Setup(bool isOtherBottleCutInLine, int numColorCanAdd, int totalFillCount, bool isSpecialBottle,
               int topColorId);
    void AnimateWaterUp(Rise rise);
    void PlayPourAnimationOnly(int colorId, int numColor);
    /// The demo tube's rise, in red, from `beginHeight` to its top. Returns how long it takes.
    float AnimateDemo(float beginHeight, float seconds);
    void CheckDisablePrioritySurfaces();
    /// The body whose lean it follows.
    void Follow(Ref<Skeleton> body) { m_Body = body; }

    Ref<Node> waterUpHolder;
    /// Rides at the liquid's level.
    Ref<Node> objSurface;
    Ref<SkeletonAnimationWorldOT> animWaterSurface;
    bool isWaterUpPriority = false;
    bool isGiantBottle = false;
    int maxCapacity = 4;
    int numWaterToFullTube = 4;
    int lastNumClrUp = 0;
    int currentNumClrUp = 0;

private:
    class Column;

    void DrawColumn(DrawList& list, const Affine& place) const;
    void SetColors(int colorId);
    void PlaySurface(int numColor, Action onSettled, float timeScale);
    /// The layers that a height shows, above the foot.
    float LayersAt(float height) const;
    void SetHeight(float height);
    void PlaceSurface();

    const Chamber& m_Chamber;
    std::vector<Ref<WaterUpController>> priorityFloors;
    LiquidColors m_Colors;
    mutable LiquidMesh m_Mesh;
    Ref<Skeleton> m_Body;
    Ref<Skeleton> m_Surface;
    /// What waits for the surface of the running rise to settle.
    Action m_OnSettled;

    /// Layers below the column, which the body draws.
    float m_Foot = 0;
    float m_Height = 0;
    /// The most layers it shows, foot included, so a column that overshoots its markers stops at the liquid's top.
    float m_Ceiling = 0;
};

}  // namespace Kavri
