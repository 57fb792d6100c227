#pragma once

#include "core/state/Reward.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

/// A full gift box's reward, taken as it is or multiplied by watching an ad.
class PopupGiftBox : public BasePopup {
public:
    Layout Build();

    void ShowWithType(BonusDataReward type, int amountReward, int raMultiplier, Action onClickGold, Action onClickAds);
    /// Where the reward's picture is, in world space, for a helper that flies to its button.
    Vec2 PosImgReward(ResourceType type) const;
    void Hide() override;

    BonusDataReward resourceType = BonusDataReward::Gold;
    Ref<Button> btnClaim;
    Ref<Button> btnAds;
    Ref<Text> txtAmountReward;
    Ref<Text> txtRAMultiplier;
    Ref<Node> imgCoin;
    Ref<Node> imgAddTube;
    Ref<Node> imgUndo;
    Ref<Node> imgShuffle;

private:
    void OnCreate() override;
    void OnClaim();
    void OnAds();

    /// After an ad is pressed, in case it is cancelled.
    static constexpr float kButtonsBackSeconds = 2;

    Action onClickGold;
    Action onClickAds;
};

}  // namespace Kavri
