/*
 * Plays the daily challenge and the star chest through the whole game, by taps and commands, on a
 * simulated clock. Each test starts at a chosen moment with a prepared player record, reaches a
 * home screen clear of offers, and then judges by what the screen shows and what the record holds.
 * Several restart the game at the end, to see that a reward already paid is not paid again.
 */
#include "support/Scenario.h"

namespace {

using base::Json;

/// A player past the challenge's unlock level, on the home screen.
class DailyFeatures : public Scenario {
protected:
    // Starts the game twice. The first start puts the player past the unlock level and gets the
    // daily bonus out of the way; then the test's own record is laid over that, and the restart
    // makes the game begin with it.
    void StartAt(base::DateTime now, std::string_view record = "{}") {
        options.device.simulatedStart = now;
        Start();
        Wait(1);
        Do(R"(set PlayerData {"level": 40, "completedDailyChallengeTutorial": true, "hasSetProfileName": true})");
        SkipTheDailyBonus();
        Do(fmt::format("set PlayerData {}", record));
        Restart();
        ReachHome();
    }

    // Closes whichever offers have opened, in the order in which they come up, and skips those
    // that haven't. It returns only when the main screen is the single one left, so a test's first
    // tap can't land on a popup.
    void ReachHome() {
        WaitUntil([this] { return Shows("ScreenMain"); });
        Wait(0.5);
        // The streak ladder's first cycle opens it before the pack.
        for (const char* close :
             {"PopupStreakLadder/Close", "PopupStarterPack/Close", "PopupSummerOceanJoinEvent/Close"}) {
            if (!CanTap(close)) continue;
            Tap(close);
            Wait(0.5);
        }
        WaitUntil([this] { return Screens() == Json::Parse(R"(["ScreenMain"])"); });
    }

    void OpenCalendar() {
        Tap("BottomBar/Tab3");
        WaitUntil([this] { return Shows("PopupDailyChallenge"); });
        Wait(0.5);
    }

    Json Screens() { return Do("screen")["screens"]; }
};

TEST_F(DailyFeatures, TheOpenCalendarCrossesTheYearAtMidnight) {
    StartAt(base::DateTime::Of(2026, 12, 31, 23, 59, 50),
            R"({"dailyChallengeLastMonth": 12, "dailyChallengeLastYear": 2026, "dailyChallengeCompletedDays": [31]})");
    OpenCalendar();
    EXPECT_TRUE(ShowsText("December 2026"));
    EXPECT_TRUE(ShowsText("January 1"));
    // December 31 is in the record as won, so there is nothing left to play today, and the text
    // names the next day instead.
    EXPECT_FALSE(CanTap("PopupDailyChallenge/Play"));

    // Longer than the ten seconds from the start time to midnight, so the year turns while the
    // calendar is open.
    Wait(13);
    EXPECT_TRUE(ShowsText("January 2027"));
    EXPECT_TRUE(ShowsText("Play January 1"));
    EXPECT_TRUE(CanTap("PopupDailyChallenge/Play"));
    // On January 1 the 2nd is still to come and can't be chosen.
    EXPECT_FALSE(CanTap("PopupDailyChallenge/Day2"));
    EXPECT_EQ(Player()["dailyChallengeCompletedDays"], Json::Parse("[]"));
}

TEST_F(DailyFeatures, ACalendarOpenedAfterTheMonthHasTurnedShowsTheNewMonth) {
    StartAt(
        base::DateTime::Of(2026, 11, 30, 23, 59, 40),
        R"({"dailyChallengeLastMonth": 11, "dailyChallengeLastYear": 2026, "dailyChallengeCompletedDays": [3, 9]})");
    // The game runs on into December before the calendar is opened.
    Wait(30);
    OpenCalendar();
    EXPECT_TRUE(ShowsText("December 2026"));
    EXPECT_TRUE(ShowsText("Play December 1"));
    EXPECT_EQ(Player()["dailyChallengeCompletedDays"], Json::Parse("[]"));
    EXPECT_FALSE(Shows("PopupRewardItem")) << "November's days won pay nothing in December";
}

TEST_F(DailyFeatures, AMilestoneIsPaidOnceAndStaysPaidAfterARestart) {
    StartAt(base::DateTime::Of(2026, 12, 26, 12));
    Do(R"(set PlayerData {"dailyChallengeCompletedDays": [3, 9]})");
    // Read before the calendar opens, because opening it is what pays the milestone.
    const int gold = Gold();
    OpenCalendar();
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    // Already booked while the popup is still open: the payment doesn't wait for the tap on
    // Continue.
    EXPECT_EQ(Player()["milestoneClaimed"].AsInt(), 1);
    const int paid = Gold() - gold;
    EXPECT_GT(paid, 0);
    // The rewards take a moment to come out before a tap is taken.
    Wait(3);
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem"); });

    Restart();
    ReachHome();
    OpenCalendar();
    // Gives a second payment time to show itself before its absence is checked.
    Wait(1);
    EXPECT_FALSE(Shows("PopupRewardItem"));
    EXPECT_EQ(Gold(), gold + paid);
}

TEST_F(DailyFeatures, AMissedDayIsPlayedAfterAnAd) {
    StartAt(base::DateTime::Of(2026, 12, 26, 12));
    OpenCalendar();
    EXPECT_TRUE(CanTap("PopupDailyChallenge/Play"));
    // The 3rd is long past on the 26th, so the free Play button gives way to the one that asks for
    // an ad.
    Tap("PopupDailyChallenge/Day3");
    EXPECT_TRUE(ShowsText("Play December 3"));
    EXPECT_FALSE(CanTap("PopupDailyChallenge/Play"));

    Do("ads skip");
    Tap("PopupDailyChallenge/PlayAds");
    Wait(1);
    EXPECT_EQ(Do("screen")["scene"].AsString(), "Main") << "a skipped ad plays nothing";
    Do("ads reward");
    TapWhenReady("PopupDailyChallenge/PlayAds");
    WaitUntil([this] { return Do("screen")["scene"].AsString() == "Game"; });
    EXPECT_EQ(Do("get Game")["value"]["gameMode"].AsInt(), 1) << "the daily challenge";
}

TEST_F(DailyFeatures, AFullStarChestOpensOnTheWayHome) {
    // The stars come once home is reached: the shipped switches have the chest on, and a full one would open at once.
    StartAt(base::DateTime::Of(2026, 12, 26, 12));
    Do(R"(set PlayerData {"star": 25, "chestIndex": 0})");
    const int gold = Gold();
    Do(R"(set Game {"isHaveStarChest": true})");
    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return Shows("PopupStarChest"); });
    WaitUntil([this] { return Shows("PopupRewardItem_StarChestVariant"); });
    // The first chest costs 20 of the 25 stars, and the 5 left over count toward the next, which
    // needs 30.
    EXPECT_EQ(Player()["star"].AsInt(), 5);
    EXPECT_EQ(Player()["chestIndex"].AsInt(), 1);
    EXPECT_GT(Gold(), gold);
    Wait(3);
    TapWhenReady("PopupRewardItem_StarChestVariant/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem_StarChestVariant"); });
    // The icon counts toward the next chest once the reveal has faded.
    WaitUntil([this] { return ShowsText("5/30"); }, 1);

    // Read again after the chest was paid, so that the restart is measured against the full
    // amount.
    const int paidGold = Gold();
    Restart();
    ReachHome();
    EXPECT_FALSE(Shows("PopupStarChest"));
    EXPECT_EQ(Player()["chestIndex"].AsInt(), 1);
    EXPECT_EQ(Gold(), paidGold);
}

}  // namespace
