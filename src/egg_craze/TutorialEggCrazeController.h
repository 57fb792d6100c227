#pragma once

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class EggCrazeGamePlayGroup;

/// The guided first play inside the event's popup, in the record's steps: the tickets and the tap hint, the arrows on
/// the first history wall, the progress bar, the reward track and the tickets again. A press moves it on a step.
class TutorialEggCrazeController : public ScreenBehaviour {
public:
    /// Over the shade.
    static constexpr int kHighlightOrder = 60;

    Layout Build();

    /// At the popup's show: only a player who has not started.
    void Show();
    void ActiveGamePlayInteractable(bool active);
    void ShowProgress(bool show);
    void ShowTicket(bool show);
    void OnEggClicked();

    /// Set by the popup: what the steps bring above the shade.
    Ref<Node> progress;
    Ref<Node> ticket;
    Ref<EggCrazeGamePlayGroup> board;

    Ref<Node> shade;
    Ref<Node> progressGroup;
    Ref<Node> ticketGroup;
    Ref<Node> tapEggGroup;
    Ref<Node> historyGroup;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float delta) override;
    void SetShadeFor(int step);
    bool wasPressed = false;
};

}  // namespace Kavri
