/*
 * Stacks two popups and follows their focus, their show and hide animations and the place of a
 * button during the show. The lower popup's focus events are collected as words in `focus`, so a
 * test can compare the whole sequence.
 */
#include "support/Scenario.h"
#include "ui/popups/PopupRating.h"
#include "ui/popups/PopupSetting.h"
#include "ui/screen/UIGroup.h"

namespace {

using namespace Kavri;

/// Two popups of the persistent group, stacked.
class PopupFocusTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(2);
        lower = Screen<PopupSetting>();
        upper = Screen<PopupRating>();
        lower->onShowDone.Subscribe(*lower, [this] { ++lowerShown; });
        // The flag tells the two causes apart: true for the popup's own show or hide, false for
        // another popup leaving or covering it.
        lower->onHaveFocus.Subscribe(*lower,
                                     [this](bool isOwn) { focus.push_back(isOwn ? "lower:own" : "lower:back"); });
        lower->onLostFocus.Subscribe(*lower,
                                     [this](bool isOwn) { focus.push_back(isOwn ? "lower:gone" : "lower:under"); });
    }

    Ref<PopupSetting> lower;
    Ref<PopupRating> upper;
    int lowerShown = 0;
    std::vector<std::string> focus;
};

TEST_F(PopupFocusTest, ThePopupBelowLosesFocusAndHasItBackWhenTheUpperHasHidden) {
    lower->Show();
    Wait(0.5);
    upper->Show();
    Wait(0.5);
    EXPECT_EQ(upper->ShowOrder(), lower->ShowOrder() + 1);
    EXPECT_TRUE(upper->IsFocus());
    EXPECT_FALSE(lower->IsFocus());

    upper->Hide();
    // Focus comes back only when the hide has finished.
    EXPECT_FALSE(lower->IsFocus());
    Wait(0.5);
    EXPECT_TRUE(lower->IsFocus());
    // There is no "lower:gone", as the lower popup stays shown throughout.
    EXPECT_EQ(focus, (std::vector<std::string>{"lower:own", "lower:under", "lower:back"}));
}

TEST_F(PopupFocusTest, HidingDuringTheShowAnimationCutsItShortAndShowingAgainRestartsIt) {
    lower->Show();
    Wait(0.05);
    lower->Hide();
    Wait(0.5);
    // The hide came during the show animation, so its end must never be reported.
    EXPECT_EQ(lowerShown, 0);
    EXPECT_FALSE(lower->GetNode().IsActiveSelf());

    lower->Show();
    Wait(0.05);
    lower->Show();
    // The second Show starts again from the small scale instead of going on from where the first
    // had got to.
    EXPECT_LT(lower->mainPanel->Scale().x, 0.6f);
    Wait(0.5);
    // Two calls of Show, but only the restarted animation reaches its end.
    EXPECT_EQ(lowerShown, 1);
    EXPECT_TRUE(lower->IsShow());
}

TEST_F(PopupFocusTest, ATapWhileThePopupPopsInLandsWhereItsButtonComesToRest) {
    lower->Show();
    Wait(0.5);
    Json close;
    const Json answer = Do("screen");
    for (const Json& button : answer["buttons"].AsArray()) {
        // The rectangle is taken while the popup is at rest, before it is hidden and shown again.
        if (button["path"].AsString().ends_with("PopupSetting/Close")) close = button["rect"];
    }
    ASSERT_FALSE(close.IsNull());
    lower->Hide();
    Wait(0.5);

    lower->Show();
    // The close button stands at the corner, where the growing panel is furthest from its rest.
    const auto& rect = close.AsArray();
    // The rectangle holds x, y, width and height, so the tap goes to its centre: {100, 40, 20, 10}
    // gives 110 45. It follows Show without a wait, while the panel is still growing.
    Do(fmt::format("tap {} {}", rect[0].AsDouble() + rect[2].AsDouble() / 2,
                   rect[1].AsDouble() + rect[3].AsDouble() / 2));
    Wait(0.5);
    EXPECT_FALSE(lower->IsShow());
}

}  // namespace
