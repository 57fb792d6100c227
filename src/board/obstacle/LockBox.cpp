/*
 * Draws a crate as a back and a front skeleton with a padlock over them, and plays its opening.
 * The crate skeletons are generated once for each size from 1 to 6 and shared by all boxes. Build
 * starts with the smallest; SetupLockAndBox then swaps in the right size and the padlock's skin.
 * OnUnLockBox runs the front's clip, then the back's, and destroys the node when the second ends.
 */
#include "board/obstacle/LockBox.h"

#include "board/obstacle/BoardUnits.h"
#include "core/motion/TweenControl.h"
#include "core/state/GameConfig.h"

namespace Kavri {

namespace {

/// The crate's height, in canvas units. Its top stands a little above the tubes' mouths.
constexpr float kHeight = 480;
constexpr float kTop = 44;
/// Crates come for up to this many tubes.
constexpr int kLargestBox = 6;

// The slot is placed by its centre, 44 - 240 = -196, so that its top edge lies at 44. Three tubes
// give a width of 3 * 186 + 56 = 614.
std::shared_ptr<const SkeletonData> CrateData(int numBox, bool isFront) {
    auto data = std::make_shared<SkeletonData>();
    data->name = isFront ? "lockbox_front" : "lockbox_back";
    data->AddSlot({.name = "crate",
                   .at = {0, kTop - kHeight / 2},
                   .sprite = Sprite(isFront ? "board/crate_front" : "board/crate_back"),
                   .size = {static_cast<float>(numBox) * LockBox::kSpanPerTube + LockBox::kMargin, kHeight}});
    // This clip has no keys, so the crate rests as it was set up. Both halves need it, since
    // SetupLockAndBox plays "idle" on each.
    data->AddClip(Clip("idle"));
    // The halves break under different names, "animation" in front and "break" behind, and
    // OnUnLockBox relies on that.
    if (isFront) {
        data->AddClip(Clip("animation")
                          .Keys("crate.scale", {{0, Vec2(1)},
                                                {0.1f, Vec2(1.04f, 0.96f), Ease::OutQuad},
                                                {0.4f, Vec2(1.12f, 1.06f), Ease::OutQuad}})
                          .Keys("crate.y", {{0.1f, 0}, {0.4f, -60, Ease::InQuad}})
                          .Keys("crate.alpha", {{0.15f, 1}, {0.4f, 0}}));
    } else {
        data->AddClip(Clip("break")
                          .Keys("crate.scaleY", {{0, 1}, {0.3f, 0.85f, Ease::InQuad}})
                          .Keys("crate.alpha", {{0, 1}, {0.3f, 0}}));
    }
    return data;
}

// Entry n - 1 holds the crate for n tubes. The statics are filled at the first call and live on,
// so the returned references stay valid.
const std::vector<std::shared_ptr<const SkeletonData>>& Crates(bool isFront) {
    static const auto kMade = [](bool front) {
        std::vector<std::shared_ptr<const SkeletonData>> crates;
        for (int size = 1; size <= kLargestBox; ++size) crates.push_back(CrateData(size, front));
        return crates;
    };
    static const std::vector<std::shared_ptr<const SkeletonData>> kFronts = kMade(true);
    static const std::vector<std::shared_ptr<const SkeletonData>> kBacks = kMade(false);
    return isFront ? kFronts : kBacks;
}

}  // namespace

const std::vector<std::shared_ptr<const SkeletonData>>& LockBox::lstSkeletonDataAssetBoxFront() {
    return Crates(true);
}

const std::vector<std::shared_ptr<const SkeletonData>>& LockBox::lstSkeletonDataAssetBoxBack() {
    return Crates(false);
}

Layout LockBox::Build() {
    return Group(Layout("Back")
                     .OrderOffset(-1)
                     .With<Skeleton>(Crates(false)[0], kWorldPerCanvas)
                     .With<SkeletonAnimationWorldOT>()
                     .Bind(animBack),
                 Layout("Front")
                     .With<Skeleton>(Crates(true)[0], kWorldPerCanvas)
                     .With<SkeletonAnimationWorldOT>()
                     .Bind(animFront),
                 WorldFigure("padlock", "idle")
                     .Named("Lock")
                     .At(OnBoard(0, kTop - kHeight / 2))
                     .OrderOffset(1)
                     .With<SkeletonAnimationWorldOT>()
                     .Bind(animLock));
}

void LockBox::SetupLockAndBox(int box, int idKey) {
    numBox = box;
    // Sizes outside the range take the nearest crate: 8 uses index 5 and 0 uses index 0, while
    // numBox keeps the number as given.
    const auto index = static_cast<size_t>(std::clamp(box, 1, kLargestBox) - 1);
    animFront->SetSkeletonDataAsset(lstSkeletonDataAssetBoxFront()[index]);
    animBack->SetSkeletonDataAsset(lstSkeletonDataAssetBoxBack()[index]);
    animFront->SetAnimation("idle");
    animBack->SetAnimation("idle");
    const auto& skins = Config().lstNameAnimationLock;
    // Ids count from 1. An id of 0 wraps to a huge index, fails the test below and leaves the skin
    // unchanged.
    const auto skin = static_cast<size_t>(idKey - 1);
    if (skin < skins.size()) animLock->SetSkin(skins[skin]);
    animLock->SetAnimation("idle");
}

void LockBox::OnUnLockBox() {
    // The growth starts from the current scale, so a box already scaled for the board keeps its
    // proportion. Its 0.7 seconds match the front's 0.4 plus the back's 0.3.
    Tween(*this).ScaleTo(GetNode().Scale() * 1.2f, 0.7f);
    const Ref<LockBox> self = *this;
    animLock->SetAnimation("break");
    animFront->SetAnimation("animation", false, [self] {
        // Either clip may end after the box is gone, so each callback tests its ref first.
        if (!self) return;
        SetActive(self->animFront, false);
        self->animBack->SetAnimation("break", false, [self] {
            if (self) self->GetNode().Destroy();
        });
    });
}

}  // namespace Kavri
