#pragma once

#include <array>
#include <vector>

#include "home/endless_portal/EndlessPortalConfig.h"
#include "ui/effects/EffectProgressLiveOps.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class Animator;
}

namespace Kavri {

class SkeletonAnimOT;

/// A node of one reward: its picture, one to a kind of resource, and its amount.
class PopupEndlessPortal_Node_Single : public _BaseBehaviour {
public:
    Layout Build();
    void Init(const EndlessPortal::Reward& data);

    /// Named after their resource type.
    std::vector<Ref<Node>> rewards;
    Ref<Text> txtValue;
};

/// One kind of reward among several on a node: small on the node, or named in its bubble.
class PopupEndlessPortal_Node_Multi_Reward : public _BaseBehaviour {
public:
    explicit PopupEndlessPortal_Node_Multi_Reward(ResourceType type, bool isNamed = false)
        : type(type), isNamed(isNamed) {}
    Layout Build();
    void Init(int val);
    ResourceType Type() const { return type; }

    Ref<Text> txtValue;

private:
    ResourceType type;
    bool isNamed;
};

/// A node of several rewards; its button shows a bubble that names what it holds.
class PopupEndlessPortal_Node_Multi : public ScreenBehaviour {
public:
    Layout Build();
    void Init(const std::vector<EndlessPortal::Reward>& datas);

    std::vector<Ref<PopupEndlessPortal_Node_Multi_Reward>> rewards;
    /// The same kinds, named, in the bubble.
    std::vector<Ref<PopupEndlessPortal_Node_Multi_Reward>> bubbleRewards;
    Ref<Node> objBubble;
    Ref<Button> btnMain;

private:
    void OnCreate() override;

    Motion twnAutoHideBubble;
};

/// One node view of the chain: the rewards, the ad sign, its lock and, for the node to claim, its light.
class PopupEndlessPortal_Node : public ScreenBehaviour {
public:
    Layout Build();

    void Init(const EndlessPortal::RewardBundle& bundle, bool available, bool instant, Action onClaim);
    void SetLock(bool val);
    void PlayAnimUnlock();
    void SetAnimating(bool val) { isAnimating = val; }
    void Claim();

    Ref<PopupEndlessPortal_Node_Single> single;
    Ref<PopupEndlessPortal_Node_Multi> multi;
    Ref<Node> objAds;
    Ref<SkeletonAnimOT> animLock;
    Ref<Node> imgAvailable;
    Ref<Button> btnClaim;

private:
    void OnCreate() override;

    Action onClaim;
    bool isAnimating = false;
    Motion twnDelayHideLock;
    Motion twnAnimTransition;
};

/// The portal's six nodes from the one to claim, laid out as a path that winds down the popup; claiming the first
/// reveals its rewards and moves the chain on by one.
class PopupEndlessPortal : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void Hide() override;
    /// Shows it; `afterCheck` runs at each hide until a plain Show.
    void ShowWithAfterCheck(Action afterCheck);
    /// Claims the head node: at once when free, after the ad otherwise; `onComplete` runs once the chain has moved.
    void Claim(Action onComplete = {});
    void CalculatePositions();
    void RefreshNodesReward(bool instant);
    void RefreshNodesAvailability();
    void RefreshNodesPosition();

    std::array<Ref<PopupEndlessPortal_Node>, EndlessPortalConfig::VISIBLE_NODES_COUNT> nodes;
    /// Columns and rows of the grid, and the distances between them.
    int x = 2;
    int y = 3;
    int spacingX = 340;
    int spacingY = 280;
    Ref<Text> txtTime;
    /// The notice that asks for the lit node first, in its state "Popup_Noti_Appear".
    Ref<engine::Animator> animNoti;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    /// Runs RetrieveOrStartEvent first when no window runs, so that there are nodes to show; false without them.
    bool Prepare();
    void Refresh();
    void ClaimRewarded(Action onComplete);
    void PlayShift(Action onComplete);
    void ShowNotice();

    std::vector<Vec3> positions;
    Action afterCheck;
    Motion twnAnimNodesMove;
    EndlessPortal::RewardBundle curNode;
    int m_ShownSeconds = -1;
    /// From a node's payment to the end of the shift that follows its reveal, when curNode is the next node.
    bool m_IsClaiming = false;
    /// A claim asked for meanwhile, by the window's end.
    Action m_ClaimAfter;
};

/// The portal's button at home, with the time left in its window.
class EndlessPortalHomeIcon : public EffectProgressLiveOps {
public:
    Layout Build();

    void CheckState();
    void OnClickStarChest();

    Ref<Button> btnEndlessPortal;
    Ref<Text> txtTime;

private:
    void OnCreate() override;
    void OnLateUpdate(float delta) override;

    int m_ShownSeconds = -1;
};

}  // namespace Kavri
