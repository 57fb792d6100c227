#pragma once

#include <vector>

#include "board/liquid/LiquidMesh.h"
#include "core/Kavri.h"

namespace Kavri {

class SkeletonAnimationWorldOT;
struct Chamber;

/// A column of liquid with a surface that rides on it. In an ordinary tube it carries the incoming layers while they
/// rise; in a long or giant tube, or on one floor of one, it is all the liquid there is.
///
/// Heights are in the column's own units, from its foot.
class WaterUpController : public _BaseBehaviour {
public:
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

    explicit WaterUpController(const Chamber& chamber);
    Layout Build();

    void Init(std::vector<Ref<WaterUpController>> priorityFloors = {});
    void Show();
    void Hide();
    void ResetState();
    void KillTweens();

    float CalculateHeightOfWater(int colorCount, int maxColor) const;
    float CalculateTimeWaterUp(int numColor, bool isOtherBottleCutInLine, float deltaTimeMove) const;
    float GetCurrentHeight() const { return m_Height; }
    /// Of the surface as it is drawn, in the tube's space.
    float Level() const { return m_Level; }
    bool IsShown() const { return waterUpHolder->IsActiveSelf(); }

    void ResetVisual(int fillCount, int topColorId);
    void Setup(bool isOtherBottleCutInLine, int numColorCanAdd, int totalFillCount, bool isSpecialBottle);
    void AnimateWaterUp(Rise rise);
    void PlayPourAnimationOnly(int colorId, int numColor);
    /// The demo tube's rise, in red. Returns how long it takes.
    float AnimateDemo(float beginHeight);
    void CheckDisablePrioritySurfaces();

    Ref<Node> waterUpHolder;
    /// Rides at the liquid's level. While it is hidden the chamber is drawn brimful.
    Ref<Node> objSurface;
    Ref<SkeletonAnimationWorldOT> animWaterSurface;
    int maxCapacity = 4;
    int numWaterToFullTube = 4;
    int lastNumClrUp = 0;
    int currentNumClrUp = 0;

private:
    void OnLateUpdate(float delta) override;
    void DrawColumn(DrawList& list);
    void SetColors(int colorId);
    void PlaySurface(int numColor, Action onSettled);
    float RestLevel(int fillCount) const;
    void SetLevel(float level);

    const Chamber& m_Chamber;
    std::vector<Ref<WaterUpController>> priorityFloors;
    LiquidColors m_Colors;
    LiquidMesh m_Mesh;

    // The column as the rise moves it.
    float m_Foot = 0;
    float m_Height = 0;
    Motion m_Rise;

    // The liquid as it is drawn, in the tube's space: it stands on `m_Floor`, and follows the column up to `m_Ceiling`.
    float m_Floor = 0;
    float m_Level = 0;
    float m_Ceiling = 0;
};

}  // namespace Kavri
