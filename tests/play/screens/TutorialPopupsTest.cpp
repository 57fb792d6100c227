/*
 * Plays the tutorial panel, the rescue popup and the template tutorial in a started game, with
 * timed waits between the steps. The first two tests count callbacks on closing; the third follows
 * how many tutorials wait for an event.
 */
#include "core/framework/EventList.h"
#include "play/flow/TutorialController.h"
#include "play/rescue/PopupAnimalRescue.h"
#include "play/screens/Tutorial.h"
#include "support/Scenario.h"
#include "ui/screen/UIGroup.h"

namespace {

using namespace Kavri;

class TutorialPopupsTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        // MakeTutorial dereferences the UI at once, so no test may begin before it exists.
        WaitUntil([] { return bool(IDataExt::UI()); });
        Wait(1);
    }

    Tutorial& MakeTutorial() {
        return Spawn<Tutorial>(
            IDataExt::UI()->GetNode(), "Help",
            std::vector<Tutorial::Step>{{"icons/tube", "One"}, {"icons/star", "Two"}, {"icons/arrow", "Three"}});
    }
};

// At 0.35 s the first step is in and the third is not, so Hide has no effect yet. After the second
// Show and 1.2 s more the panel may close, and the second of the two Hide calls adds no further
// callback.
TEST_F(TutorialPopupsTest, TheHelpPanelClosesOnlyOnceItsStepsAreInAndCallsBackOnce) {
    Tutorial& tutorial = MakeTutorial();
    int done = 0;
    tutorial.Show();
    tutorial.onHideDone = [&done] { ++done; };
    Wait(0.35);
    // The steps come in one after another.
    EXPECT_TRUE(tutorial.listEffectObjects[0]->IsActiveSelf());
    EXPECT_FALSE(tutorial.listEffectObjects[2]->IsActiveSelf());
    tutorial.Hide();
    EXPECT_TRUE(tutorial.IsShow());

    // Shown again while revealing, it starts from the first step.
    tutorial.Show();
    // Assigned again after the second Show, so the count does not depend on the first handler
    // outliving it.
    tutorial.onHideDone = [&done] { ++done; };
    EXPECT_FALSE(tutorial.listEffectObjects[1]->IsActiveSelf());
    Wait(1.2);
    EXPECT_TRUE(tutorial.canDisable());
    EXPECT_FLOAT_EQ(tutorial.listEffectObjects[2]->Scale().x, 1);
    tutorial.Hide();
    tutorial.Hide();
    EXPECT_FALSE(tutorial.IsShow());
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialPopupsTest, TheRescuePopupCallsBackEachTimeItCloses) {
    PopupAnimalRescue& rescue = *Screen<PopupAnimalRescue>();
    int closed = 0;
    rescue.ShowWithCallBack([&closed] { ++closed; });
    Wait(0.5);
    rescue.Hide();
    Wait(0.5);
    // Opened this time without a callback; the one given at first has to run again, which makes
    // two.
    rescue.Show();
    Wait(0.5);
    rescue.Hide();
    Wait(0.5);
    EXPECT_EQ(closed, 2);
}

TEST_F(TutorialPopupsTest, TheTemplateTutorialWaitsForItsTwoEventsInTurn) {
    Do(R"(set PlayerData {"level": 1})");
    TutorialController& tutorials = *Controllers::Get<TutorialController>();
    const int before = tutorials.WaitingCount();
    tutorials.OnNewGame();
    // Starting a new game must not queue the tutorial twice: with none waiting before there is now
    // one, and with one waiting there is still one.
    EXPECT_EQ(tutorials.WaitingCount(), std::max(before, 1));
    EventController::RaiseEvent(TutorialController::kGameEvent1);
    Wait(0.1);
    // Raised after a short wait, because the tutorial listens for the second event once it has
    // dealt with the first.
    EventController::RaiseEvent(TutorialController::kGameEvent2);
    Wait(0.1);
    EXPECT_EQ(tutorials.WaitingCount(), 0);
}

}  // namespace
