#pragma once

#include "core/Kavri.h"

namespace Kavri {

class Bottle;
class SkeletonAnimationWorldOT;

/// The falling stream of a pour. It belongs to the tube that receives, and is lent to the tube that pours.
class WaterSteam : public _BaseBehaviour {
public:
    Layout Build();

    void Init();
    /// The counts are the receiver's, with the poured layers already added.
    void ActiveAndStartPour(bool isLeft, int colorId, int ColorCount, int numColor, int m_MaxColor, int lastNumClr,
                            bool isGiantBottle, bool isMultiFloor, int numWaterToFullTube, int firstFloorMaxCapacity);
    void SetTimeScaleAnim(float timeScale);
    /// Lets the last of the liquid fall, and then frees the stream.
    void AnimEnd();
    /// How long a stream is that falls past so many empty slots.
    static float scaleY(int numWaterToMax, bool isGiantBottle);

    Ref<Bottle> currentBottle;
    /// The pourer's lip, or its tap.
    Ref<Node> posFollow;
    bool isAssigned = false;
    bool isFollow = false;
    bool isLeft = false;

private:
    void OnLateUpdate(float delta) override;
    void DrawJet(DrawList& list, Color tint) const;
    float Drop() const;

    Ref<SkeletonAnimationWorldOT> anim;
    Ref<Node> m_Splash;
    /// Where the liquid leaves the pourer, from the stream's own origin.
    Vec2 m_Source{0};
    float m_Reach = 0;
    float m_Age = 0;
};

}  // namespace Kavri
