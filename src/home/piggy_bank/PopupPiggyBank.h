#pragma once

#include <vector>

#include "ui/screen/BasePopup.h"

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

struct PiggyBankTier;

/// A milestone on the bank's track: its gold, and the picture of what it opens.
class PopupPiggyBank_Milestone : public _BaseBehaviour {
public:
    Layout Build();
    void Init(int gold, int index);

    Ref<Text> txtGold;
    Ref<Image> imgIcon;
    std::vector<Sprite> sprIcons;
};

/// The piggy bank: the gold that it holds, its milestones, and from the first of them on the tier's pack that breaks
/// it open. Opened, it empties and moves to the next tier.
class PopupPiggyBank : public BasePopup {
public:
    static constexpr float WATER_Y_MIN = 50;
    static constexpr float WATER_Y_MAX = 400;

    Layout Build();

    void Show() override;
    void Hide() override;
    /// Runs once, when the popup next hides.
    PopupPiggyBank& AddCallBack(Action callbackDone);
    void UpdateUI();
    void UpdateWaterLevel();
    /// Starts the next level, lives or none.
    void OnClickPlay();

    Ref<Button> btnPlay;
    Ref<Button> btnContinue;
    Ref<kit::Gauge> sldProgress;
    Ref<Text> txtCurrentGold;
    Ref<Node> milestoneContainer;
    /// The ends of the milestones' track, in the container's space.
    Vec2 lPoint;
    Vec2 rPoint;
    Ref<Text> txtContent;
    Ref<Text> txtLevel;
    Ref<Image> piggyWater;
    Ref<Node> piggySurface;
    /// One to a tier, from the shop.
    std::vector<Ref<Node>> lstPackPiggyBank;

private:
    void OnCreate() override;
    /// After a tier's pack was granted: the bank is emptied and moves on.
    void OnBankOpened();

    const PiggyBankTier* curTier = nullptr;
    Action hideDone;
};

/// The piggy bank's button, at home and on the win screen: how full the bank is, and "Full" when it is.
class PiggyBankIcon : public ScreenBehaviour {
public:
    Layout Build();

    void CheckState();
    void Refresh();
    void OnClickPiggyBank();

    Ref<Node> objLock;
    Ref<Button> btnMain;
    Ref<Node> notiMark;
    Ref<Text> txtGold;
    Ref<kit::Gauge> progress;

private:
    void OnCreate() override;

    Motion m_Fill;
};

}  // namespace Kavri
