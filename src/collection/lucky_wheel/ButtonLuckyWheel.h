#pragma once

#include <cstdint>

#include "ui/effects/EffectProgressLiveOps.h"

namespace Kavri {

class LuckyWheelController;

/// The wheel's icon at home: shown while the event runs, its countdown, its dot, the day's free energy when the home
/// screen sets it up, and the wheel's popup on a tap.
class ButtonLuckyWheel : public EffectProgressLiveOps {
public:
    Layout Build();

    void UpdateUI();
    void OnClick();
    /// As the home screen begins a pass of its chain.
    void HandleOnEnable();

    Ref<Button> btn;
    Ref<Text> txtTimeRemaining;
    Ref<Node> noti;
    Ref<Node> lockObj;
    /// Runs on a tap when there is no wheel popup.
    Action onOpenRequested;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate(float delta) override;

    Ref<LuckyWheelController> controller;
    int64_t shownSecond = -1;
};

}  // namespace Kavri
