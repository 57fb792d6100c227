#pragma once

#include <vector>

#include "home/main/GainedIconFlight.h"
#include "ui/effects/EffectProgressLiveOps.h"
#include "ui/screen/ScreenUI.h"

namespace Kavri {

class SummerOceanController;

/// The event's button on the home screen: its join look, or its countdown, its dot and its x2 tag. The shovels won
/// in levels fly into it once every popup of the home chain has closed.
class ButtonSummerOcean : public EffectProgressLiveOps {
public:
    static constexpr float ShovelAnimDelayInterval = 0.1f;
    static constexpr float ShovelRiseDuration = 0.18f;
    static constexpr float ShovelFloatingDuration = 0.2f;
    static constexpr float ShovelFlyDuration = 0.8f;
    static constexpr float TxtAddFadeDuration = 0.25f;
    static constexpr int kShovelSprites = 5;

    Layout Build();

    void HandleOnEnable(const std::vector<Ref<ScreenUI>>& autoHomePopups);
    void NotifyHomeAutoPopupCheckDone();
    void UpdateUI();

    Ref<Button> btn;
    Ref<Text> txtTimeRemaining;
    Ref<Node> noti;
    Ref<Node> tagX2;
    Ref<Node> groupJoin;
    Ref<Node> groupTimer;
    std::vector<Ref<Node>> shovels;
    Ref<Text> txtAdd;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate(float delta) override;

    GainedIconFlight::Shape ShovelFlight();
    Routine AnimateShovel(Ref<Node> sprite, Vec2 start, Vec2 floating, float delay);

    Ref<SummerOceanController> controller;
    /// The shovels won since the last visit home, which wait for the home chain's popups.
    GainedIconFlight shovelFlight{*this, shovels, txtAdd, ShovelFlight()};
    int64_t m_ShownSecond = -1;
};

}  // namespace Kavri
