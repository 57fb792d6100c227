// The weekly league in the running game, with the shipped configuration: reached by its tab, won into, and paid once
// when its week ends on the clock.
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "leaderboards/LeaderboardScenario.h"
#include "leaderboards/league/LeaderboardControllerV2.h"

namespace {

using namespace Kavri;

// Works on two views of the league: League is the live controller, whose countdown and trophies a
// test can set, and Player is the player's data, where rows, results and unpaid rewards are
// checked. Weeks are ended by moving the clock 604900 s, which is seven days (604800 s) and 100 s
// more.
class WeeklyLeague : public LeaderboardScenario {
protected:
    static constexpr int kLevel = 40;

    Ref<LeaderboardControllerV2> League() { return Controllers::Get<LeaderboardControllerV2>(); }

    // The driver lists the screens from the bottom up, so the last one lies on top.
    std::string Topmost() { return Do("screen")["screens"].AsArray().back().AsString(); }

    // Finds the player's row by its flag, as its position changes with the ranking. Without such a
    // row the result is a null value.
    base::Json Mine() {
        for (const base::Json& row : Player()["fakeWorldList"].AsArray()) {
            if (row["isMe"].AsBool()) return row;
        }
        return {};
    }
};

TEST_F(WeeklyLeague, TheTabRanksThePlayerAmong199BotsAndAWinMovesThePlayerUp) {
    GoHome(kLevel);
    ASSERT_EQ(Player()["fakeWorldList"].AsArray().size(), 200U);
    EXPECT_EQ(Mine()["trophyWeekly"].AsInt(), 0);
    // What was won this week is part of the total, so no row may have more weekly trophies than
    // trophies.
    for (const base::Json& row : Player()["fakeWorldList"].AsArray()) {
        EXPECT_LE(row["trophyWeekly"].AsInt(), row["trophy"].AsInt());
    }
    // Two minutes of tolerance for the time that passes on the way home.
    EXPECT_NEAR(League()->secUntilReset, 7 * 86400, 120) << "the deadline is a week away";

    Tap("BottomBar/Tab2");
    WaitUntil([this] { return Shows("PopupLeaderboardV2"); });
    Wait(1);
    EXPECT_TRUE(ShowsText("Weekly"));
    EXPECT_FALSE(ShowsText("Loading...")) << "the weekly league needs no fetch";
    Tap("PopupLeaderboardV2/Close");
    Wait(1);

    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    // The two counts part here: the week has just this win, while the total goes with the level
    // reached.
    EXPECT_EQ(Mine()["trophyWeekly"].AsInt(), 1);
    EXPECT_EQ(Mine()["trophy"].AsInt(), kLevel);
}

TEST_F(WeeklyLeague, AmongTheFirstTenThePlayersRowKeepsItsRenameButtonBesideItsChest) {
    GoHome(kLevel);
    // 500 trophies lift the player into the rewarded places, so that the row has a chest at all.
    League()->dataSave->TestSetSelfTrophy(500);
    Tap("BottomBar/Tab2");
    WaitUntil([this] { return Shows("PopupLeaderboardV2"); });
    Wait(1);
    // Matches the end of the path, so the test need not know where the row hangs. A button that is
    // not listed gives a null value, which the assertion below catches before the rectangles are
    // indexed.
    const auto rectOf = [this](std::string_view end) {
        for (const base::Json& button : Do("screen")["buttons"].AsArray()) {
            if (button["path"].AsString().ends_with(end)) return button["rect"];
        }
        return base::Json();
    };
    const base::Json rename = rectOf("Mine/EditName");
    const base::Json chest = rectOf("Mine/Reward");
    ASSERT_TRUE(rename.IsArray() && chest.IsArray()) << "both within reach";
    const base::Json::Array& a = rename.AsArray();
    const base::Json::Array& b = chest.AsArray();
    // A rectangle starts with its left edge and has its width third: left plus width is the right
    // edge of the rename button, which may touch the chest but not overlap it.
    EXPECT_LE(a[0].AsInt() + a[2].AsInt(), b[0].AsInt()) << "the button stands clear of the chest";
}

TEST_F(WeeklyLeague, AWeekEndedOnTheClockIsPaidOnceAsTheRevealCloses) {
    GoHome(kLevel);
    League()->dataSave->TestSetSelfTrophy(500);
    const int gold = Gold();
    // The countdown was about to end as well: the home screen's check of the week must not leave it to close the
    // new week too.
    League()->secUntilReset = 5;
    Do("clock +604900");
    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return Shows("PopupLeaderboardReward"); });
    Wait(1);
    EXPECT_TRUE(ShowsText("#1"));
    EXPECT_TRUE(ShowsText("You received:"));
    EXPECT_EQ(Player()["rankRecords"].AsArray().size(), 1U);
    EXPECT_NEAR(League()->secUntilReset, 7 * 86400, 120) << "the new week's countdown, not the old one's";

    // Longer than the 5 s set on the old countdown. Had it gone on running, it would have ended by
    // now and added a second result.
    Wait(10);
    EXPECT_EQ(Player()["rankRecords"].AsArray().size(), 1U) << "one result for one week";

    Tap("PopupLeaderboardReward_Main/Claim");
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    EXPECT_EQ(Gold(), gold) << "paid as the reveal closes, not before";
    Do("events");
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem"); });
    Wait(2);
    // First place pays 1000 gold, and it arrives after the reveal has closed.
    EXPECT_EQ(Gold(), gold + 1000);
    const base::Json events = Do("events")["analytics"];
    int rewards = 0;
    for (const base::Json& event : events.AsArray()) rewards += event["name"].AsString() == "leader_board_reward";
    EXPECT_EQ(rewards, 2) << "the gold and the tubes; lives report nothing";

    Restart();
    WaitUntilSaveLoaded();
    Wait(3);
    EXPECT_EQ(Gold(), gold + 1000) << "nothing is paid twice";
    // Nothing is left waiting, so a later start has nothing to pay either.
    EXPECT_TRUE(Player()["cachedWeeklyRewards"].IsNull());
}

TEST_F(WeeklyLeague, AWeekEndedInALevelShowsAtHomeAndNoOtherPopupOpensOverItOrItsReveal) {
    GoHome(kLevel);
    League()->dataSave->TestSetSelfTrophy(500);
    EnterLevel();
    // The week ends while the app is away in the middle of a level, so its end is noticed on the
    // return, at a moment when no popup may open.
    Do("background");
    Do("clock +604900");
    Do("foreground");
    Wait(2);
    EXPECT_FALSE(Shows("PopupLeaderboardReward")) << "inside a level the result waits";
    // A full star chest, for the chain to open after the result.
    Do(R"(set PlayerData {"star": 20})");
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return Shows("PopupLeaderboardReward"); });
    // Time for the chain to put another popup on top, if the result did not hold it back. The same
    // wait follows for the reveal.
    Wait(3);
    EXPECT_EQ(Topmost(), "PopupLeaderboardReward");
    Tap("PopupLeaderboardReward_Main/Claim");
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    Wait(3);
    EXPECT_EQ(Topmost(), "PopupRewardItem");
    TapWhenReady("PopupRewardItem/Continue");
    // Waits for something other than the reveal and the bare home screen, which means that the
    // chain has opened its next popup.
    WaitUntil([this] { return Topmost() != "PopupRewardItem" && Topmost() != "ScreenMain"; });
    EXPECT_NE(Topmost(), "PopupLeaderboardReward") << "the chain goes on after the reveal";
}

// The claim is never tapped. The reward is kept in the player's data from the time the result is
// known, so the next start can pay it without showing the result again.
TEST_F(WeeklyLeague, AResultShownButNotClaimedIsPaidAtTheNextStart) {
    GoHome(kLevel);
    League()->dataSave->TestSetSelfTrophy(500);
    const int gold = Gold();
    // Away past the deadline: the countdown ends as the app comes back.
    Do("background");
    Do("clock +604900");
    Do("foreground");
    WaitUntil([this] { return Shows("PopupLeaderboardReward"); });
    Wait(0.5);
    KillAndRestart();
    WaitUntilSaveLoaded();
    Wait(2);
    EXPECT_EQ(Gold(), gold + 1000);
    // Emptied together with the payment, or each further start would pay the same week again.
    EXPECT_TRUE(Player()["cachedWeeklyRewards"].IsNull());
    EXPECT_FALSE(Shows("PopupLeaderboardReward"));
}

// The player has won nothing this week and stands below the rewarded places. The result is still
// recorded and shown, but no reward is put aside for a later payment.
TEST_F(WeeklyLeague, APlaceThatNoBundleCoversIsConfirmedWithNothingToPay) {
    GoHome(kLevel);
    const int gold = Gold();
    Do("clock +604900");
    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return Shows("PopupLeaderboardReward"); });
    Wait(1);
    ASSERT_GT(Player()["rankRecords"].AsArray().at(0).AsInt(), 29)
        << "a player with no weekly trophy, below the rewarded places";
    EXPECT_TRUE(ShowsText("Try better next time."));
    EXPECT_TRUE(Player()["cachedWeeklyRewards"].IsNull());
    EXPECT_TRUE(ShowsText("Confirm"));
    // The same button as for a claim, here labelled "Confirm": it closes the result and no reveal
    // follows.
    Tap("PopupLeaderboardReward_Main/Claim");
    WaitUntil([this] { return !Shows("PopupLeaderboardReward"); });
    Wait(1);
    EXPECT_FALSE(Shows("PopupRewardItem"));
    EXPECT_EQ(Gold(), gold);
}

}  // namespace
