#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

/// How the rewards are revealed.
struct RewardShowing {
    bool isAura = true;
    /// Gold flies to the gold bar as coins.
    bool isCoinFly = true;
    /// A chest opens first.
    bool isChest = false;
    std::string skin = "1";
};

/// Shows rewards one by one; a tap sends each where it belongs on the home screen, and closes. It only presents: the
/// caller has granted the rewards, or grants them itself.
class PopupRewardItem : public BasePopup {
public:
    Layout Build();

    /// Two rewards of one type share a cell, which shows the later amount.
    PopupRewardItem& SetResource(const std::vector<DataReward>& rewards, const RewardShowing& showing = {});
    /// Runs once, when the popup hides.
    PopupRewardItem& AddCallBack(Action callbackDone);
    void Show() override;
    void Hide() override;
    void ShowDemo();

    Ref<Button> btnTapscreen;
    Ref<Node> txtTapscreen;
    Ref<Node> fxAura;
    Ref<Node> txtTitle;
    Ref<Node> groupItem;
    Ref<Node> groupItemBottom;
    Ref<Node> animChest;

protected:
    void OnCreate() override;
    /// The rows fill, then the tap is taken.
    void RevealItems(Action whenRevealed);
    void Collect();

    std::vector<DataReward> resourceCallBack;
    bool haveAnimCoin = true;
    bool haveAnimChest = false;
    std::string skinName = "1";

private:
    void RevealStart();
    void CollectItem(Node& cell, const DataReward& reward, float delay, Motion& sequence);

    std::vector<Ref<Node>> listItemActive;
    Action hideDone;
};

}  // namespace Kavri
