/*
 * Builds the cloth and its badge, then plays their removal. Build lays out the figure with the
 * badge and the spark emitter as its children, and fills the refs that the other two methods use,
 * so it has to run first. OnDone fires a trigger on the badge's animator, while Unveil starts
 * sparks, cloth and badge together.
 */
#include "board/obstacle/BottleCover.h"

#include "board/obstacle/BoardUnits.h"
#include "core/motion/TweenControl.h"
#include "ui/kit/Theme.h"

namespace Kavri {

namespace {

/// Where the badge sits on the cloth, and how large its figure is.
constexpr Vec2 kBadgeAt = OnBoard(0, -168);
constexpr float kCountSize = OnBoard(52);

// With playOnEnable off, the burst of 18 sparks waits until Unveil calls Play.
ParticleSpec Glow() {
    return {.playOnEnable = false,
            .duration = 0.2f,
            .bursts = {{0, 18}},
            .lifetime = {0.5f, 0.9f},
            .area = {110, 360},
            .speed = {40, 160},
            .direction = 90,
            .spread = 120,
            .size = {22, 44},
            .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}},
            .colors = {Color::Hex(0xFFF3A0), kWhite},
            .sprites = {Sprite("board/sparkle")},
            .blend = Blend::Additive};
}

}  // namespace

Layout BottleCover::Build() {
    return WorldFigure("cover")
        .OrderOffset(obstacle_order::kCover)
        .With<SkeletonAnimationWorldOT>()
        .Bind(lstAnimCover)
        .Children(BuildBadge(), WorldEmitter(Glow()).At(OnBoard(0, -190)).Bind(fx_glow))
        .With<BottleLayerHandler>()
        .Bind(layerHandler);
}

Layout BottleCover::BuildBadge() {
    return WorldPicture("board/cover_badge")
        .Named("Badge")
        .At(kBadgeAt)
        .Bind(tubeCover)
        .With<Animator>("cover_badge")
        .Bind(animTubeCover)
        .Children(WorldPicture("board/drop").At(OnBoard(-16, 8)).Scale(0.7f).Bind(waterTubeCover),
                  WorldPicture("board/drop_shine").At(OnBoard(-16, 8)).Scale(0.7f),
                  Label("1", kit::Outlined(kCountSize)).At(OnBoard(20, -14)).Bind(txtCover),
                  WorldPicture("board/tick_badge").At(OnBoard(28, -26)).Scale(0.8f).Inactive().Bind(iconDoneCover));
}

void BottleCover::OnDone() {
    if (animTubeCover) animTubeCover->Trigger("Done");
}

void BottleCover::Unveil() {
    if (fx_glow) fx_glow->Play();
    for (const Ref<SkeletonAnimationWorldOT>& anim : lstAnimCover) {
        // The callback keeps its own ref to the cloth and hides it once "unlock" has ended; hiding
        // it here at once would cut the clip off.
        const Ref<SkeletonAnimationWorldOT> cloth = anim;
        anim->SetAnimation("unlock", false, [cloth] { _BaseBehaviour::SetActive(cloth, false); });
    }
    // The badge flies off with the cloth, for good: its own bounce, begun again when the tube is lifted, would
    // otherwise hold it at full size on the bare tube.
    if (animTubeCover) animTubeCover->SetEnabled(false);
    // The badge's tween takes 0.3 seconds and runs beside the cloth's clip, so the badge is hidden
    // by its own callback and doesn't wait for the cloth.
    if (const Ref<Image> badge = tubeCover) {
        const auto gone = [badge] { _BaseBehaviour::SetActive(badge, false); };
        TweenControl::ScaleFromOne(badge, 0.3f, gone, Ease::InBack);
    }
}

}  // namespace Kavri
