#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "leaderboards/mountain_race/MountainRaceConfig.h"
#include "ui/effects/EffectProgressLiveOps.h"
#include "ui/reward/RewardDisplay.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

class MountainRaceController;
class Tutorial;

/// One lane of the race: a climber, the player's or a bot's, on its way along the lane to the summit.
class MountainRacePlayerLane : public ScreenBehaviour {
public:
    Layout Build();

    void SetData(const std::string& name, const Sprite* avatar, int position, int maxPos, bool isPlayerLane);
    void AnimateToPosition(int position, int maxPos, float delay, float duration);
    void StepForward(int newPosition, int maxPos, float duration) {
        AnimateToPosition(newPosition, maxPos, 0, duration);
    }
    /// A gentle bob and sway, from a random moment, for as long as the lane lives.
    void StartFloating();

    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtPosition;
    Ref<Node> vehicleTransform;
    Ref<Node> tagYou;
    float trackStartX = 0;
    float trackEndX = 500;
    int currentPosition = 0;
    int maxPosition = 0;
    bool isPlayer = false;

private:
    void OnDestroy() override;
    float TargetX(int position, int maxPos) const;

    Motion moveTween;
    Motion floatTween;
    Motion rotateTween;
    float restY = 0;
};

/// What a stage pays, in a bubble.
class MountainRaceRewardDisplay : public RewardDisplay {
public:
    /// Marked done for a stage behind the player.
    void UpdateDisplay(const MountainRaceStageConfig* stage);
};

/// A row of the start panel's list of stages.
class MountainRaceStageItem : public ScreenBehaviour {
public:
    Layout Build();

    void Setup(const MountainRaceStageConfig* stageCfg, bool isUnlocked);

    Ref<Text> txtStageName;
    Ref<Text> txtLevelsRequired;
    Ref<Node> txtCompleted;
    Ref<Button> btnReward;
    Ref<Node> lockIcon;
    Ref<Node> currentMark;
    Ref<MountainRaceRewardDisplay> rewardDisplay;
    int stageIndex = 0;
};

/// The race: its stage as lanes on which the player and the bots climb, the time left in the window, the stage's
/// rewards, and the panels that start a race, pay a won stage, tell of a lost one and wait for the next window.
class PopupMountainRace : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void Hide() override;
    void OnHideClick() override;
    /// Runs once, at the next hide.
    PopupMountainRace& AddCallBack(Action callbackDone);

    void ShowMainRaceView();
    void ShowWinPopup();
    void ShowStartEventPopup();
    void ShowWaitingPanel();
    void ShowLosePopup();
    void RefreshData();
    void RefreshLanes(const MountainRaceStageConfig& stage);
    void AnimateBotMovement();
    void UpdateDetailRewardPosition();
    void UpdateTimerText();
    void UpdateWaitTimerText();
    void OnClickStageReward(int stageIndex);

    void OnClickStart();
    void OnClickDefeat();
    void OnClickLoseContinue();
    void OnClickStartEventBegin();
    void OnClickVictory();

    static ResourceType BonusDataRewardToResourceType(BonusDataReward type);
    static std::vector<DataReward> BuildDataRewardList(const MountainRaceStageConfig* stage);

    void StartTimerUpdate();
    void StopTimerUpdate() { timerRoutine.Stop(); }
    void StartBotCheckRoutine();
    void StopBotCheckRoutine() { botCheckRoutine.Stop(); }
    void StartWaitTimerUpdate();
    void StopWaitTimerUpdate() { waitRoutine.Stop(); }

    Ref<Node> popupMain;
    Ref<Text> txtStageTitle;
    Ref<Text> txtTimer;
    Ref<Text> txtLevelCount;
    Ref<Text> txtLevel;
    Ref<MountainRacePlayerLane> playerLane;
    std::vector<Ref<MountainRacePlayerLane>> botLanes;
    Ref<MountainRaceRewardDisplay> rewardDisplay;
    Ref<Button> btnDetailReward;
    Ref<Button> btnStart;
    Ref<Button> btnDefeat;
    Ref<Button> btnTut;
    Ref<Node> blockInput;
    Ref<Node> popupStartEvent;
    Ref<Button> btnStartEventClose;
    Ref<Button> btnStartEventStart;
    Ref<Text> txtTimerPopupStart;
    std::vector<Ref<MountainRaceStageItem>> stageItems;
    Ref<Node> popupMountainRaceWin;
    Ref<Button> btnVictory;
    Ref<Node> popupMountainRaceLose;
    Ref<Button> btnContinue;
    Ref<Node> popupWaiting;
    Ref<Button> btnWaitting;
    Ref<Text> txtWaitTimer;
    float botAnimDelay = 0.3f;
    float botAnimDuration = 0.5f;

private:
    void OnCreate() override;
    static Ref<MountainRaceController> controller();
    /// The lanes, the player's first, in the order of the record's bots.
    std::vector<Ref<MountainRacePlayerLane>> Lanes() const;
    void ShowTutorial();
    void AfterVictoryRewardClaimed();
    Routine TimerUpdateRoutine();
    Routine BotCheckRoutine();
    Routine WaitTimerRoutine();

    Ref<Tutorial> tutorial;
    RoutineHandle timerRoutine;
    RoutineHandle botCheckRoutine;
    RoutineHandle waitRoutine;
    Motion firstOpenDelay;
    Action hideDone;
};

/// The race's button at home: locked below its level, then the window's time, a dot while the popup wants showing,
/// and a hint until the first tap.
class MountainRaceHomeIcon : public EffectProgressLiveOps {
public:
    Layout Build();

    void CheckState();
    void UpdateTimer();
    void OnClickMountainRace();
    void StartTimerUpdate();
    void StopTimerUpdate() { timerRoutine.Stop(); }
    /// The hint may show: no other event's hint stands in its way.
    static bool isShowEventWorldCupTut();

    Ref<Button> btnMountainRace;
    Ref<Node> lockObj;
    Ref<Text> txtLevelUnlock;
    Ref<Text> txtTimer;
    Ref<Node> notiObj;
    Ref<Node> objTut;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine TimerUpdateRoutine();

    RoutineHandle timerRoutine;
};

}  // namespace Kavri
