#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

class ItemReward;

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
    /// The first cell of that type's; 0 when none has it.
    int getIndexListItem(ResourceType type) const;

    /// One cell to a resource type.
    std::vector<Ref<ItemReward>> listItem;
    Ref<Button> btnTapscreen;
    Ref<Node> txtTapscreen;
    Ref<Node> fxAura;
    Ref<Node> txtTitle;
    Ref<Node> groupItem;
    Ref<Node> groupItemBottom;
    Ref<Node> animChest;
    /// Where the lives fly: the home lives bar's heart.
    Ref<Node> positionTarget;

protected:
    void OnCreate() override;
    /// Grows the cells in, then takes the tap.
    void RevealItems(Action whenRevealed);
    void Collect();
    void RevealStart();

    std::vector<DataReward> resourceCallBack;
    bool haveAnimCoin = true;
    bool haveAnimChest = false;
    std::string skinName = "1";
    /// A button lies under the rewards.
    bool hasButtonBelow = false;

private:
    void InitTypeItem(const DataReward& reward);

    std::vector<Ref<ItemReward>> listItemActive;
    Action hideDone;
    /// The cells growing in, or flying off.
    Motion m_Items;
};

/// The same, with a button that doubles the rewards for watching an ad. The caller grants the extra part when
/// onClaimX2 runs.
class PopupRewardItem_SRAx2 : public PopupRewardItem {
public:
    Layout Build();

    PopupRewardItem_SRAx2& SetResource(const std::vector<DataReward>& rewards, bool isActiveAura, bool isCoinFly,
                                       int multi);
    PopupRewardItem_SRAx2& AddCallBack(Action callbackDone);
    PopupRewardItem_SRAx2& AddX2CallBack(Action action);
    void Show() override;

    Ref<Button> btnClaimX2;
    int currentMultiplier = 2;

private:
    void OnCreate() override;
    void OnClaimX2Click();

    Ref<Text> m_TxtClaimX2;
    Action onClaimX2;
};

}  // namespace Kavri
