// The dig event's small popups: out of shovels, double shovels, the join offer, the notice of a link that came
// before the player's level, and a stage's reward.
#pragma once

#include <vector>

#include "summer_ocean/SummerOceanConfig.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

class SummerOceanRewardInfor;

/// Shown when the sand is tapped without a shovel: a level earns more.
class PopupGetShovel : public BasePopup {
public:
    Layout Build();
    void Show() override;
    void Hide() override;

    Ref<Button> btnPlayGame;
    bool isClicked = false;

private:
    void OnCreate() override;
    void OnPlay();
};

/// A rewarded ad for a period in which wins pay twice the shovels.
class PopupDoubleShovel : public BasePopup {
public:
    Layout Build();
    void Show() override;
    void Hide() override;

    Ref<Button> btnWatchAds;
    Ref<Text> txtDetail;

private:
    void OnCreate() override;
};

/// The join offer of the home screen's chain.
class PopupSummerOceanJoinEvent : public BasePopup {
public:
    Layout Build();
    void Show() override;
    void Hide() override;

    Ref<Button> btnConfirm;
    bool isConfirming = false;

private:
    void OnCreate() override;
};

/// After a link to the event, for a player who has not reached it yet.
class PopupSummerOceanEarlyAccess : public BasePopup {
public:
    Layout Build();
    void Show() override;

    Ref<Button> btnConfirm;
    Ref<Text> txtDetail;

private:
    void OnCreate() override;
};

/// What a stage paid, over confetti; closing it flies the gold to its counter.
class PopupSummerOceanGetReward : public BasePopup {
public:
    static constexpr int kRows = 4;

    Layout Build();
    /// The first card entry is left to the card popup. With nothing left to show, `onHideDoneCallback` runs at once.
    void Init(const std::vector<SummerOceanRewardEntry>& dataRewards, Action onHideDoneCallback);
    void Show() override;
    void Hide() override;

    std::vector<Ref<SummerOceanRewardInfor>> oceanRewardInfors;
    Ref<Node> root;
    std::vector<Ref<Node>> rows;
    bool canShowReward = false;
    int pendingCoinFxAmount = 0;

private:
    void OnCreate() override;
    void PlayCoinFx();
    void InvokeHideDoneCallback();

    Action onHideDoneCallback;
    bool hasPlayedCoinFx = false;
    Ref<Node> goldRewardFxStart;
    uint64_t m_HideDone = 0;
};

}  // namespace Kavri
