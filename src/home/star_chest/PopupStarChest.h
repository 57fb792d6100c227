#pragma once

#include <vector>

#include "home/star_chest/StarChestController.h"
#include "ui/effects/EffectProgressLiveOps.h"
#include "ui/screen/BasePopup.h"

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

using StarChest::ChestRewards;
using StarChest::StarChestController;

/// One kind of reward that the chest's bubble can list.
class PopupStarChest_Main_RewardPreview_Reward : public _BaseBehaviour {
public:
    explicit PopupStarChest_Main_RewardPreview_Reward(ResourceType type) : m_Type(type) {}
    Layout Build();

    ResourceType Type() const { return m_Type; }

    Ref<Text> txtValue;

private:
    ResourceType m_Type;
};

/// The chest, whose tap opens or closes a bubble of what is inside.
class PopupStarChest_Main_RewardPreview : public ScreenBehaviour {
public:
    Layout Build();

    void Init(const std::vector<StarChest::Reward>& datas);

    std::vector<Ref<PopupStarChest_Main_RewardPreview_Reward>> rewards;
    Ref<Node> objBubble;
    Ref<Button> btnMain;

private:
    void OnCreate() override;
};

/// The chest, the bar of stars toward it, and the button to the next level.
class PopupStarChest_Main : public ScreenBehaviour {
public:
    static constexpr float ANIM_INCREASE_DURATION = 1;

    Layout Build();

    /// The bar fills from where the last opening left it, then `onAnimCompleted` runs.
    void Init(int current, int required, const std::vector<StarChest::Reward>& rewards, int level, Action onPlayAction,
              Action onAnimCompleted);
    void SetInteractable(bool val);
    void ResetLastValue() { lastProgress = 0; }
    void Play();

    Ref<PopupStarChest_Main_RewardPreview> rewardPreview;
    Ref<kit::Gauge> sldProgress;
    Ref<Text> txtProgress;
    Ref<Button> btnPlay;
    Ref<Text> txtLevel;
    float lastProgress = 0;
    float currentProgress = 0;
    Motion twnIncrease;
    Action onPlay;

private:
    void OnCreate() override;
};

/// Shows the stars toward the current chest. Opened by the home screen's chain with a full chest, it fills the bar,
/// opens every full chest, credits them and reveals what they held.
class PopupStarChest : public BasePopup {
public:
    Layout Build();

    using BasePopup::Show;
    /// Without rewards, the bar as it stands. With them, OpenFullChests, and then `onClose` once the reveal has closed.
    void Show(bool withRewards, Action onClose);
    /// Fills the bar, opens every full chest, credits what they held and reveals it; it ends when the reveal has
    /// closed. An opening that begins while the bar fills takes over, and this one ends there with whatever awaits
    /// it, so that only one caller goes on. The popup lasts the whole run, so whichever component awaits this may
    /// own it.
    Routine OpenFullChests();
    /// Credits what the chests gave; only gold, helpers and keys are kept by the wallet.
    void ClaimRewards(const ChestRewards& rewards, int starBeforeClaim);
    void Play();

    Ref<PopupStarChest_Main> main;

private:
    void OnCreate() override;
    Routine OpenFullChestsThen(Action onClose);
    /// Fills the bar toward the current chest, and answers which fill this is.
    int ShowProgress();
    /// Opens every full chest and credits what they held.
    ChestRewards PayFullChests();
    /// Shows what the chests held; the reveal is what closes last.
    Ref<ScreenUI> Reveal(const ChestRewards& opened);
    /// While the bar fills, neither the play button nor the close button takes a tap.
    void SetInteractable(bool isInteractable);

    int m_Fills = 0;
};

/// The star chest's button on the home screen, with the stars toward the current chest.
class StarChestHomeIcon : public EffectProgressLiveOps {
public:
    Layout Build();

    void CheckState();
    void OnClickStarChest();

    Ref<Button> btnStarChest;
    Ref<Text> txtProgress;

private:
    void OnCreate() override;
};

}  // namespace Kavri
