/*
 * Tests a coroutine's wait for a screen to close. Waiter runs the wait as a routine of its own
 * component and notes "closed" or "gone". The count in `held` tells whether the routine's frame
 * still exists, as the frame owns a copy of the pointer.
 */
#include <memory>

#include "core/framework/Screen.h"
#include "support/Scenario.h"
#include "ui/popups/PopupSetting.h"
#include "ui/screen/Closed.h"

namespace {

using namespace Kavri;

/// Notes what each wait for a close answered, holding `held` while it waits.
class Waiter : public Component {
public:
    Routine AwaitClose(Ref<ScreenUI> screen, std::shared_ptr<int> held) {
        answers.push_back(co_await Closed(screen) ? "closed" : "gone");
        // Reached only if the wait answers, so a wait that was cut off leaves the number at 0.
        ++*held;
    }

    std::vector<std::string> answers;
};

class ClosedTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(2);
        Canvas(Layer::Ui).Children(Make<Waiter>().Bind(waiter), Make<ScreenUI>().Bind(bare)).Spawn();
        popup = Screen<PopupSetting>();
    }

    void Await(Ref<ScreenUI> screen) { waiter->StartRoutine(waiter->AwaitClose(screen, held)); }

    Ref<Waiter> waiter;
    Ref<ScreenUI> bare;
    Ref<PopupSetting> popup;
    std::shared_ptr<int> held = std::make_shared<int>(0);
};

TEST_F(ClosedTest, EndsWhenThePopupHasFadedOutNotWhenItStartsTo) {
    popup->Show();
    Await(popup);
    Wait(0.5);
    popup->Hide();
    // One frame into the fade, the popup is hiding but not yet closed.
    Wait(1 / 60.0);
    EXPECT_TRUE(waiter->answers.empty());
    Wait(0.5);
    EXPECT_EQ(waiter->answers, std::vector<std::string>{"closed"});
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ClosedTest, HearsAHideEvenIfTheScreenShowsAgainBeforeTheRoutineRuns) {
    bare->Show();
    Await(bare);
    // Hide and show happen with no frame between them. A wait that merely looked at the screen's
    // state each frame would miss the close.
    bare->Hide();
    bare->Show();
    Wait(0.1);
    EXPECT_EQ(waiter->answers, std::vector<std::string>{"closed"});
}

TEST_F(ClosedTest, AScreenThatIsNotShowingHasClosedAlreadyAndAnEmptyOneIsGone) {
    Await(popup);
    Await(nullptr);
    // Nothing is waited for here: both answers come while the routine is being started.
    EXPECT_EQ(waiter->answers, (std::vector<std::string>{"closed", "gone"}));
}

TEST_F(ClosedTest, AScreenDestroyedMeanwhileIsGone) {
    bare->Show();
    Await(bare);
    bare->GetNode().Destroy();
    Wait(0.1);
    EXPECT_EQ(waiter->answers, std::vector<std::string>{"gone"});
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ClosedTest, DeactivatingTheOwnerEndsTheWaitAndTheCloseThenReachesNobody) {
    popup->Show();
    Await(popup);
    Wait(0.5);
    waiter->GetNode().SetActive(false);
    // Only the fixture's own pointer is left, so deactivating the owner has destroyed the frame at
    // once.
    EXPECT_EQ(held.use_count(), 1);
    waiter->GetNode().SetActive(true);
    popup->Hide();
    Wait(0.5);
    EXPECT_TRUE(waiter->answers.empty());
    EXPECT_EQ(*held, 0);
}

}  // namespace
