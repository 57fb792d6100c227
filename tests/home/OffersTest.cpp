/*
 * Checks the label on a pack's contents, the countdown of the daily deal, and the chain of popups
 * that runs when the player comes home. The first two are plain calls, while the rest play a
 * running game through HomeChainTest. Its tests come home, hide the starter pack that the chain
 * opens, and then replay a return by setting goldRewardEndGame and showing the home screen again.
 * What they watch is the coin effect's tap blocker and the flags on the home screen that tell
 * whether the chain is done or held.
 */
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "home/main/ScreenMain.h"
#include "home/shop/PackUI.h"
#include "home/shop/PopupOffer.h"
#include "home/shop/PopupQuickShop.h"
#include "home/shop/TimeSpecialDeal.h"
#include "support/Scenario.h"
#include "ui/effects/GroupFx.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"

namespace {

using namespace Kavri;

TEST(PackLabels, ShowHoursForLivesThePlainGoldAndATimesSignForTheRest) {
    // An amount of unlimited lives is in minutes, so 120 reads as 2h.
    const std::pair<ResourceConfig, const char*> cases[] = {
        {{ResourceType::UnlimitedLive, 120}, "2h"},
        {{ResourceType::Gold, 500}, "500"},
        {{ResourceType::Undo, 3}, "x3"},
    };
    for (const auto& [resource, text] : cases) EXPECT_EQ(PackAmountText(resource), text);
}

// The argument is the seconds since the unlock, and an offer day is 24 hours counted from there,
// not from midnight. At 48 hours and 1 second two whole days drop out, which leaves 86399 seconds.
TEST(SpecialDealDay, CountsDownTheOfferDayFromTheUnlock) {
    constexpr double kHour = 3600;
    // Unlocked at 10:00; at 16:00 the same day, 18 hours are left.
    EXPECT_DOUBLE_EQ(TimeSpecialDeal::SecondsLeftToday(6 * kHour), 18 * kHour);
    // Two days on, the next offer day has begun.
    EXPECT_DOUBLE_EQ(TimeSpecialDeal::SecondsLeftToday(48 * kHour + 1), 24 * kHour - 1);
}

/// A player past the tutorial, at home.
class HomeChainTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(1);
        Do(R"(set PlayerData {"level": 27})");
    }
    void Home() {
        Do("raise GamePlay.GO_HOME");
        WaitUntil([] { return bool(Screen<ScreenMain>()); });
        Wait(1);
    }
    // Looks for the name in the dumped text of the open screens, so an entry that merely contains
    // it would count as well.
    bool StarterPackShows() { return Do("screen")["screens"].Dump().find("PopupStarterPack") != std::string::npos; }
};

TEST_F(HomeChainTest, TheStarterPackOpensOnceADayThenAfterThreeInterstitials) {
    Home();
    EXPECT_TRUE(StarterPackShows());
    Screen<PopupStarterPack>()->Hide();
    Wait(0.5);

    Do("raise GamePlay.NEW_GAME");
    Wait(1);
    Home();
    EXPECT_FALSE(StarterPackShows());

    // Stands in for three interstitials shown. The count opens the pack a second time on the same
    // day, and it is back at 0 once that pack has been closed.
    IDataExt::GamePlay()->timeShowInter = 3;
    Do("raise GamePlay.NEW_GAME");
    Wait(1);
    Home();
    ASSERT_TRUE(StarterPackShows());
    Screen<PopupStarterPack>()->Hide();
    Wait(1);
    EXPECT_EQ(IDataExt::GamePlay()->timeShowInter, 0);
}

TEST_F(HomeChainTest, AReturnWithLevelGoldTakesNoTapUntilThePlayButtonHasMovedOn) {
    Home();
    Screen<PopupStarterPack>()->Hide();
    Wait(0.5);
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    Do(R"(set Game {"goldRewardEndGame": 40})");
    home->Show();
    Wait(0.1);
    EXPECT_TRUE(Screen<GroupFxCoin>()->blockClick->IsActiveInTree());
    EXPECT_FALSE(CanTap("ButtonPlay/Play"));
    Wait(2);
    EXPECT_FALSE(Screen<GroupFxCoin>()->blockClick->IsActiveInTree());
    EXPECT_TRUE(home->isHomeAutoPopupFlowDone);
    EXPECT_TRUE(CanTap("ButtonPlay/Play"));
}

TEST_F(HomeChainTest, LeavingHomeWhileTheLevelGoldReturnsLeavesNoTapBlocked) {
    Home();
    Screen<PopupStarterPack>()->Hide();
    Wait(0.5);
    Do(R"(set Game {"goldRewardEndGame": 40})");
    Screen<ScreenMain>()->Show();
    Wait(0.1);
    // Proves that the blocker was up as home was left. Otherwise its absence at the end would say
    // nothing.
    ASSERT_TRUE(Screen<GroupFxCoin>()->blockClick->IsActiveInTree());
    Do("raise GamePlay.NEW_GAME");
    WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; });
    Wait(3);
    EXPECT_FALSE(Screen<GroupFxCoin>()->blockClick->IsActiveInTree());
}

TEST_F(HomeChainTest, AQuickShopClosedAfterSkipHidenGoldLeavesTheGoldPanelUpOnce) {
    Home();
    Screen<PopupStarterPack>()->Hide();
    const Ref<PopupQuickShop> shop = Screen<PopupQuickShop>();
    const Ref<MoneyPanel> gold = Screen<MoneyPanel>();
    // The skip holds for one closing: the first Hide leaves the gold panel up, and the second,
    // after a plain Show, takes it down.
    shop->SkipHidenGold().Show();
    Wait(0.5);
    shop->Hide();
    Wait(0.5);
    EXPECT_TRUE(gold->IsShow());
    shop->Show();
    Wait(0.5);
    shop->Hide();
    Wait(0.5);
    EXPECT_FALSE(gold->IsShow());
}

TEST_F(HomeChainTest, AHeldChainStillLetsTheLevelGoldBlockerDown) {
    Home();
    Screen<PopupStarterPack>()->Hide();
    Wait(0.5);
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    // An early-access popup holds the chain while the player comes back with the gold of a win.
    home->DelayHomeAutoPopupUntilEarlyAccessClosed(Screen<PopupNoAds>());
    Screen<PopupNoAds>()->Show();
    Do(R"(set Game {"goldRewardEndGame": 40})");
    home->Show();
    Wait(3);
    EXPECT_FALSE(Screen<GroupFxCoin>()->blockClick->IsActiveInTree());
    EXPECT_TRUE(home->hasPendingHomeAutoPopupAfterEarlyAccess);

    // Closing the popup runs the pass that waited.
    Screen<PopupNoAds>()->Hide();
    Wait(0.5);
    EXPECT_FALSE(home->isHomeAutoPopupBlockedByEarlyAccess);
    EXPECT_FALSE(home->hasPendingHomeAutoPopupAfterEarlyAccess);
    EXPECT_TRUE(home->isHomeAutoPopupFlowDone);
}

}  // namespace
