#pragma once

#include <vector>

#include "core/state/Reward.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class Particles;
}

namespace Kavri {

class SkeletonAnimOT;

/// One closed gift card of the daily bonus. The chosen one opens on the drawn reward, and the others then show what
/// they could have held.
class RewardItem : public ScreenBehaviour {
public:
    static constexpr float kShakeSeconds = 1.6f;

    Layout Build();

    void Init();
    void Disable();
    void ResetState();
    void OpenReward();
    void InitializeReward(const RewardData& reward);
    void ActiveDarkLayer(bool isOn);
    void ShakeAnim();
    void LockClickItem();
    void StopAnimShake();
    bool IsOpened() const { return isOpened; }

    Ref<Image> rewardIcon;
    Ref<Text> rewardText;
    Ref<Button> rewardButton;
    Ref<Node> selectedEffect;
    Ref<Particles> vfxChoosed;
    Ref<Node> openedObject;
    Ref<Node> darkLayer;
    Ref<SkeletonAnimOT> anim;
    std::string idleAnim = "idle 1";
    std::string idleAnimShake = "idle shake";
    std::string openAnim = "anim";
    RewardData currentReward;
    /// What the popup does when the card is chosen.
    Action onSelect;

private:
    void OnDestroy() override;
    void SelectReward();

    bool isOpened = false;
    Motion delayTween;
};

/// The day's gift: nine closed cards, one of which the player opens for a reward drawn from the tables, and an ad
/// that doubles it. Opened again on a claimed day, it counts down to midnight over the darkened cards.
class PopupDailyReward : public BasePopup {
public:
    static constexpr int numberOfRewards = 9;

    Layout Build();

    void Show() override;
    void Hide() override;
    /// Runs once, when the popup next hides.
    PopupDailyReward& AddCallBack(Action action);
    /// Grants a day's bonus; a doubled one is a second claim of the same.
    static void OnClaim(ResourceType type, int amount, bool free);
    /// Draws a reward into mainReward and logs it.
    void TestRandom();
    /// Whether a card was chosen in this showing: only then is there a mainReward to grant.
    bool IsChosen() const { return m_IsChosen; }
    /// Waits until the popup is next hidden by its Hide, which a popup merely switched off never is.
    engine::Wait Hidden() const;

    std::vector<Ref<RewardItem>> rewardItems;
    Ref<Particles> confettiParticles;
    Ref<Text> txtTime;
    Ref<Node> txtDescription;
    RewardData mainReward;
    bool isSelecting = true;
    bool isOpened = false;
    double timeValue = 0;
    double shakeAnimDelayTime = 0;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    void GenerateDailyRewards(RewardItem& chosen);
    Routine OpenRemainingRewards();
    void ShowTimeLeft();

    std::vector<RewardData> generatedRewards;
    Action hideDone;
    bool m_IsChosen = false;
    int m_Hides = 0;
};

}  // namespace Kavri
