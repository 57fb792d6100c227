/*
 * Hangs a chest on the base popup's layout and starts its opening animation after the base Show,
 * on the chest that Build has bound.
 */
#include "home/star_chest/PopupRewardItem_StarChestVariant.h"

#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

Layout PopupRewardItem_StarChestVariant::Build() {
    return PopupRewardItem::Build().Children(
        kit::Chest("3", 360).Floating().Anchor(anchor::kTop).At(0, -420).Bind(chestAnim));
}

void PopupRewardItem_StarChestVariant::Show() {
    PopupRewardItem::Show();
    chestAnim->SetAnimation("3", std::string("opening"), false, nullptr, nullptr);
}

}  // namespace Kavri
