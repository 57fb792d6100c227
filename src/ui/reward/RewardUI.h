#pragma once

#include "core/state/Reward.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// One amount of a feature's reward list. Unlimited lives are in minutes.
class RewardUI : public _BaseBehaviour {
public:
    explicit RewardUI(BonusDataReward type = BonusDataReward::Gold) : typeReward(type) {}
    Layout Build();
    void SetAmount(int amount);

    BonusDataReward typeReward;
    Ref<Text> amountTxt;
};

}  // namespace Kavri
