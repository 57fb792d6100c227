#pragma once

#include "core/Kavri.h"
#include "engine/skeleton/Skeleton.h"

namespace Kavri {

class Bottle;
class SkeletonAnimationWorldOT;

/// The falling stream of a pour. It belongs to the tube that receives, and is lent to the tube that pours.
///
/// Its node stands over the middle of the receiving tube at the height of the pourer's lip. It draws a jet that
/// leaves the lip, bends down and ends in a splash on the receiving liquid; its skeleton keys how far the head and
/// the tail of the jet have fallen.
class WaterSteam : public _BaseBehaviour {
public:
    Layout Build();

    void Init();
    /// The counts are the receiver's, with the poured layers already added.
    void ActiveAndStartPour(bool isLeft, int colorId, int ColorCount, int numColor, int m_MaxColor, int lastNumClr,
                            bool isGiantBottle, bool isMultiFloor, int numWaterToFullTube, int firstFloorMaxCapacity);
    void SetTimeScaleAnim(float timeScale);
    /// Lets the last of the liquid fall, and then frees the stream.
    void AnimEnd(int m_MaxColor = 0, int ColorCount = 0);
    /// How long a stream is that falls past so many empty slots.
    static float scaleY(int layers, bool isGiantBottle);

    Ref<Bottle> currentBottle;
    /// The pourer's lip, or its tap.
    Ref<Node> posFollow;
    bool isAssigned = false;
    bool isFollow = false;
    bool isLeft = false;
    float timeScale = 1;

private:
    class Jet;

    void OnLateUpdate(float delta) override;
    void DrawJet(DrawList& list) const;

    Ref<SkeletonAnimationWorldOT> anim;
    Ref<Skeleton> m_Skeleton;
    Vec3 initialAnimScale{1};
    bool isScaleCached = false;
    Color m_Color;
    /// Where the liquid leaves the pourer, from the stream's own origin, kept once the pourer has gone.
    Vec2 m_Source{0};
    float m_Age = 0;
};

}  // namespace Kavri
