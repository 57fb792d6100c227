#pragma once

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// The calendar's button on the home screen in the first version of the challenge, with the month's days won.
class DailyChallengeIconHome : public ScreenBehaviour {
public:
    Layout Build();

    void CheckState();
    /// Points at the button until the calendar has been opened once.
    void CheckShowTutorial();
    void SwitchTutorial(bool val);

    Ref<Button> btn;
    Ref<Text> txtProgress;
    Ref<Node> blackOverlay;
    Ref<Node> handTutorial;

private:
    void OnCreate() override;
    bool IsShown() const;
};

}  // namespace Kavri
