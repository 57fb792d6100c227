/*
 * Builds the ice figure with its counter plate, in the look fixed at construction, and shakes it
 * sideways on request.
 */
#include "board/obstacle/BottleFrozen.h"

#include "board/obstacle/BoardUnits.h"
#include "ui/kit/Theme.h"

namespace Kavri {

namespace {

constexpr Vec2 kPlateAt = OnBoard(0, -200);
constexpr float kCountSize = OnBoard(60);

}  // namespace

Layout BottleFrozen::Build() {
    return BuildIce()
        .OrderOffset(obstacle_order::kIce)
        .With<SkeletonAnimationWorldOT>()
        .Bind(animFrozen)
        .Children(
            WorldPicture("board/ice_plate")
                .Named("Plate")
                .At(kPlateAt)
                .Bind(objTxtFrozen)
                .Children(Label("1", kit::Outlined(kCountSize, kit::Hue::Blue)).At(OnBoard(0, 2)).Bind(txtFrozen)))
        .With<BottleLayerHandler>()
        .Bind(layerHandler);
}

Layout BottleFrozen::BuildIce() {
    return m_Look == Look::Staged ? WorldFigure("ice_staged", "") : WorldFigure("ice", "");
}

void BottleFrozen::PlayShake(float duration, float strength, int vibrato) {
    // A running shake is finished before the resting position is read. Read in mid-shake, a
    // displaced spot would pass for the resting place, and repeated shakes could carry the ice
    // away from its tube.
    if (shakeTween.IsActive()) shakeTween.Kill(Finish::Yes);
    const Vec3 rest = GetNode().LocalPosition();
    const Ref<Node> node = GetNode();
    shakeTween = Tween(GetNode())
                     .ShakePosition({.strength = Vec3(strength, 0, 0), .vibrato = vibrato, .randomness = 90}, duration)
                     .OnComplete([node, rest] {
                         // The ref is tested because the node could be gone by the time the tween
                         // completes.
                         if (node) node->SetLocalPosition(rest);
                     });
}

}  // namespace Kavri
