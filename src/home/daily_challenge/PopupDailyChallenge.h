#pragma once

#include <functional>
#include <vector>

#include "home/daily_challenge/DailyChallengeRules.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

struct DailyChallengeMilestone;
class PopupDailyChallenge_Milestone;

namespace kit {
class Gauge;
}

/// One day of the calendar.
class PopupDailyChallenge_Date : public ScreenBehaviour {
public:
    using State = DailyChallenge::DayState;

    Layout Build();

    void Init(int index, State state);
    void SetSelected(bool selected);
    void SetOnClick(std::function<void(PopupDailyChallenge_Date&)> action) { clickAction = std::move(action); }
    /// From 1.
    int Day() const { return m_Index + 1; }

    State state = State::NotCompleted;
    std::vector<Ref<Text>> txtIndexes;
    Ref<Node> groupCompleted;
    Ref<Node> groupTodayNotCompleted;
    Ref<Node> groupMissedDay;
    std::vector<Ref<Node>> selectedObjs;
    Ref<Button> button;
    std::function<void(PopupDailyChallenge_Date&)> clickAction;

private:
    void OnCreate() override;

    int m_Index = 0;
};

/// A milestone on the bar, in the first look: the first reward's amount over the days it needs.
class PopupDailyChallenge_Milestone : public _BaseBehaviour {
public:
    Layout Build();

    virtual void Init(const DailyChallengeMilestone& data, bool isClaimed);
    void MarkAsClaimed();

    Ref<Text> txtQuantity;
    Ref<Node> checkMark;
    Ref<Text> txtRequirement;
    Ref<Node> objIcon;
};

/// One reward in the bubble of a milestone with several.
class PopupDailyChallenge_MilestoneV2_Reward : public _BaseBehaviour {
public:
    explicit PopupDailyChallenge_MilestoneV2_Reward(ResourceType type) : m_Type(type) {}
    Layout Build();

    ResourceType Type() const { return m_Type; }
    void Init(int val);

    Ref<Text> txtValue;

private:
    ResourceType m_Type;
};

/// A milestone in the second look: the one reward's picture, or a chest whose bubble lists several.
class PopupDailyChallenge_MilestoneV2 : public PopupDailyChallenge_Milestone {
public:
    Layout Build();

    void Init(const DailyChallengeMilestone& data, bool isClaimed) override;
    void ShowBubble();

    /// Named after resource types, and one "Chest".
    std::vector<Ref<Node>> objIcons;
    Ref<Node> objChestShadow;
    Ref<Button> btnSelf;
    Ref<Node> objBubble;
    std::vector<Ref<PopupDailyChallenge_MilestoneV2_Reward>> rewards;
    bool hasMultiRewards = false;
    Motion twnDelayHideBubble;

private:
    void OnCreate() override;
};

/// The milestones of one look, in order along the bar.
class PopupDailyChallenge_Milestones : public _BaseBehaviour {
public:
    void Init(const std::vector<DailyChallengeMilestone>& datas, int claimed);
    void MarkAsClaimed(int index);

    std::vector<Ref<PopupDailyChallenge_Milestone>> milestones;
    /// Where each sits along the bar, from 0 to 1.
    std::vector<float> milestoneCheckPoints;
};

/// The daily challenge's calendar: the month's days, a bar of days won with milestone rewards, and the buttons to
/// play today, to play a missed day after an ad, or to wait for tomorrow.
class PopupDailyChallenge : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void Hide() override;
    void Refresh();
    void SwitchTutorial(bool val);
    void UpdateUIButtonPlay(int day);
    /// Grants the milestones that are due, and shows what they gave.
    void CheckIfAnyUnclaimedReward();
    Routine CountDownToNextDayRoutine();

    std::vector<Ref<PopupDailyChallenge_Date>> dates;
    /// Entry 0 below version 5, entry 1 from it.
    std::vector<Ref<PopupDailyChallenge_Milestones>> milestonesVersions;
    Ref<PopupDailyChallenge_Milestones> milestones;
    Ref<Text> txtThisMonth;
    Ref<Text> txtBtnPlay;
    Ref<Text> txtBtnWait;
    Ref<Text> txtProgress;
    Ref<Text> txtBtnPlayAds;
    Ref<Text> txtCountDown;
    Ref<Button> btnPlay;
    Ref<Button> btnWait;
    Ref<Button> btnPlayAds;
    Ref<Node> progressLPoint;
    Ref<Node> progressRPoint;
    Ref<Node> progressCurrent;
    Ref<kit::Gauge> imgProgress;
    Ref<Node> blackOverlay;
    Ref<Node> handTutorial;
    Ref<Node> objLock;
    Ref<Text> txtLock;
    Ref<Node> vfxProgress;
    Ref<Node> objIconProgress;
    Ref<Node> calendar;
    RoutineHandle countDownToNextDayRoutine;

private:
    void OnCreate() override;
    void OnHideClick() override;
    void OnClickPlay();
    void OnClickPlayAds();
    /// After the ad.
    void PlayMissedDay();
    void SelectDay(PopupDailyChallenge_Date& date);
    void PlaceBar(float value);
    void AnimateDayJustWon(int day, int won);
    float ProgressOf(int won) const;
    void ShowUnlocked();
    void ShowLocked();

    Ref<PopupDailyChallenge_Milestones> m_FirstLook;
    Ref<PopupDailyChallenge_Milestones> m_SecondLook;
    /// The day just won flying into the bar, which ends by paying the milestones it reaches.
    Motion m_DayJustWon;
};

}  // namespace Kavri
