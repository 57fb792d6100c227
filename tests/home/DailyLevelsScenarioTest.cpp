#include "support/Scenario.h"

namespace {

using base::Json;

/// A player past the challenge's unlock level with gold to spend, on the home screen, on December 26th. The shipped
/// experiments choose the fifth version, whose first loop gives the days played a Blind, a Tap and a multi-floor level
/// in turn.
class DailyLevels : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(1);
        Do(R"(set PlayerData {"level": 40, "completedDailyChallengeTutorial": true, "hasSetProfileName": true,
                              "hybridData": {"DictResource": {"Gold": 1000}}})");
        SkipTheDailyBonus();
        Restart();
        ReachHome();
    }

    void ReachHome() {
        WaitUntil([this] { return Scene() == "Main" && Shows("ScreenMain"); });
        Wait(0.5);
        // The streak ladder's first cycle opens it before the pack, the ocean event asks to be joined, and a win opens
        // the weekly missions.
        for (const char* close : {"PopupStreakLadder/Close", "PopupStarterPack/Close",
                                  "PopupSummerOceanJoinEvent/Close", "PopupDailyTaskV1/Close"}) {
            if (!CanTap(close)) continue;
            Tap(close);
            Wait(0.5);
        }
        WaitUntil([this] { return CanTap("BottomBar/Tab3"); });
    }

    /// Today, or a missed day after an ad, from the calendar of the Daily tab.
    void PlayDay(int missedDay = 0) {
        Tap("BottomBar/Tab3");
        WaitUntil([this] { return Shows("PopupDailyChallenge"); });
        Wait(0.5);
        if (missedDay == 0) {
            TapWhenReady("PopupDailyChallenge/Play");
        } else {
            Tap(fmt::format("PopupDailyChallenge/Day{}", missedDay));
            Do("ads reward");
            TapWhenReady("PopupDailyChallenge/PlayAds");
        }
        WaitUntil([this] { return Scene() == "Game" && IsBoardReady(); });
    }

    /// Wins the level being played and goes home from the win screen.
    void Win() {
        TapSolversMoves();
        WaitUntil([this] { return Shows("ScreenLevelWin"); });
        TapWhenReady("ScreenLevelWin/Skip");
        TapWhenReady("ScreenLevelWin/Home");
        ReachHome();
    }

    int Mode() { return Do("get Game")["value"]["specialGameplay"].AsInt(); }
    std::string File() { return Do("board")["file"].AsString(); }
};

TEST_F(DailyLevels, ABlindATapAndAMultiFloorDayAreWonAndBooked) {
    constexpr int kBlind = 1;
    constexpr int kTap = 2;
    constexpr int kMultiGiant = 3;
    PlayDay();
    EXPECT_EQ(Mode(), kBlind) << File();
    Win();
    // Days before the loop began take the loop's levels by their date.
    PlayDay(2);
    EXPECT_EQ(Mode(), kTap) << File();
    Win();
    EXPECT_EQ(Player()["dailyChallengeCompletedDays"], Json::Parse("[26, 2]"));

    // The calendar runs the last day won into its bar, and pays the milestone of two days.
    Tap("BottomBar/Tab3");
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    EXPECT_EQ(Player()["milestoneClaimed"].AsInt(), 1);
    Wait(3);
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem"); });
    TapWhenReady("PopupDailyChallenge/Close");
    ReachHome();

    PlayDay(3);
    EXPECT_EQ(Mode(), kMultiGiant) << File();
    Win();

    Restart();
    ReachHome();
    EXPECT_EQ(Player()["dailyChallengeCompletedDays"], Json::Parse("[26, 2, 3]"));
    EXPECT_EQ(Player()["milestoneClaimed"].AsInt(), 1);
}

TEST_F(DailyLevels, AMilestoneStillOnItsWayToTheBarWhenTodayIsPlayedIsPaidAtTheNextOpening) {
    PlayDay(2);
    Win();
    PlayDay(3);
    Win();
    // The calendar opens with the day just won flying to the bar, which reaches the milestone of two days; the player
    // plays today at once.
    PlayDay();
    Wait(3);
    EXPECT_FALSE(Shows("PopupRewardItem")) << "the milestone's reward shows over the level";
    EXPECT_EQ(Player()["milestoneClaimed"].AsInt(), 0);

    Restart();
    ReachHome();
    Tap("BottomBar/Tab3");
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    EXPECT_EQ(Player()["milestoneClaimed"].AsInt(), 1);
}

TEST_F(DailyLevels, ADayLostOnTimeIsContinuedForGoldAndGivenUp) {
    // The interstitial on the way home closes by itself.
    Do("ads reward");
    PlayDay();
    // The clock runs from the first pour.
    TapSolversMoves(1);
    WaitUntil([this] { return CanTap("ScreenLevelLose/PlayOn"); }, 200);
    TapWhenReady("ScreenLevelLose/PlayOn");
    WaitUntil([this] { return IsBoardReady(); });
    const int paid = 1000 - Gold();
    EXPECT_GT(paid, 0);

    WaitUntil([this] { return CanTap("ScreenLevelLose/GiveUp"); }, 200);
    EXPECT_EQ(Gold(), 1000 - paid) << "a second continue is offered, not taken";
    Tap("ScreenLevelLose/GiveUp");
    WaitUntil([this] { return CanTap("PopupGiveUp/Home"); });
    // A popup's buttons move while it pops in.
    Wait(1);
    Tap("PopupGiveUp/Home");
    ReachHome();
    EXPECT_EQ(Player()["dailyChallengeCompletedDays"], Json::Parse("[]"));
    EXPECT_EQ(Gold(), 1000 - paid);
}

}  // namespace
