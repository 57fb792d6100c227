#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

class MultiplierBar;
class SkeletonAnimOT;

/// Whether leaving the level would cost the player something that a feature keeps, such as a streak.
bool IsWinStreakActive();

/// Asks before a level is left with something at stake: first about the life, then about the streak or the
/// multiplier.
class PopupConfirmQuit : public BasePopup {
public:
    Layout Build();

    void Show(Action quitAction);
    void Show() override;

private:
    void OnStart() override;
    void OnQuitClick();
    void ShowStreakPage();

    Ref<Button> btnQuit;
    Ref<Node> groupNormal;
    Ref<Node> groupHard;
    Ref<Node> groupSuperHard;
    Ref<Text> txtStatus;
    Ref<Node> animLivesBreak;
    Ref<SkeletonAnimOT> animBallonbreak;
    Ref<Node> animDailyChallenge;
    Ref<Text> txtCountStreak;
    Ref<MultiplierBar> coefficientMagicStreak;
    /// Whether the next press quits.
    bool isCanQuit = false;
    Action onQuitAction;
};

}  // namespace Kavri
