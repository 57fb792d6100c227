#pragma once

#include <vector>

#include "collection/lucky_wheel/LuckyWheelController.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "ui/screen/BasePopup.h"

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

class RewardDisplay;

/// A row of the slot legend: a slot's picture and the EXP that it gives per unit of bet, or "FREE SPIN".
class ItemWheel : public _BaseBehaviour {
public:
    Layout Build();
    void Setup(const LuckyWheelSpinOption& option, const Sprite& picture) {
        Setup(option.expChest, option.isBonus, picture);
    }
    void Setup(int exp, bool isBonus, const Sprite& picture);

    Ref<Image> icon;
    Ref<Text> txtExp;
    std::string bonusLabel = "FREE SPIN";
};

/// The lucky wheel: its start screen and rules, the bet, the wheel that turns onto the slot that the controller has
/// already paid, the chest bar and the chests' rewards. It keeps no state of its own that is saved.
class PopupLuckyWheel : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void UpdateUI();
    /// Opens or closes the slots' legend.
    void SetDetail(bool show);
    /// The testers' EXP, shown as a spin's would be.
    void PlayCheatChestFlow(int amount);
    bool IsSpinning() const { return isSpinning; }
    int SelectedBet() const { return selectedBet; }

    /// Where a wheel at `currentAngle` comes to rest, turning backwards, for slot `optionIndex` of `slots`: slot k
    /// rests under the pointer at 360 / slots * k.
    static float SpinTarget(float currentAngle, int slots, int optionIndex, int turns);
    /// The chest's rewards that pay something, in order; none for no chest.
    static std::vector<Reward> BuildRewardList(const LuckyWheelChest* chest);
    /// What the reward popup shows of a paid chest: all but its cards, unlimited lives in seconds.
    static std::vector<DataReward> ChestRewardsShown(const LuckyWheelChest& chest);
    /// The pointer's wait before its next tick, `elapsed` seconds into a tick window of `window` seconds.
    float ArrowInterval(float elapsed, float window) const;

    // ---- Gates
    Ref<Node> startGroup;
    Ref<Button> btnStart;
    Ref<Button> btnCloseStart;
    Ref<Text> txtTimerStart;
    Ref<Node> infoGroup;
    Ref<Button> btnInfo;
    Ref<Button> btnInfoContinue;

    // ---- The main screen
    Ref<Button> btnSpin;
    Ref<Button> btnBet;
    Ref<Button> btnDetail;
    Ref<Node> objDetail;
    float detailToggleDuration = 0.25f;
    Ref<Node> stateDisableSpin;
    Ref<Node> stateDisableBet;
    Ref<Node> wheel;
    Ref<Node> wheelFrontBet;
    float frontBetShowDuration = 0.3f;
    Ref<Node> wheelBlur;
    float spinDuration = 5;
    int spinTurns = 8;
    Curve spinCurve;
    float blurDelayPortion = 0.05f;
    float blurFadeInPortion = 0.2f;
    float blurHoldPortion = 0.45f;
    float blurFadeOutPortion = 0.3f;
    std::vector<Ref<Node>> lights;
    float lightBlinkInterval = 0.12f;
    int landBlinkTimes = 3;
    Ref<Node> lightWin;
    float winLightBlinkInterval = 0.15f;
    int winLightBlinkTimes = 4;
    Ref<Node> arrow;
    float arrowSlowInterval = 0.28f;
    float arrowFastInterval = 0.05f;
    float arrowAccelPortion = 0.35f;
    float arrowHoldPortion = 0.3f;
    float arrowDecelPortion = 0.35f;
    float arrowKickAngle = 15;
    float arrowKickDuration = 0.12f;
    float arrowStopEarly = 0.5f;
    Ref<Node> flyIconsParent;
    int maxFlyIcons = 5;
    Ref<Node> flySpawnPoint;
    Ref<Node> energyTarget;
    std::vector<Sprite> rewardIconSprites;
    Sprite energyIconSprite;
    float flyDuration = 0.6f;
    float flyScaleUpDuration = 0.25f;
    /// World units.
    float flyArcHeight = 1;
    float flyStagger = 0.06f;
    Ref<Node> vfxReward;
    Ref<Button> btnAdSpin;
    Ref<Node> notiWheel;
    Ref<Text> txtNoti;
    Ref<Text> txtTimer;
    Ref<Text> txtEnergy;
    float energyCountDuration = 0.4f;
    Ref<Text> txtBet;
    Ref<Text> txtBet2;
    Ref<Text> txtBetButton;
    Ref<kit::Gauge> chestBar;
    Ref<Image> chestFill;
    Ref<Text> txtChestExp;
    std::vector<Ref<RewardDisplay>> chestDisplays;
    std::vector<Ref<Button>> chestButtons;
    std::vector<Ref<ItemWheel>> valueItems;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(float delta) override;
    void SetEventVibrate(const Ref<Button>& button, Action action);

    // ---- Gates
    bool IsStarted() const;
    void RefreshGates();
    bool IsGateOpen() const;
    void OnClickStart();
    void ShowInfoOverlay();
    void OpenInfo();
    void HideInfoOverlay();
    void OnInfoClosed();

    // ---- The main screen
    void RefreshNotiAndTimer();
    void SetWheelFrontBet(bool show);
    void OnClickBet();
    void OnClickDetail();
    void RefreshValueItems();
    void OnClickAdSpin();
    void OnClickSpin();
    void RefreshChests();
    void OnChestInfoClicked(int index);
    void ShowChestCompletionsSequentially(std::vector<LuckyWheelChestCompletion> list, size_t index);
    void ShowChestRewards(const LuckyWheelChestCompletion& completion, Action next);
    void ShowChestRewardPopup(const LuckyWheelChestCompletion& completion, Action next);

    // ---- The spin, in PopupLuckyWheelSpin.cpp
    void ResetSpinVisuals();
    Routine CoSpin(LuckyWheelSpinResult result);
    Routine CoCheatChestFlow(int amount);
    void CountEnergy(int from, int to, float duration);
    Routine SpinWheelRoutine(int optionIndex);
    void StartArrowTicks();
    void StopArrowTicks();
    Routine CoArrowTicks();
    void KickArrow();
    void StartLightBlink();
    void StopLightBlink();
    Routine CoLightBlink();
    Routine BlinkAllLights(int times);
    void SetAllLights(bool on);
    void StartWinLightBlink();
    void StopWinLightBlink();
    Routine CoWinLightBlink();
    Routine FlyReward(const LuckyWheelSpinResult& result);
    void ApplyFlySprite(size_t icon, const Sprite& picture);
    void SpawnRewardVfx(Vec3 position);
    Vec3 GetProgressTipWorldPos() const;
    Routine AnimateProgressAndChests(const LuckyWheelSpinResult& result);

    Ref<LuckyWheelController> controller;
    int selectedBet = 1;
    bool isSpinning = false;
    RoutineHandle spinRoutine;
    RoutineHandle lightRoutine;
    RoutineHandle winLightRoutine;
    RoutineHandle arrowRoutine;
    std::string lastTimerText;
    int64_t shownSecond = -1;
    bool lastNotiShown = false;
    bool detailShown = false;
    std::vector<Ref<Node>> flyIcons;
    std::vector<Ref<Image>> flyIconImages;
    Motion energyCountTween;
    Motion vfxHide;
};

}  // namespace Kavri
