#include "board/tube/BottleFake.h"

#include "board/liquid/TubeRig.h"
#include "board/tube/Bottle.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

void BottleFake::OnEnable() {
    if (m_HasPlayed || !bottle) return;
    m_HasPlayed = true;
    // The demonstration's water is red throughout, in the body as in the rising column.
    constexpr Color kRed{1, 0, 0, 1};
    for (int layer = 1; layer <= bottle->m_MaxColor; ++layer) {
        bottle->SetColorWater(layer, false, false, kRed, Color{1, 0.35f, 0.35f, 1}, Color{1, 0.6f, 0.6f, 1});
    }
    if (const Ref<SkeletonAnimationWorldOT> body = bottle->skeletonAnim) {
        body->SetAnimation("Rot nuoc/RotNuoc4", false, [body] { body->SetAnimation(rig::kCloseTube, false); });
    }
    bottle->OnAnimWaterUpServiceFixbug(0);
}

}  // namespace Kavri
