/*
 * Scrolls a column of buttons by dragging, wheel and code, and checks the offset and which buttons
 * were clicked. The content is 1000 high in a window of 400, so the offset runs from 0 to 600,
 * while the normalized position runs from 1 at the top to 0 at the bottom.
 */
#include "engine/ui/ScrollView.h"
#include "support/Stage.h"

using namespace engine;

namespace {

/// Ten buttons, 100 high, in a window 400 high.
class ScrollTest : public Stage {
protected:
    ScrollTest() {
        Layout rows = Column({}, Times(10, [](int) { return Layout().Size(300, 100).AsButton(); }));
        Scrolling(Axis::Vertical, std::move(rows)).Size(300, 400).Bind(view).Spawn(canvas);
        for (int i = 0; i < 10; ++i) {
            view->Content().Child(i).Get<Button>()->onClick.Subscribe(canvas, Note(std::to_string(i)));
        }
        Step();
    }

    Ref<ScrollView> view;
};

TEST_F(ScrollTest, ADragTakesOverFromAButtonAndGlidesOn) {
    Press({0, -150});
    // A move of 5 is too short for a drag, so the release still clicks button 3.
    MoveTo({0, -145});
    Release();
    EXPECT_EQ(view->Offset(), 0);

    Press({0, -150});
    for (int i = 1; i <= 5; ++i) MoveTo({0, -150 + 30 * i});
    EXPECT_NEAR(view->Offset(), 150, 0.01);
    Release();
    Wait(0.1);
    EXPECT_GT(view->Offset(), 220);
    Wait(3);
    EXPECT_EQ(view->NormalizedPosition(), 0);

    Tap({0, -150});
    // This lies above the window's edge at 200, so the button scrolled there gets no click.
    Tap({0, 250});
    EXPECT_EQ(heard, "3 9 ");
}

TEST_F(ScrollTest, AnEndGivesAndSpringsBack) {
    Press({0, 150});
    MoveTo({0, -150});
    Wait(0.5);
    EXPECT_LT(view->Offset(), -50);
    // Past the end, the content follows less than half of the 300 dragged.
    EXPECT_GT(view->Offset(), -150);
    Release();
    Wait(1);
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(ScrollTest, TheWheelAndJumpsStopAtTheEnds) {
    MoveTo({0, 0});
    TheInput().FeedWheel(-50);
    Step();
    EXPECT_EQ(view->Offset(), 600);
    view->ScrollTo(-999, 0.2f);
    Wait(0.25);
    EXPECT_NEAR(view->NormalizedPosition(), 1, 1e-5);
}

}  // namespace
