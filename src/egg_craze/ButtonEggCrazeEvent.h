#pragma once

#include <vector>

#include "home/main/GainedIconFlight.h"
#include "ui/screen/ScreenUI.h"

namespace Kavri {

class EggCrazeController;

/// A home event button with a join look before the player joins and a countdown after.
class ButtonEventInHome : public ScreenBehaviour {
public:
    void Init(bool start);

    Ref<Node> joinGroup;
    Ref<Node> countDownGroup;
    Ref<Text> txtCountDown;

protected:
    void OnUpdate(float delta) override;
    virtual void CalculateTimeSpan() {}
    virtual std::string GetDisplayText();

    bool isStart = false;
    base::TimeSpan timeSpan;
};

/// Egg Craze's button at home: its countdown, its dot, the home tutorial's hand and the x2 tag. The tickets won in
/// levels fly into it once every popup of the home chain has closed.
class ButtonEggCrazeEvent : public ButtonEventInHome {
public:
    static constexpr float TicketAnimDelayInterval = 0.1f;
    static constexpr float TicketRiseDuration = 0.18f;
    static constexpr float TicketFloatingDuration = 0.2f;
    static constexpr float TicketFlyDuration = 0.8f;
    static constexpr float TxtAddFadeDuration = 0.25f;
    static constexpr int kTicketSprites = 3;

    Layout Build();

    void HandleOnEnable(const std::vector<Ref<ScreenUI>>& autoHomePopups);
    void NotifyHomeAutoPopupCheckDone();
    void RefreshState();
    void OnClickButton();
    void ShowTutorial();
    void RefreshDoubleTicketTag(bool force);

    Ref<Button> btn;
    Ref<Node> redDotObj;
    std::vector<Ref<Node>> tickets;
    Ref<Node> handTut;
    Ref<Node> tagDoubleTicket;
    Ref<Text> txtAdd;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate(float delta) override;
    void CalculateTimeSpan() override;
    std::string GetDisplayText() override;

    void FaceHandInwards();
    GainedIconFlight::Shape TicketFlight();

    Ref<EggCrazeController> controller;
    bool lastDoubleTicketTagState = false;
    /// The tickets won since the last visit home, which wait for the home chain's popups.
    GainedIconFlight ticketFlight{*this, tickets, txtAdd, TicketFlight()};
};

}  // namespace Kavri
