#pragma once

#include "ui/screen/ScreenUI.h"

namespace Kavri {

/// A lost level: play on for gold, at a price that rises with each play-on of the level, or give up.
class ScreenLevelLose : public ScreenUI {
public:
    Layout Build();

    void Show() override;
    void Hide() override;
    void OnClickPlayOn();
    void OnClickGiveUp();
    /// An interstitial on the way out, if one is due; the level flow does not use it.
    void OnLeave();

    /// Whether a play-on is on offer now, and at what price.
    static bool IsPlayOnOffered();
    static int PlayOnPrice();

    int goldPlayOn = 0;

private:
    void OnStart() override;

    Ref<Button> btnPlayOn;
    Ref<Button> btnGiveUp;
    Ref<Text> txtGoldPlayOn;
    Ref<Node> titleNoAvailableMove;
    Ref<Node> outOfTimeGroup;
    Ref<Node> outOfTimeTxtPlayOn;
    Ref<Text> txtPlayOn;
    Ref<Node> picTubePlayOn;
    Ref<Node> picTimePlayOn;
};

}  // namespace Kavri
