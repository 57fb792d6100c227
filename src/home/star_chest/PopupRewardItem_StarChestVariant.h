#pragma once

#include "ui/reward/PopupRewardItem.h"

namespace Kavri {

class SkeletonAnimOT;

/// The reveal of what star chests held, under the chest, which opens once the rewards are out.
class PopupRewardItem_StarChestVariant : public PopupRewardItem {
public:
    Layout Build();

    void Show() override;

    Ref<SkeletonAnimOT> chestAnim;
};

}  // namespace Kavri
