// The win-streak ladder: its rules on the shipped milestones, its cycle's countdown, and its popup, which pays a
// milestone's chest once and plays the fall.
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordFixture.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "home/streak_ladder/BalloonStreakControl.h"
#include "home/streak_ladder/ClaimBonusRewardPanel.h"
#include "home/streak_ladder/PopupStreakLadder.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "home/streak_ladder/TimeBalloonStreak.h"
#include "support/Scenario.h"
#include "ui/gallery/Gallery.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {
namespace {

class LadderRules : public RecordFixture {
protected:
    StreakLadderRecord& ladder = player.Part<StreakLadderRecord>();
    const StreakLadderConfig& config = Authored<StreakLadderConfig>();
};

TEST_F(LadderRules, AFallKeepsTheMilestoneBelowAndTheGoalIsTheOneAbove) {
    ASSERT_EQ(config.lstLevelHaveReward, (std::vector<int>{3, 6, 10, 15, 20}));
    // The streak, where a fall leaves it, and the goal that the quit popup shows with it.
    for (const auto& [streak, fallen, goal] :
         {std::tuple{10, 6, 15}, {14, 10, 15}, {3, 0, 6}, {2, 0, 3}, {25, 20, 0}, {0, 0, 3}}) {
        ladder.countWinStreak = streak;
        EXPECT_EQ(config.MileStoneStreakNearest(), goal) << streak;
        ladder.ResetStreakLadderToHighestMilestone();
        EXPECT_EQ(ladder.countWinStreak, fallen) << streak;
    }
}

TEST(LadderAuthoring, SheetRowsBecomeRewardRowsInTheLaddersOrderAndTheirMilestones) {
    StreakLadderConfig config;
    config.lstLevelHaveReward = {99};
    config.listRewardByStreak.resize(3);
    // BG, card, Name and LevelEnd are the journey's columns, and stay behind.
    config.rawDataRewardStreak = {
        {.StreakMilestone = 4, .Gold = 50, .UnlimitedLives = 30, .SHUFFLE = 1, .BG = 2, .card = 1, .ChestModel = 2},
        {.StreakMilestone = 9, .UNDO = 2, .ADDTUBE = 3, .Name = "x", .LevelEnd = 7, .ChestModel = 1},
        {.StreakMilestone = 12, .ChestModel = 3}};
    config.TranferData();
    ASSERT_EQ(config.listRewardByStreak.size(), 3u);
    const auto kinds = [&](size_t row) {
        std::vector<std::pair<BonusDataReward, int>> out;
        for (const Reward& reward : config.listRewardByStreak[row].Rewards.listReward)
            out.emplace_back(reward.typeReward, reward.rewardAmount);
        return out;
    };
    using enum BonusDataReward;
    EXPECT_EQ(kinds(0), (std::vector<std::pair<BonusDataReward, int>>{{Gold, 50}, {UnlimitedLive, 30}, {Shuffle, 1}}));
    EXPECT_EQ(kinds(1), (std::vector<std::pair<BonusDataReward, int>>{{Undo, 2}, {AddTube, 3}}));
    EXPECT_TRUE(kinds(2).empty());
    EXPECT_EQ(config.listRewardByStreak[0].ChestModel, 2);
    EXPECT_EQ(config.listRewardByStreak[1].Name, "");
    EXPECT_EQ(config.lstLevelHaveReward, (std::vector<int>{4, 9, 12}));
}

TEST_F(LadderRules, AMilestoneIsDueOnceAndOnlyWhileTheStreakStandsOnIt) {
    ladder.ResetStreakLadder();
    for (const auto& [streak, isDue] : {std::pair{0, false}, {2, false}, {3, true}, {4, false}, {10, true}}) {
        ladder.countWinStreak = streak;
        EXPECT_EQ(ladder.IsHaveRewardNotCollect(), isDue) << streak;
    }
    ladder.AddLevelStreakCollected(10);
    ladder.AddLevelStreakCollected(10);
    EXPECT_FALSE(ladder.IsHaveRewardNotCollect());
    EXPECT_EQ(ladder.lstRewardStreakConllected, std::vector<int>{10});
    ASSERT_NE(config.GetRewardsByLevelStreak(10), nullptr);
    EXPECT_EQ(config.GetRewardsByLevelStreak(11), nullptr);
}

TEST_F(LadderRules, TheCycleEndsThreeDaysOnAndItsTimeLeftReadsInDaysHoursAndMinutes) {
    ladder.ResetStreakLadder();
    std::string text;
    EXPECT_DOUBLE_EQ(GetEndTimeStreakLadder(text), 72 * 3600);
    EXPECT_EQ(text, "03d 00h 00m");
    now = now.AddHours(72).AddMinutes(-((2 * 24 + 7) * 60 + 5));
    EXPECT_DOUBLE_EQ(GetEndTimeStreakLadder(text), ((2 * 24 + 7) * 60 + 5) * 60);
    EXPECT_EQ(text, "02d 07h 05m");
    EXPECT_FALSE(ladder.IsFinishBalloonStreak());
    now = now.AddDays(3);
    EXPECT_TRUE(ladder.IsFinishBalloonStreak());
}

}  // namespace
}  // namespace Kavri

namespace {

using Kavri::PlayerPart;
using Kavri::StreakLadderRecord;

class StreakLadder : public Scenario {
protected:
    /// A player past the ladder's level, on a streak inside a cycle that runs for two more days.
    void StartOnStreak(int streak) {
        // The ocean event, on with the collection's experiment, would open its own popups after the win.
        SetRemote(base::Json::Parse(R"({"ocean_enable": false})"));
        Start();
        Wait(1);
        const int64_t end = (platform::TheDevice().calendar.Now() + base::TimeSpan::FromHours(48)).ticks;
        StartOnLevel(44, fmt::format(R"({{"isBoughtStarterPack": true, "countWinStreak": {}, "countWinStreakCycle": 1,
                                          "tickTimeEndStreakLadder": {}}})",
                                     streak, end));
    }

    StreakLadderRecord& Ladder() { return PlayerPart<StreakLadderRecord>(); }

    void CloseLadder() {
        TapWhenReady("PopupStreakLadder/Close");
        WaitUntil([this] { return !Shows("PopupStreakLadder"); });
    }
};

TEST_F(StreakLadder, TheWinOntoAMilestoneTakesThePlayerHomeWhereItsChestPaysOnce) {
    StartOnStreak(2);
    if (Shows("PopupStreakLadder")) CloseLadder();
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    EXPECT_EQ(Ladder().countWinStreak, 3);
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Scene() == "Main" && Shows("PopupStreakLadder"); });

    // Paid as the steps fill, before the chest opens; the close waits for the chest.
    const int gold = Gold();
    Wait(0.5);
    EXPECT_EQ(Ladder().lstRewardStreakConllected, std::vector<int>{3});
    EXPECT_FALSE(CanTap("PopupStreakLadder/Close"));
    TapWhenReady("ClaimBonusRewardPanel/Claim");
    WaitUntil([this] { return CanTap("PopupStreakLadder/Close"); });
    CloseLadder();
    const int paid = Gold();
    EXPECT_GE(paid, gold) << "the chest's gold is in before its reveal";

    Do("raise GamePlay.GO_HOME");
    Wait(1.5);
    EXPECT_FALSE(Shows("PopupStreakLadder")) << "nothing is due any more";
    Restart();
    Wait(2);
    if (Shows("PopupStreakLadder")) CloseLadder();
    EXPECT_EQ(Ladder().lstRewardStreakConllected, std::vector<int>{3});
    EXPECT_EQ(Gold(), paid);
}

TEST_F(StreakLadder, TheFallPlaysOnTheLadderAndLeavesTheMilestoneBelow) {
    StartOnStreak(8);
    if (Shows("PopupStreakLadder")) CloseLadder();
    Ladder().isDownStreak = true;
    Kavri::Screen<Kavri::PopupStreakLadder>()->Show();
    Wait(1);
    EXPECT_EQ(Ladder().countWinStreak, 6);
    EXPECT_FALSE(Ladder().isDownStreak);
}

TEST_F(StreakLadder, TheLadderScrollsToTheStreakAndGlidesUpTheSegmentOfADueChest) {
    StartOnStreak(2);
    if (Shows("PopupStreakLadder")) CloseLadder();
    const Kavri::Ref<Kavri::PopupStreakLadder> popup = Kavri::Screen<Kavri::PopupStreakLadder>();
    ASSERT_GT(popup->scrollbar->MaxOffset(), 0) << "the shipped ladder is taller than its window";
    // Of five milestones, the segment of the highest reached, or the bottom below 3; near the top, on until the
    // balloon shows whole.
    const auto isBalloonShown = [&] {
        const base::Rect window = popup->scrollbar->GetNode().WorldRect();
        const float balloon = popup->animDeva->GetNode().Position().y;
        return balloon > window.min.y && balloon + 60 * engine::kWorldPerCanvas < window.max.y;
    };
    for (const auto& [streak, position] : {std::pair{8, 0.4f}, {2, 0.0f}, {14, 0.6f}, {19, 0.95f}}) {
        Ladder().countWinStreak = streak;
        popup->Show();
        Wait(0.5);
        EXPECT_NEAR(popup->scrollbar->NormalizedPosition(), position, 0.05f) << streak;
        EXPECT_TRUE(isBalloonShown()) << streak;
        CloseLadder();
    }
    // On 10 with its chest due, the ladder starts at the segment of 6 and glides to that of 10.
    Ladder().countWinStreak = 10;
    popup->Show();
    Wait(0.1);
    EXPECT_NEAR(popup->scrollbar->NormalizedPosition(), 0.4f, 0.01f);
    Wait(1.5);
    const float midway = popup->scrollbar->NormalizedPosition();
    EXPECT_GT(midway, 0.41f);
    EXPECT_LT(midway, 0.59f);
    Wait(1.5);
    EXPECT_NEAR(popup->scrollbar->NormalizedPosition(), 0.6f, 0.01f);
}

TEST_F(StreakLadder, TheWinStripFlagsTheMilestonesAheadAndStandsTheBalloonInTheStreaksCell) {
    StartOnStreak(7);
    if (Shows("PopupStreakLadder")) CloseLadder();
    Ladder().lstRewardStreakConllected = {3};
    Kavri::Ref<Kavri::BalloonStreakControl> strip;
    Kavri::Gallery::Exhibit(Kavri::Make<Kavri::BalloonStreakControl>().Bind(strip));
    Wait(0.1);
    strip->ActiveBalloonStreak(0, false);
    ASSERT_EQ(strip->cells.size(), 5U);
    // One milestone collected: the first is ticked, the second ticked and flagged, the rest flagged; 7 lies in 10's.
    const bool ticked[] = {true, true, false, false, false};
    const bool flagged[] = {false, true, true, true, true};
    for (size_t row = 0; row < strip->cells.size(); ++row) {
        const Kavri::ItemMilestone& cell = *strip->cells[row];
        EXPECT_EQ(cell.iconChecked->IsActiveSelf(), ticked[row]) << row;
        EXPECT_EQ(cell.iconTarget->IsActiveSelf(), flagged[row]) << row;
        EXPECT_EQ(cell.animBird->IsActiveSelf(), row == 2) << row;
    }
    // The window scrolls to stand the streak's cell in its middle, or as near as its ends allow.
    const auto middle = [](Kavri::AnyNode node) { return node->WorldRect().Centre().x; };
    Wait(0.1);
    EXPECT_NEAR(middle(strip->cells[2]), middle(strip->hScroller), 0.01f);
    strip->indexJump = 4;
    strip->JumpTest();
    Wait(0.6);
    EXPECT_FLOAT_EQ(strip->hScroller->Offset(), strip->hScroller->MaxOffset());
    EXPECT_GT(middle(strip->cells[4]), middle(strip->hScroller));
}

TEST_F(StreakLadder, ACycleThatEndsWhileAChestOpensLeavesTheLadderClosable) {
    StartOnStreak(4);
    if (Shows("PopupStreakLadder")) CloseLadder();
    Ladder().countWinStreak = 10;
    Ladder().tickTimeEndStreakLadder = (platform::TheDevice().calendar.Now() + base::TimeSpan::FromSeconds(1)).ticks;
    Kavri::Screen<Kavri::PopupStreakLadder>()->Show();
    Wait(0.5);
    EXPECT_FALSE(CanTap("PopupStreakLadder/Close")) << "the chest of 10 is on its way";
    // The cycle ends before the chest opens, and the ladder is drawn anew for the next.
    Wait(3);
    EXPECT_EQ(Ladder().countWinStreakCycle, 2);
    EXPECT_EQ(Ladder().lstRewardStreakConllected, std::vector<int>{});
    EXPECT_TRUE(CanTap("PopupStreakLadder/Close"));
}

TEST_F(StreakLadder, ACycleThatTheHomeIconEndsRedrawsTheOpenLadderAndSendsItsStart) {
    using namespace Kavri;
    StartOnStreak(4);
    if (Shows("PopupStreakLadder")) CloseLadder();
    const Ref<PopupStreakLadder> popup = Screen<PopupStreakLadder>();
    popup->Show();
    Wait(1);
    // The icon's label is the one to find the end first: the popup's still counts the old cycle's two days.
    Ladder().tickTimeEndStreakLadder = (platform::TheDevice().calendar.Now() + base::TimeSpan::FromSeconds(1)).ticks;
    FindFirst<StreakHomeIcon>()->CheckState();
    Do("events");
    Wait(2);
    ASSERT_EQ(Ladder().countWinStreakCycle, 2);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(popup->timeBalloonStreak->txtTime->GetText().starts_with("2d 23h"))
        << popup->timeBalloonStreak->txtTime->GetText();
    int starts = 0;
    for (const base::Json& sent : Do("events")["analytics"].AsArray()) {
        if (sent["name"].AsString() != "balloon_streak_start") continue;
        ++starts;
        EXPECT_EQ(sent["params"]["times_start"].AsString(), "2");
    }
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Ladder().isNewWinstreak);
}

TEST_F(StreakLadder, ACountdownThatRunsOutBeforeTheStoredEndOnlyReloads) {
    StartOnStreak(4);
    if (Shows("PopupStreakLadder")) CloseLadder();
    // The label counts frames while the calendar goes back: it reaches 0 an hour before the cycle's end.
    Ladder().tickTimeEndStreakLadder = (platform::TheDevice().calendar.Now() + base::TimeSpan::FromSeconds(2)).ticks;
    Kavri::Screen<Kavri::PopupStreakLadder>()->Show();
    Do("clock -3600");
    Wait(3);
    EXPECT_EQ(Ladder().countWinStreakCycle, 1);
    EXPECT_EQ(Ladder().countWinStreak, 4);

    // Past the end, the next countdown starts a new cycle.
    Do("clock +7200");
    Kavri::Screen<Kavri::PopupStreakLadder>()->Show();
    Wait(1);
    EXPECT_EQ(Ladder().countWinStreakCycle, 2);
    EXPECT_EQ(Ladder().countWinStreak, 0);
}

TEST_F(StreakLadder, TheChestsRevealPaysOnlyWhenAskedAndClosesOnceHoweverOftenItIsTapped) {
    using namespace Kavri;
    StartOnStreak(4);
    if (Shows("PopupStreakLadder")) CloseLadder();
    const Ref<PopupStreakLadder> popup = Screen<PopupStreakLadder>();
    popup->Show();
    Wait(0.5);
    ClaimBonusRewardPanel& panel = *popup->claimBonusRewardPanel;
    HybridData& wallet = IDataExt::PlayerData().hybridData;
    // Unlimited lives run down as the test waits: they are counted in whole minutes.
    const auto stock = [&] {
        return std::tuple{wallet.Peek(ResourceType::Gold), (wallet.Peek(ResourceType::UnlimitedLive) + 59) / 60,
                          wallet.Peek(ResourceType::AddOrder), wallet.Peek(ResourceType::Card)};
    };
    const auto [gold, lives, orders, cards] = stock();
    int closes = 0;
    using enum BonusDataReward;
    panel.SetupRewardPanel(20,
                           {{.rewardAmount = 10, .typeReward = Gold},
                            {.rewardAmount = 30, .typeReward = UnlimitedLive},
                            {.rewardAmount = 2, .typeReward = AddOrder},
                            {.rewardAmount = 1, .typeReward = Card}},
                           [&] { ++closes; });
    EXPECT_FLOAT_EQ(panel.rewardParent->Scale().x, 0.8f) << "four kinds make the row smaller";
    panel.GetReward();
    // Lives come in minutes and go into the wallet in seconds; a card is not the wallet's to pay.
    EXPECT_EQ(stock(), std::tuple(gold + 10, lives + 30, orders + 2, cards));

    panel.ShowingRewardPanel("5");
    panel.OnClaimReward();
    EXPECT_TRUE(panel.GetNode().IsActiveSelf()) << "the rewards are still coming in";
    TapWhenReady("ClaimBonusRewardPanel/Claim");
    panel.OnClaimReward();
    Wait(1.5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel.GetNode().IsActiveSelf());
    EXPECT_EQ(stock(), std::tuple(gold + 10, lives + 30, orders + 2, cards)) << "the reveal itself pays nothing";
    EXPECT_TRUE(CanTap("PopupStreakLadder/Close"));
}

}  // namespace
