#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "engine/ui/ScrollView.h"
#include "ui/effects/EffectProgressLiveOps.h"
#include "ui/effects/ProgressStreak.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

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
    const RewardByStreak* Row() const;

    int levelStreak;
    int amoutStreak;
    /// One step to each win, bottom first.
    std::vector<Ref<ProgressStreak>> lstProgress;
    Ref<Text> txtStreak;
    Ref<Node> objFinished;
    Ref<Node> iconDone;
    Ref<Button> btnChest;
    Ref<SkeletonAnimOT> animChest;
    Ref<Node> detailReward;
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
