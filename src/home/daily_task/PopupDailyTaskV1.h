#pragma once

#include <string>
#include <vector>

#include "home/daily_task/DailyTaskConfig.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class Particles;
}
namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

class ItemDaillyTask;
class RewardDisplay;
class Tutorial;

/// One day's tab of the weekly missions: locked until its day comes, with a dot while it has a task to claim.
class DayButtonWeeklyTask : public ScreenBehaviour {
public:
    Layout Build();

    void Setup(int dayNumber, bool isUnlocked, bool isSelected, bool hasNoti);
    void SetActiveState(bool isActive);
    void SetLockedPopupActive(bool isActive);
    void UpdateUnlockTime(const std::string& text);
    bool IsLockedPopupShown() const { return lockedDayPopup && lockedDayPopup->IsActiveSelf(); }

    Ref<Button> BtnTab() const { return btnTab; }
    Ref<Node> LockedDayPopup() const { return lockedDayPopup; }

    Ref<Button> btnTab;
    Ref<Node> lockIcon;
    Ref<Node> activeState;
    Ref<Node> notiDot;
    Ref<Text> txtDay;
    Ref<Node> lockedDayPopup;
    Ref<Text> txtLockedDayTime;
};

/// Weekly missions: seven day tabs that open one a day, the chosen day's tasks, and a bar of points from claimed tasks
/// whose three chests pay out when claimed.
class PopupDailyTaskV1 : public BasePopup {
public:
    /// A weekly day has four missions; a longer day's surplus stays hidden.
    static constexpr int kSlots = 4;
    static constexpr int kDays = 7;
    static constexpr float kShakeSeconds = 5;

    Layout Build();

    void Show() override;
    void Hide() override;
    /// Runs at every close, until another replaces it.
    PopupDailyTaskV1& AddCallBack(Action action);
    void RefreshAll(bool isShowingOrTabChanging);
    void RefreshTabs();
    void RefreshTaskList(bool isShowingOrTabChanging);
    void RefreshMilestoneBar();
    void UpdateTimer();
    void UpdateTimerAllCompleted();
    void UpdateLockedDayPopupTime();
    void HideAllLockedDayPopups();
    void OnTabClicked(int dayNumber);
    void OnMilestoneClaimClicked(int milestoneIndex);
    void OnTaskClaimedV1();
    bool IsAllTasksCompletedAndClaimed(int dayNumber) const;
    std::string GetTimeUntilDayUnlocks(int dayNumber) const;
    void PlayTasksScaleAnimation();
    void StartShakeRewardRoutine();
    void StopShakeRewardRoutine();
    bool isHaveNoti() const;

    Ref<Button> btnTut;
    std::vector<Ref<ItemDaillyTask>> listTask;
    std::vector<Ref<DayButtonWeeklyTask>> listTabButtons;
    Ref<Node> lockedDayOverlay;
    Ref<Node> allCompleted;
    Ref<kit::Gauge> progressBar;
    Ref<Text> textCurrentPoint;
    Ref<Node> iconPoint;
    Ref<Particles> particleIconPoint;
    /// Their places along the bar follow the points they need.
    std::vector<Ref<Node>> listMilestones;
    std::vector<Ref<Button>> listMilestoneButtons;
    std::vector<Ref<Text>> listMilestoneTexts;
    std::vector<Ref<RewardDisplay>> listReward;
    std::vector<Ref<Node>> listVfxReward;
    Ref<Text> txtTimeRemain;
    Ref<Text> txtTimeRemainALlCompleted;

    int selectedDayIndex = 1;
    std::vector<InfoTask> currentDayInfoTasks;
    /// The points the bar shows; -1 until it first shows them after opening.
    int lastTotalPoints = -1;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    void OnDisable() override;
    Routine ShakeRewards();
    void ShowHelp();
    void PlaceMilestones(const std::vector<struct MilestoneConfig>& milestones);
    void RevealChest(const std::vector<DataReward>& revealed, int milestoneIndex);

    Action hideDone;
    RoutineHandle shakeRewardRoutine;
    Motion m_BarFill;
    Motion m_PointCount;
    Ref<Tutorial> m_Help;
};

}  // namespace Kavri
