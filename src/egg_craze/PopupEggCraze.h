#pragma once

#include <optional>

#include "core/framework/Observer.h"
#include "core/state/Reward.h"
#include "engine/motion/Routine.h"
#include "play/screens/Tutorial.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class Particles;
}

namespace Kavri {

class EggCrazeController;
class EggCrazeGamePlayGroup;
class TutorialEggCrazeController;
class UIEggCrazeRewardProgress;

/// The help pages of the event.
class TutorialEggCraze : public Tutorial {
public:
    TutorialEggCraze();
};

/// Turns the tickets that are left at the end into gold, one coin a ticket.
class UIEggCrazeReward : public ScreenBehaviour {
public:
    Layout Build();
    void Show(const std::optional<Reward>& reward, Action onClosed);
    void Hide();
    void ResetState();
    void PlayTicketToCoinAnim();
    bool IsShowing() const { return GetNode().IsActiveSelf(); }

    Ref<Button> btnContinue;
    Ref<Node> eggTicket;
    Ref<Node> coin;
    Ref<Text> txtEggTicketCount;
    Ref<Text> txtCoinCount;
    Ref<Particles> confetti;

private:
    void OnCreate() override;
    void KillTransitionSequence();

    Motion transitionSequence;
    Action onClosed;
};

/// Opens the double-ticket offer while double tickets are off; shows their time while they are on.
class ButtonDoubleTicket : public ScreenBehaviour {
public:
    Layout Build();
    void OnClickDoubleTicket();
    static std::string FormatRemainingTime(base::TimeSpan span);

    Ref<Button> btnDoubleTicket;
    Ref<Text> txtTimer;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
};

/// The event's popup: the time left, the tickets, the progress over the milestones with the current reward's badge,
/// the egg board and its guided tutorial, messages, and the panel that turns leftover tickets into gold.
class PopupEggCraze : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void Hide() override;
    void RefreshUi();
    void RefreshTicketCount();
    void RefreshTicketCountText(int count);
    void RefreshNotificationText();
    void ShowNotEnoughTicketNotification();
    void ShowCustomNotification(const Observer::Data& payload);
    void PlayMilestoneRewardAnim(const Observer::Data& payload);
    void TryShowRemainingTicketReward(Action onClosed);
    void PlaySmokeInRewardAt(Vec2 position);
    void OnClickShowTutorial();
    void OnClickShowProgress();
    void UpdateTimeText();
    int GetTicketCountForUi() const;

    Ref<Button> btnShowTut;
    Ref<Image> imgProgress;
    Ref<Text> txtTime;
    Ref<Text> txtTicketCount;
    Ref<Text> txtRewardLabel;
    Ref<Text> txtRewardCount;
    Ref<Text> txtOldRewardCount;
    Ref<Text> txtNoti;
    Ref<Image> imgRewardLabel;
    Ref<Image> imgOldRewardLabel;
    Ref<UIEggCrazeReward> uiEggCrazeReward;
    Ref<Button> btnShowProgressReward;
    Ref<EggCrazeGamePlayGroup> gamePlayGroup;
    Ref<TutorialEggCrazeController> tutorialEggCrazeController;
    Ref<Node> rewardMove;
    Ref<Node> glow;
    Ref<Node> rewardTargetMovePos;
    Ref<Node> rewardStartMovePos;
    Ref<Node> rewardUpMovePos;
    Ref<Node> rewardDelayMovePos;
    Ref<Particles> fxSmokeInReward;
    Ref<Node> notiGroup;
    Ref<Node> notiFinised;
    Ref<Node> finshedTxt;
    Ref<Particles> fxStar;
    Ref<Node> progressBar;
    Ref<Node> ticketPill;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float delta) override;
    Ref<EggCrazeController> Controller() const;
    void ResetRewardMoveVisual();
    void StopRewardAnimRoutine();
    void StopNotiRoutine();
    void KillNotiTween();
    /// Takes the badge's authored scale, once.
    void CacheRewardMoveState();
    Routine CoNotification(float seconds);
    Routine CoMilestoneRewardAnim(std::optional<Reward> completed, bool isEventCompleted, bool isFlightFinished);
    Routine CoMoveBadge(Ref<Node> anchor, float seconds, Ease position, Ease scale);

    RoutineHandle notEnoughTicketRoutine;
    RoutineHandle rewardAnimRoutine;
    bool isShowingTemporaryNotEnoughMessage = false;
    bool isPlayingMilestoneRewardAnim = false;
    float cachedRewardMoveScale = 1;
    bool hasCachedRewardMoveState = false;
};

}  // namespace Kavri
