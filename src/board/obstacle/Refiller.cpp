#include "board/obstacle/Refiller.h"

#include "board/liquid/TubeShape.h"
#include "board/obstacle/BoardUnits.h"
#include "ui/kit/Theme.h"

namespace Kavri {

namespace {

/// The level hangs the pump this far below its spawn tube's mouth.
constexpr float kBelowMouth = 0.85f;

}  // namespace

Layout Refiller::Build() {
    // The pump's nozzle meets the foot of the small glass of spawn tubes.
    const float foot = kBelowMouth - TubeShape::Of(TubeModel::Tiny).height;
    return Group(WorldFigure("refiller", "idle")
                     .Named("Pump")
                     .At(0, foot)
                     .With<SkeletonAnimationWorldOT>()
                     .Bind(animation)
                     .Children(Label("0", kit::Outlined(OnBoard(52), kit::Hue::Blue))
                                   .At(OnBoard(0, -76))
                                   .OrderOffset(1)
                                   .Bind(txtNumSpawn)));
}

void Refiller::UpdatePool(int numSpawn) {
    txtNumSpawn->GetNode().SetActive(true);
    txtNumSpawn->SetNumber(numSpawn);
    animation->SetAnimation("idle", true);
}

void Refiller::OnAnimDisable(Action callback) {
    txtNumSpawn->GetNode().SetActive(false);
    const Ref<Refiller> self = *this;
    animation->SetAnimation("animation", false, [self, callback = std::move(callback)] {
        if (self) self->GetNode().SetActive(false);
        if (callback) callback();
    });
}

}  // namespace Kavri
