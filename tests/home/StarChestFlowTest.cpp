/*
 * Plays the star chest popup from full bar to closed reveal and checks that gold and stars are
 * paid once, however the opening is interrupted. Each case starts at home with 35 stars and the
 * gold count noted beforehand. The popup is driven either through Show with a callback, or through
 * a component whose routine awaits the opening and which can be destroyed midway. Payment is read
 * as soon as the reveal shows, then compared again after it closes.
 */
#include "core/framework/Screen.h"
#include "home/star_chest/PopupRewardItem_StarChestVariant.h"
#include "home/star_chest/PopupStarChest.h"
#include "support/Scenario.h"

namespace {

using namespace Kavri;

/// Opens the full chests as the home chain does, and notes when that is over.
class ChestOpener : public Component {
public:
    Routine Open() {
        co_await Screen<PopupStarChest>()->OpenFullChests();
        ++ends;
    }

    // Goes up only when the awaited opening returns, so 0 means the routine is still suspended.
    int ends = 0;
};

/// A player at home whose chest of 20 stars has filled since the home chain ran.
class StarChestFlow : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(1);
        Do(R"(set PlayerData {"level": 40, "star": 0, "chestIndex": 0})");
        Restart();
        WaitUntil([this] { return Shows("ScreenMain"); });
        Wait(0.5);
        if (CanTap("PopupStarterPack/Close")) Tap("PopupStarterPack/Close");
        Wait(2);
        // Set only after the restart and the wait, so the home chain has run on 0 stars and has
        // not opened the chest itself.
        Do(R"(set PlayerData {"star": 35})");
        gold = Gold();
        Canvas(Layer::Ui).Children(Make<ChestOpener>().Bind(opener)).Spawn();
    }

    void CloseTheReveal() {
        TapWhenReady("PopupRewardItem_StarChestVariant/Continue");
        WaitUntil([this] { return !Shows("PopupRewardItem_StarChestVariant"); });
    }

    Ref<PopupRewardItem_StarChestVariant> Reveal() { return Screen<PopupRewardItem_StarChestVariant>(); }

    Ref<ChestOpener> opener;
    int gold = 0;
};

TEST_F(StarChestFlow, TheChestsArePaidOnceBeforeTheRevealAndTheCallerGoesOnWhenItHasFaded) {
    int closes = 0;
    Screen<PopupStarChest>()->Show(true, [&closes] { ++closes; });
    WaitUntil([this] { return Shows("PopupRewardItem_StarChestVariant"); });
    const int paid = Gold();
    EXPECT_GT(paid, gold);
    // The chest takes its 20 stars from the 35 and leaves 15, too few for another chest of that
    // size.
    EXPECT_EQ(Player()["star"].AsInt(), 15);

    CloseTheReveal();
    EXPECT_EQ(closes, 0) << "the reveal is still fading";
    WaitUntil([&closes] { return closes == 1; }, 1);
    EXPECT_FALSE(Reveal()->GetNode().IsActiveSelf());
    // Time for a wrongly repeated callback or payment to show up.
    Wait(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Gold(), paid);
}

TEST_F(StarChestFlow, ACallerThatGoesAwayMidRevealLeavesThePaymentAndThePopupsAlone) {
    opener->StartRoutine(opener->Open());
    WaitUntil([this] { return Shows("PopupRewardItem_StarChestVariant"); });
    const int paid = Gold();
    opener->GetNode().Destroy();
    CloseTheReveal();
    Wait(1);
    EXPECT_EQ(Gold(), paid);
    EXPECT_GT(paid, gold);
    EXPECT_FALSE(Shows("PopupStarChest"));
}

TEST_F(StarChestFlow, ACallerThatGoesAwayWhileTheBarFillsLeavesThePopupClosableAndTheChestsForLater) {
    opener->StartRoutine(opener->Open());
    // Short enough to land while the bar fills, before anything is paid.
    Wait(0.2);
    ASSERT_TRUE(Shows("PopupStarChest"));
    opener->GetNode().Destroy();
    Wait(0.2);
    TapWhenReady("PopupStarChest/Close");
    WaitUntil([this] { return !Shows("PopupStarChest"); });
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Player()["star"].AsInt(), 35) << "nothing is paid until the chests are opened";
}

TEST_F(StarChestFlow, AnAwaitingRoutineEndsOnceTheRevealHasClosed) {
    opener->StartRoutine(opener->Open());
    WaitUntil([this] { return Shows("PopupRewardItem_StarChestVariant"); });
    // Without a tap on Continue the reveal stays up, and so the routine must still be waiting.
    Wait(3);
    EXPECT_EQ(opener->ends, 0);
    CloseTheReveal();
    WaitUntil([this] { return opener->ends == 1; }, 1);
}

TEST_F(StarChestFlow, ASecondOpeningTakesOverTheBarAndTheChestsAreRevealedOnce) {
    int closes = 0;
    // The two callbacks add different amounts, so the sum tells who was called: 10 is the second
    // alone, 1 the first alone, 11 both.
    Screen<PopupStarChest>()->Show(true, [&closes] { closes += 1; });
    Wait(0.3);
    Screen<PopupStarChest>()->Show(true, [&closes] { closes += 10; });
    WaitUntil([this] { return Shows("PopupRewardItem_StarChestVariant"); });
    const int paid = Gold();
    CloseTheReveal();
    Wait(3);
    EXPECT_FALSE(Shows("PopupRewardItem_StarChestVariant"));
    EXPECT_EQ(closes, 10) << "only the caller of the opening that took over goes on";
    EXPECT_EQ(Gold(), paid);
    EXPECT_EQ(Player()["chestIndex"].AsInt(), 1);
}

}  // namespace
