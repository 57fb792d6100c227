#pragma once

#include <map>
#include <vector>

#include "core/state/Reward.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class SkeletonAnimOT;

/// One kind of reward in the reveal: its picture on a tile with the amount, and a sparkle that plays as it comes in.
class BuildCityItemReward : public _BaseBehaviour {
public:
    explicit BuildCityItemReward(BonusDataReward type) : type(type) {}
    Layout Build();

    /// A tile of another picture; none keeps the one it has.
    void SetDataRewardBG(const Sprite& sprite);
    /// Plays the sparkle again from its start.
    void ActiveVfx1Time();

    DataReward dataReward;
    BonusDataReward type;
    /// Shows in the reveal under way.
    bool haveData = false;
    Ref<Text> valueReward;
    Ref<Image> imgBG;
    Ref<Node> vfx1Time;
};

/// The reveal of a ladder's chest, over the whole ladder: the chest bursts open, the rewards pop in beside it, and a
/// tap takes them away. It can pay them as well (`GetReward`), which the ladder does before the chest opens, so that a
/// reveal cut short loses nothing.
class ClaimBonusRewardPanel : public ScreenBehaviour {
public:
    Layout Build();

    void SetupRewardPanel(int streakMileStone, std::vector<Reward> listDataReward, Action actionClose,
                          bool showAimChest = true);
    /// `skinChest` is the chest's model, "1" to "5".
    void ShowingRewardPanel(const std::string& skinChest);
    /// Once the rewards are all in: the panel goes, and then the close action runs. Later taps do nothing.
    void OnClaimReward();
    /// The title, the chest and the rewards shrink away and the dimming fades; `callBack` runs a second later.
    void OnAnimHide(Action callBack);
    /// Adds the rewards to the wallet, unlimited lives from minutes to seconds; a kind that the wallet does not count
    /// adds nothing.
    void GetReward();

    Ref<Node> darkBG;
    std::vector<Ref<BuildCityItemReward>> listRewardUI;
    Ref<SkeletonAnimOT> chestAnim;
    Ref<Button> tapToClaim;
    Ref<Node> textTapToClaim;
    Ref<Node> rewardParent;
    Ref<Node> imgTitle;
    int streakMileStone = 0;
    std::vector<Reward> listDataReward;
    Action actionClose;
    bool canClaim = false;
    bool showAimChest = true;

private:
    void OnCreate() override;

    std::map<BonusDataReward, Ref<BuildCityItemReward>> m_DictRewardUI;
    Motion m_Showing;
    Motion m_Hiding;
};

}  // namespace Kavri
