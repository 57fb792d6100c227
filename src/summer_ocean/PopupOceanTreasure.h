#pragma once

#include <vector>

#include "play/screens/Tutorial.h"
#include "ui/screen/BasePopup.h"

namespace engine {
class Particles;
}

namespace Kavri {

class SummerOceanController;
class SummerOceanGameManager;
class SummerOceanScrollReward;

/// The event's help pages.
class SummerOceanHelp : public Tutorial {
public:
    SummerOceanHelp();
};

/// The panels that walk a new player through the popup, in saved steps: two explanations with a next button, then a
/// hand over the darkened popup until the first dig.
class SummerOceanTutorial : public ScreenBehaviour {
public:
    Layout Build();

    void ShowTutorialStep(int step);
    void OnClickNextStep();
    /// After every accepted dig; it acts at step 5 only.
    void CompleteTutorialStep5();

    /// On the foot of the first panel; the second has its own.
    Ref<Button> btnNextStep;
    Ref<Button> btnNextDig;
    Ref<Node> tutorialStep3;
    Ref<Node> tutorialStep4;
    /// Below the board: it darkens everything else.
    Ref<Node> darkBg;
    Ref<Node> handTut;

private:
    void OnCreate() override;
};

/// The event's main popup: the stage track, the dig board, the shovels, the countdown and the double-shovel button;
/// once every stage is done, its finished layout.
class PopupOceanTreasure : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void UpdateUI(bool isFinished);
    void ShowTutUI();
    /// Flies won shovels from that node to the counter.
    void ShowFXGainShovel(const Node& startPos, int shovelCount);

    Ref<Button> btnShowTut;
    Ref<Button> btnExit;
    Ref<Node> fxShovel;
    Ref<Node> targetShovel;
    Ref<Node> bgTargetShovel;
    Ref<Text> txtShovelCount;
    Ref<Particles> fxGainShovel;
    Ref<SummerOceanGameManager> GameManager;
    Ref<SummerOceanTutorial> tutorial;
    std::vector<Ref<Node>> listGOGamePlay;
    std::vector<Ref<Node>> listGOFinshed;

    Ref<Text> timerText;
    Ref<Text> shovelText;
    Ref<Text> txtButtonX2Shovel;
    Ref<Button> btnDoubleShovel;
    Ref<SummerOceanScrollReward> scrollReward;
    Ref<Node> darkBgHolder;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    Routine FlyShovels(Vec2 from, int shovelCount);
    /// The double shovels are offered only when none run and the first visit's introduction is over.
    void UpdateDoubleShovelButton();

    int64_t m_ShownSecond = -1;
    /// The first visit's introduction holds the double-shovel button, whatever the refresh once a second finds.
    bool m_IsIntroHolding = false;
};

}  // namespace Kavri
