#pragma once

#include <optional>
#include <vector>

#include "ui/screen/ScreenUI.h"

namespace Kavri {

class InGameGroup;
class SkeletonAnimOT;
class SkeletonAnimationWorldOT;

/// Swings a pointer to and fro along the multiplier labels, and enlarges the label under it. Disabled, it stops where
/// it is.
class BonusWheel : public Component {
public:
    std::vector<Ref<Node>> labels;
    Ref<Node> pointer;
    float secondsPerSweep = 2;
    static constexpr float kEnlarged = 1.25f;

private:
    void OnUpdate(float delta) override;

    float m_Time = 0;
};

/// After a won level: the trophy, then the gold that the level pays at once, a multiplier on it for a rewarded ad,
/// and the way on to the next level or home.
class ScreenLevelWin : public ScreenUI {
public:
    Layout Build();

    void Show() override;
    void LocateScreen() override;

    /// The reward step: after the trophy, or at once when it is skipped or off. It runs once per win.
    void OnShowReward();
    /// Pays the base gold of the level into the save that books the win, before anything of the screen shows: a kill
    /// between the two would keep the level won and lose its gold. The bar shows it with the reward.
    void PayBaseGold();
    /// Shows the base gold of the level, paying it if the win did not.
    void ShowReward();
    /// The interstitial, if one is due, and then the next level or home. `haveSFA` is false after the multiplier ad.
    void ActionCompletePopup(bool haveSFA);
    bool CanGoHome() const;
    bool IsNeedToGoHome();
    bool TrySetLuckyWheelWinAnim();
    void SetSkinMode();
    void UpdateStateBtnPiggy();

    /// The multiplier times the base gold, rounded half to even.
    int finalCoinBonus() const;
    static int FinalCoinBonus(float multiplier, int baseGold);
    float valueBonus = 1;
    bool IsRewarded() const { return m_IsRewarded; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;
    void OnDestroy() override;

    /// The trophy's burst, then its glow for a while, and then the reward step.
    Routine PlayTrophy();
    /// The base gold, then the player's choice: Next flies it to the counter, Bonus multiplies it for a rewarded ad.
    /// Then the way on to the next level or home.
    Routine Reward();
    /// Without the ad's reward within a while, Next and Bonus come back.
    Routine AwaitMultiplier();
    void OnClickNext();
    void OnClickBonus();
    void OnBonusRewarded();
    void OnClickClose();
    void HandleEvent(const std::string& name);
    /// The loading cover, then home; the magic streak's first popup waits there.
    void GoHome();
    void UpdateBonusFromWheel();
    static Ref<InGameGroup> Level();

    Ref<Button> btnNext;
    Ref<Button> btnClose;
    Ref<Button> btnSkipAnim;
    Ref<Text> txtLevel;
    Ref<SkeletonAnimOT> animTxtComplete;
    Ref<Node> vfx_reward;
    Ref<Node> objReward;
    Ref<SkeletonAnimationWorldOT> animLogo;
    Ref<Node> canvasMainPanel;
    Ref<Text> txtGoldReward;
    Ref<Node> groupBgNormal;
    Ref<Text> txtLevelNormal;
    Ref<Node> groupBgHard;
    Ref<Text> txtLevelHard;
    Ref<Node> groupBgSuperHard;
    Ref<Text> txtLevelSuperHard;
    Ref<Button> btnBonusReward;
    Ref<Text> txtBonusReward;
    Ref<BonusWheel> animWheel;
    std::vector<Ref<Text>> lstTxtBonusReward;
    std::vector<float> lstBonusValue;
    Ref<Node> btnJourneyEndGame;
    std::string eventStart = "impact";
    std::string eventEnd = "settle";
    float _lastValueBonus = -1;
    /// Paid, so the reward step and its buttons never come twice for one win.
    bool m_IsRewarded = false;
    /// The multiplier's gold is in.
    bool m_IsMultiplied = false;
    /// The base gold that the win paid, which the reward step shows.
    std::optional<int> m_PaidBaseGold;
    RoutineHandle m_Trophy;
    RoutineHandle m_Reward;
};

}  // namespace Kavri
