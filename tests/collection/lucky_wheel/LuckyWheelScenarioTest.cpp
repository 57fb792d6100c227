#include "collection/CollectionController.h"
#include "collection/PopupOpenCard.h"
#include "collection/lucky_wheel/LuckyWheelController.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "support/Scenario.h"

namespace {

using base::Json;
using namespace Kavri;

/// A player with a name on level 65, the wheel's unlock level, with the shipped configuration, at home.
class LuckyWheelScenario : public Scenario {
protected:
    void SetUp() override {
        StartOnLevel(65, R"({"isBoughtStarterPack": true})");
        ReachHome();
    }

    /// Closes what the home chain opens, until the wheel's popup or the bare home screen is on top.
    void ReachHome() {
        WaitUntil([this] { return Scene() == "Main" && Shows("ScreenMain"); });
        for (int step = 0; step < 8 && !Shows("PopupLuckyWheel"); ++step) {
            Wait(1);
            const auto screens = Do("screen")["screens"].AsArray();
            if (screens.back().AsString() == "ScreenMain") break;
            Tap(screens.back().AsString() + "/Close");
        }
    }

    Json Wheel() { return Do("get LUCKY_WHEEL_SAVE_DATA")["value"]; }

    void OpenWheel() {
        if (!Shows("PopupLuckyWheel")) Tap("LuckyWheel");
        WaitUntil([this] { return CanTap("PopupLuckyWheel/Close") || CanTap("PopupLuckyWheel/Start"); });
        Wait(0.5);
    }

    /// Wins the level being played and goes where the win screen sends the player.
    void WinLevel() {
        EnterLevel();
        TapSolversMoves();
        WaitUntil([this] { return Shows("ScreenLevelWin"); });
    }
};

TEST_F(LuckyWheelScenario, TheStartScreenLeadsToASpinThatPaysItsChestsOnceAcrossAKill) {
    OpenWheel();
    TapWhenReady("PopupLuckyWheel/Start");
    Wait(0.5);
    TapWhenReady("PopupLuckyWheel/Continue");
    Wait(0.5);
    EXPECT_EQ(Wheel()["energy"].AsInt(), 1);
    EXPECT_TRUE(Wheel()["hasSeenInfo"].AsBool());

    // Two bets short of the first chest: the bet of 2 reaches it, whatever the slot but the free spin.
    Do(R"(set LUCKY_WHEEL_SAVE_DATA {"energy": 3, "currentChestExp": 40})");
    Do("raise NONE");
    Wait(0.2);
    Tap("PopupLuckyWheel/Bet");
    const int gold = Gold();
    Tap("PopupLuckyWheel/Spin");
    const Json spun = Wheel();
    EXPECT_EQ(spun["energySpentThisCycle"].AsInt(), 2);
    // Paid before the wheel stops turning, and kept.
    KillAndRestart();
    WaitUntilSaveLoaded();
    const Json kept = Wheel();
    EXPECT_EQ(kept["currentChestIndex"], spun["currentChestIndex"]);
    EXPECT_EQ(kept["currentChestExp"], spun["currentChestExp"]);
    EXPECT_EQ(kept["energy"], spun["energy"]);
    if (kept["currentChestIndex"].AsInt() == 1) {
        EXPECT_GE(Gold(), gold + 100);
    }
    const int goldAfter = Gold();
    // Nothing more is paid at the next start.
    ReachHome();
    OpenWheel();
    EXPECT_EQ(Wheel()["currentChestIndex"], kept["currentChestIndex"]);
    EXPECT_EQ(Gold(), goldAfter);
}

TEST_F(LuckyWheelScenario, PacksOfAChestPaidByASpinThatAKillCutShortOpenAtTheNextStartOnce) {
    OpenWheel();
    TapWhenReady("PopupLuckyWheel/Start");
    Wait(0.5);
    TapWhenReady("PopupLuckyWheel/Continue");
    Wait(0.5);
    Do(R"(set LUCKY_WHEEL_SAVE_DATA {"energy": 1, "currentChestExp": 48})");
    Do("raise NONE");
    Wait(0.2);
    Controllers::Get<LuckyWheelController>()->CheatForceSlot(0);
    Tap("PopupLuckyWheel/Spin");
    ASSERT_EQ(Wheel()["currentChestIndex"].AsInt(), 1);
    const int owned = Controllers::Get<CollectionController>()->GetTotalCardCollectedCount();
    const int gold = Gold();
    // Killed while the wheel turns, before the chest's cards had their opening.
    KillAndRestart();
    WaitUntilSaveLoaded();
    WaitUntil([this] { return Shows("PopupOpenCard"); }, 10);
    const Ref<PopupOpenCard> packs = Screen<PopupOpenCard>();
    EXPECT_EQ(packs->Data().cards.size(), 2u) << "the first chest's two cards";
    EXPECT_EQ(Controllers::Get<CollectionController>()->GetTotalCardCollectedCount(), owned);
    TapWhenReady("PopupOpenCard/Pack");
    WaitUntil([this] { return CanTap("PopupOpenCard/Next"); }, 5);
    Tap("PopupOpenCard/Next");
    WaitUntil([this] { return !Shows("PopupOpenCard"); });
    EXPECT_EQ(Gold(), gold) << "shown again, paid no more";
    Restart();
    ReachHome();
    EXPECT_TRUE(CollectionController::collectionSaveData().dataCardUnopened.empty());
    EXPECT_FALSE(Shows("PopupOpenCard")) << "opened once";
}

TEST_F(LuckyWheelScenario, WinningTheUnlockLevelEarnsNoEnergyAndTheNextWinEarnsOne) {
    OpenWheel();
    TapWhenReady("PopupLuckyWheel/Start");
    Wait(0.5);
    TapWhenReady("PopupLuckyWheel/Continue");
    Wait(0.5);
    Tap("PopupLuckyWheel/Close");
    const int energy = Wheel()["energy"].AsInt();
    WinLevel();
    EXPECT_EQ(Wheel()["energy"].AsInt(), energy);
    // While the wheel runs a win goes home, where its icon rises.
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Scene() == "Main"; });
    ReachHome();
    WinLevel();
    EXPECT_EQ(Wheel()["energy"].AsInt(), energy + 1);
}

}  // namespace
