/*
 * Checks which tabs the home bar builds for each set of game switches, and that taps, calls from
 * the home screen and a stored request move the current tab. The switches are set while the first
 * level is open, and going home then brings up the bar that they shape. The current tab is read
 * from the game state, while order, size and icons are read from the bar itself.
 */
#include "core/state/Game.h"
#include "home/main/ScreenMain.h"
#include "home/shop/TabShop.h"
#include "home/tabs/BottomBar.h"
#include "home/tabs/HomeTab.h"
#include "support/Scenario.h"
#include "ui/screen/UIHome.h"

namespace {

using namespace Kavri;

/// The home screen, reached from the first level with the tab switches of each case.
class TabBarTest : public Scenario {
protected:
    void GoHome(bool isHaveCardCollection, bool isHaveLeaderboard, bool isHaveAnimatedTabs = false) {
        Start();
        WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; });
        // Doubled braces are fmt's escape for literal ones, and bools print as true or false,
        // which is valid JSON.
        Do(fmt::format(R"(set Game {{"isHaveCardCollection": {}, "isHaveLeaderboard": {}, )"
                       R"("isHaveAnimReview260707": {}}})",
                       isHaveCardCollection, isHaveLeaderboard, isHaveAnimatedTabs));
        // Nothing opens over the bar on the way in.
        Do(R"(set PlayerData {"isBoughtStarterPack": true})");
        Do("raise GamePlay.GO_HOME");
        WaitUntil([] { return bool(Screen<ScreenMain>()); });
        // Lets the bar settle on its starting tab; a case that needs the moment before this has to
        // go home by itself.
        Wait(1);
        bar = Screen<ScreenMain>()->m_BottomBar;
    }

    std::vector<TabType> Types() const {
        std::vector<TabType> types;
        for (const Ref<HomeTab>& tab : bar->Tabs()) types.push_back(tab->type);
        return types;
    }
    TabType Current() const { return IDataExt::Game().hybrid.currentTab; }
    Ref<HomeTab> TabOf(TabType type) const {
        for (const Ref<HomeTab>& tab : bar->Tabs()) {
            if (tab->type == type) return tab;
        }
        // An empty Ref means that no tab has the type, so a case asserts it before use.
        return {};
    }

    Ref<BottomBar> bar;
};

TEST_F(TabBarTest, ThreeTabsStartOnHomeAndSlideToTheShop) {
    GoHome(false, false);
    EXPECT_EQ(Types(), (std::vector{TabType::Shop, TabType::Home, TabType::Daily}));
    EXPECT_EQ(Current(), TabType::Home);
    // The highlight is 420 wide over three tabs and narrows to 380 over five.
    EXPECT_EQ(bar->m_ChooseTab->Size().x, 420);

    Tap("BottomBar/Tab1");
    EXPECT_EQ(Current(), TabType::Shop);
    // Mid-slide both panels show; the shop comes in from the left.
    Wait(0.1);
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    EXPECT_TRUE(home->m_Shop->IsActiveInTree());
    EXPECT_LT(home->m_Shop->LocalPosition().x, 0);
    Wait(0.5);
    EXPECT_FALSE(ShowsText("Level 1"));
    EXPECT_TRUE(ShowsText("Handful of Gold"));
}

TEST_F(TabBarTest, FiveTabsStartOnTheMiddleAndShowHomeFindsHome) {
    GoHome(true, false);
    // The collection switch alone brings all five tabs, the leaderboard's among them, although its
    // own switch is off.
    EXPECT_EQ(Types(),
              (std::vector{TabType::Shop, TabType::Leaderboard, TabType::Home, TabType::Daily, TabType::Collection}));
    EXPECT_EQ(Current(), TabType::Home);
    EXPECT_EQ(bar->m_ChooseTab->Size().x, 380);

    Screen<ScreenMain>()->ShowIAPShop();
    EXPECT_EQ(Current(), TabType::Shop);
    // Home is third of five here but second of three in the short bar, so it has to be found by
    // type and not by a fixed place.
    Screen<ScreenMain>()->ShowScreenHome();
    EXPECT_EQ(Current(), TabType::Home);
}

TEST_F(TabBarTest, TheLeaderboardAloneLeavesALockedFifthTab) {
    GoHome(false, true);
    EXPECT_EQ(Types().back(), TabType::Unknown);
    const Ref<HomeTab> locked = TabOf(TabType::Unknown);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->IsLock());
    // Tapping the locked tab must leave the current one as it was.
    Tap(locked->GetNode().Path());
    EXPECT_EQ(Current(), TabType::Home);
}

TEST_F(TabBarTest, AnimatedIconsStandInForTheStillOnesAndSpringUpWithTheirTab) {
    GoHome(false, false, true);
    for (const Ref<HomeTab>& tab : bar->Tabs()) {
        EXPECT_FALSE(tab->m_Icon->GetNode().IsActiveInTree());
        EXPECT_TRUE(tab->skeletonAnimation->GetNode().IsActiveInTree());
    }
    Tap("BottomBar/Tab1");
    Wait(0.1);
    const Ref<Skeleton> raised = bar->m_BigTab->skeletonAnimation->thisSkeletonControl();
    EXPECT_EQ(raised->ClipName(), "on");
    // The still icon is hidden, yet its sprite is what the skeleton's icon slot draws, so it must
    // stay assigned.
    EXPECT_EQ(raised->GetSlot("icon").sprite, bar->m_BigTab->m_Icon->sprite);
    // The tab that was left settles back.
    const Ref<HomeTab> home = TabOf(TabType::Home);
    EXPECT_EQ(home->skeletonAnimation->thisSkeletonControl()->ClipName(), "off");
}

TEST_F(TabBarTest, TheLeaderboardAskedForOpensItsTabHalfASecondAfterHome) {
    // GoHome is not used, since its extra second would run past the half second in which Home is
    // still current.
    Start();
    WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; });
    Do(R"(set Game {"isHaveLeaderboard": true})");
    Do(R"(set PlayerData {"isBoughtStarterPack": true, "showLeaderboard": true})");
    Do("raise GamePlay.GO_HOME");
    WaitUntil([] { return bool(Screen<ScreenMain>()); });
    EXPECT_EQ(Current(), TabType::Home);
    Wait(1);
    EXPECT_EQ(Current(), TabType::Leaderboard);
    // The request is cleared once served, so the next visit home does not open the leaderboard
    // again.
    EXPECT_FALSE(Player()["showLeaderboard"].AsBool());
}

}  // namespace
