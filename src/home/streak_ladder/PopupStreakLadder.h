#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "engine/ui/ScrollView.h"
#include "ui/effects/EffectProgressLiveOps.h"
#include "ui/effects/ProgressStreak.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class FlowLayout;
}

namespace Kavri {

class ClaimBonusRewardPanel;
class SkeletonAnimOT;
class Tutorial;
class TimeBalloonStreak;
struct StreakLadderConfig;

/// A segment of the ladder: a step to each win from the milestone below, and the milestone's chest at its top.
class ItemStreak : public ScreenBehaviour {
public:
    enum class State { NotFinish, Finished };

    ItemStreak(int levelStreak, int amoutStreak) : levelStreak(levelStreak), amoutStreak(amoutStreak) {}
    Layout Build();

    void UpdateData(bool finished);
    /// Shows the decoration of a reached milestone, or of one still to reach.
    void UpdateStateFinish(bool isFinished);
    void UpdateReward();
    /// The chest plays "opening" with `haveAnim`, and then `callback`.
    void UpdateChest(bool haveAnim, Action callback = {});
    void UpdateProgress(bool active, bool haveAnim, bool isDown);
    int lstProgressActive() const;
    /// Seconds that filling the segment takes, less one step's.
    float GetTimeDelay() const;
    /// Collects the milestone: it is marked and its rewards are in the wallet.
    void AddRewardChest();
    void OpenChest();
    /// Shows the scenery `treeId` of the two that alternate up the ladder.
    void SetTree(int treeId);
    const RewardByStreak* Row() const;

    int levelStreak;
    int amoutStreak;
    /// One step to each win, bottom first.
    std::vector<Ref<ProgressStreak>> lstProgress;
    /// The milestone, on the decoration of each state.
    std::vector<Ref<Text>> lstTxtStreak;
    Ref<Node> objNotFinish;
    Ref<Node> objFinished;
    /// Bursts as the last step fills.
    Ref<Node> vfxDone;
    Ref<Node> iconDone;
    Ref<Button> btnChest;
    Ref<SkeletonAnimOT> animChest;
    /// The preview of the chest's rewards, with `detailReward` its bubble.
    Ref<Node> objReward;
    Ref<Node> detailReward;
    /// Lays the preview's rows out three to a line.
    Ref<engine::FlowLayout> m_GridReward;
    /// The preview's rows, one to a kind of reward: gold, lives, undo, shuffle and an added tube.
    Ref<Node> objGold;
    Ref<Text> txtGold;
    Ref<Node> objLives;
    Ref<Text> txtLive;
    Ref<Node> objExtraHoles;
    Ref<Text> txtExtraHoles;
    Ref<Node> objHammer;
    Ref<Text> txtHammer;
    Ref<Node> objDoubleBox;
    Ref<Text> txtDoubleBox;
    State state = State::NotFinish;
    std::vector<Ref<Node>> m_ListTree;
    /// The ladder's chest reveal, which also pays the chest.
    Ref<ClaimBonusRewardPanel> rewardPanel;

private:
    void OnCreate() override;
    static void PushEventReward(const Rewards& rewards);

    Motion m_HideDetail;
};

/// The win-streak ladder: a segment to each milestone, bottom first, and the balloon at the player's height. Opened
/// on a milestone not yet collected it fills the steps, opens the chest and reveals what it held, which the wallet
/// had from the start; opened after a loss it plays the fall.
class PopupStreakLadder : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void Hide() override;
    void OnHideClick() override;
    /// Runs once, when the popup next hides.
    PopupStreakLadder& AddCallBack(Action callbackDone);
    void PushEventStartStreak();
    int indexCollectCurrent() const;
    float positionMoveBird(bool isHaveAnim) const;
    void SetPosAnimDeva();
    void AnimUp();
    void AnimBirdDownToCurrent();
    /// Scrolls the ladder to the segment of the streak, gliding up the segment just climbed with `haveAnim`.
    void ScrollToCurrentWinStreak(bool haveAnim, bool isDownStreak);
    /// Puts the ladder at `valueS`.
    void RunScroll();

    std::vector<Ref<ItemStreak>> lstItemStreak;
    Ref<Kavri::ClaimBonusRewardPanel> claimBonusRewardPanel;
    Ref<SkeletonAnimOT> animDeva;
    Ref<TimeBalloonStreak> timeBalloonStreak;
    Ref<Button> btnTut;
    Ref<Tutorial> tutorial;
    /// 0 shows the lowest segments.
    Ref<engine::ScrollView> scrollbar;
    float valueS = 0;

private:
    void OnCreate() override;
    Routine Opening();
    /// The index of the highest milestone reached; -1 below the first.
    int IndexReached() const;
    void MoveBirdTo(float height, float seconds, bool isFalling);
    /// Scrolls further up when the balloon stands above the window.
    void KeepBalloonInView();

    Action hideDone;
    RoutineHandle m_Opening;
    Motion m_Bird;
    Motion m_Scroll;
};

/// The ladder's button at home: the streak, and the time left in the cycle.
class StreakHomeIcon : public EffectProgressLiveOps {
public:
    Layout Build();

    void CheckState();
    void OnClickStreakLadder();

    Ref<Text> textNumberBalloon;
    Ref<Button> btnStreakLadder;
    Ref<Node> lockObj;
    Ref<Text> levelUnlock;
    Ref<TimeBalloonStreak> timeBalloonStreak;

private:
    void OnCreate() override;
};

}  // namespace Kavri
