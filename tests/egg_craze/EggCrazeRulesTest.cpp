/*
 * Checks the event's plain rules on configurations and save records that each test builds for
 * itself, so the tests share no state and may run in any order. Configuration goes in as lists and
 * date texts and comes out as ticket counts, milestones, end times and rewards. The answer and
 * history tests follow an order of eggs from its shuffle to the text kept for each wrong egg, and
 * back to the check that refuses an order already known to be wrong. The save tests then pin down
 * what each reset keeps.
 */
#include <gtest/gtest.h>

#include "egg_craze/EggCrazeConfig.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazeSaveData.h"

namespace {

using namespace Kavri;
using base::DateTime;

// A new configuration has no milestones until EnsureDefaultData runs, so tests that read the
// default lists start from here.
EggCrazeConfig WithDefaults() {
    EggCrazeConfig config;
    config.EnsureDefaultData();
    return config;
}

TEST(EggCrazeTickets, WinsPayByTheirRuleAndThreeAfterTheLast) {
    const EggCrazeConfig config = WithDefaults();
    // Pairs of a win's number and its pay. Wins count from 1, so win 0 pays nothing; 2 and 3 stand
    // on either side of a change of rule, and 500 shows that a large number still gets a pay.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 2},  {2, 2},   {3, 3},   {26, 4},
                                         {33, 4}, {40, 3}, {119, 3}, {120, 3}, {500, 3}};
    for (const auto& [win, tickets] : cases) EXPECT_EQ(config.GetTicketPerWin(win), tickets) << "win " << win;

    EggCrazeConfig odd;
    // Win 1 passes over the first rule, whose count of -4 covers no win, and meets the second,
    // whose pay of -1 becomes 0. Win 3 lies beyond the two wins of that second rule, so it takes
    // ticketAfterAllMilestone, and -2 becomes 0 too.
    odd.ticketRules = {{-4, 9}, {2, -1}};
    odd.ticketAfterAllMilestone = -2;
    EXPECT_EQ(odd.GetTicketPerWin(1), 0) << "a negative count covers nothing, a negative pay is none";
    EXPECT_EQ(odd.GetTicketPerWin(3), 0);
}

TEST(EggCrazeMilestones, OutOfRangeIndexesClampAndEmptyListsTakeTheDefaults) {
    EggCrazeConfig config;
    // Clamping needs at least one milestone; with an empty list the lookup answers null, which a
    // caller has to expect.
    EXPECT_EQ(config.GetMilestoneByIndex(0), nullptr);
    // A milestone list without ticket rules counts as unfilled: this single entry is thrown away
    // and the count becomes 15, not 1.
    config.milestones = {EggCrazeConfig::BuildMilestone(1, 1, 3, 2, BonusDataReward::Gold, 50)};
    config.EnsureDefaultData();
    EXPECT_EQ(config.MilestoneCount(), 15) << "a missing ticket list rebuilds both";
    // Indexes start at 0 and ids at 1. Index -1 clamps to the first milestone, 15 clamps to index
    // 14 with id 15, and index 3 is the fourth milestone, with four eggs.
    EXPECT_EQ(config.GetMilestoneByIndex(-1)->milestoneId, 1);
    EXPECT_EQ(config.GetMilestoneByIndex(15)->milestoneId, 15);
    EXPECT_EQ(config.GetMilestoneByIndex(3)->eggCount, 4);
}

TEST(EggCrazeDates, EndTextsInEveryWrittenForm) {
    const EggCrazeConfig config;
    EXPECT_EQ(config.TryParseRemoteEndTime("30/04/2026"), DateTime::Of(2026, 5, 1)) << "a date ends with its day";
    EXPECT_EQ(config.TryParseRemoteEndTime(" 30/04/2026 18:00 "), DateTime::Of(2026, 4, 30, 18));
    // The day comes before the month, so 3/4 is the third of April, and single digits are
    // accepted.
    EXPECT_EQ(config.TryParseRemoteEndTime("3/4/2026 7:05:09"), DateTime::Of(2026, 4, 3, 7, 5, 9));
    EXPECT_EQ(config.TryParseRemoteEndTime("2026-04-30"), DateTime::Of(2026, 5, 1));
    EXPECT_EQ(config.TryParseRemoteEndTime(""), std::nullopt);
    EXPECT_EQ(config.TryParseRemoteEndTime("whenever"), std::nullopt);
    // A day that the month lacks is refused, not carried over into March.
    EXPECT_EQ(config.TryParseRemoteEndTime("31/02/2026"), std::nullopt);
    EXPECT_EQ(config.GetFallbackEndTime(), DateTime::Of(2026, 4, 12)) << "the fallback is its date at midnight";
    EggCrazeConfig broken;
    // An unreadable fallback text still gives an end time, one second before the midnight that the
    // default text gives, so callers always get a date.
    broken.fallbackEndDate = "never";
    EXPECT_EQ(broken.GetFallbackEndTime(), DateTime::Of(2026, 4, 11, 23, 59, 59));
}

TEST(EggCrazeRewards, RemoteRewardsReplaceTheMilestonesTheyNameAndSkipTheRest) {
    EggCrazeConfig config = WithDefaults();
    // Entries hold a milestone id, a type name and a quantity. They match by id, so id 2 changes
    // milestones[1]; case and outer spaces in the type name do not matter, and id 99 matches
    // nothing.
    config.ApplyRemoteRewards({{2, "gold", 75}, {99, "Gold", 5}, {3, "Gold", 0}, {4, "Key", 3}, {5, " UNDO ", 4}});
    EXPECT_EQ(config.milestones[1].reward.typeReward, BonusDataReward::Gold);
    EXPECT_EQ(config.milestones[1].reward.rewardAmount, 75);
    // A refused entry leaves the default reward whole: milestone 3 keeps its 120 and milestone 4
    // its Shuffle.
    EXPECT_EQ(config.milestones[2].reward.rewardAmount, 120) << "a quantity of 0 is refused";
    EXPECT_EQ(config.milestones[3].reward.typeReward, BonusDataReward::Shuffle) << "keys are not a remote reward";
    EXPECT_EQ(config.milestones[4].reward.rewardAmount, 4);
}

TEST(EggCrazeRewards, AmountsAndIcons) {
    EXPECT_EQ(EggCrazeRewardHelper::FormatAmount(Reward{30, BonusDataReward::UnlimitedLive}), "30m");
    EXPECT_EQ(EggCrazeRewardHelper::FormatAmount(Reward{2, BonusDataReward::Undo}), "x2");
    EXPECT_EQ(EggCrazeRewardHelper::FormatAmount(std::nullopt), "");
    EXPECT_EQ(EggCrazeRewardHelper::GetIconIndex(BonusDataReward::AddOrder), 5);
    EXPECT_EQ(EggCrazeRewardHelper::GetIconIndex(BonusDataReward::Key), -1);
    // Starts as Undo to show that a failed lookup still overwrites the output, with Gold. Callers
    // must go by the returned bool, not by the type.
    ResourceType type = ResourceType::Undo;
    EXPECT_FALSE(EggCrazeRewardHelper::TryGetResourceType(BonusDataReward::Card, type));
    EXPECT_EQ(type, ResourceType::Gold);
}

TEST(EggCrazeAnswers, TheTutorialAnswerFitsThreeEggsOnly) {
    // Picks entry 0 each time, which makes the shuffle repeatable. Swapping each entry with entry
    // 0 from the last down turns 0 1 2 into 2 1 0 and then 1 2 0, the order expected below.
    const auto first = [](size_t) { return size_t{0}; };
    EXPECT_EQ(EggCrazeRules::BuildAnswer(3, true, first), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(EggCrazeRules::BuildAnswer(3, false, first), (std::vector<int>{1, 2, 0}));
    // While the tutorial runs a bigger milestone gets a true shuffle, never a three-entry answer it would read past.
    for (const int count : {4, 5, 7}) {
        std::vector<int> answer = EggCrazeRules::BuildAnswer(count, true, first);
        ASSERT_EQ(static_cast<int>(answer.size()), count);
        // Sorted, a true shuffle reads 0, 1, 2 and so on; a repeated or missing slot would break
        // the run.
        std::ranges::sort(answer);
        for (int i = 0; i < count; ++i) EXPECT_EQ(answer[static_cast<size_t>(i)], i);
    }
}

TEST(EggCrazeHistory, EntriesReadBackAndBadPartsArePassedOver) {
    // The arguments are milestone, attempt, wall, egg and slot. All five numbers differ, so two
    // fields swapped in writing or reading would show.
    const std::optional<EggCrazeWrongEntry> entry =
        EggCrazeHistory::TryParseWrongHistory(EggCrazeHistory::Format(4, 2, 7, 1, 3));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->milestone, 4);
    EXPECT_EQ(entry->attempt, 2);
    EXPECT_EQ(entry->wall, 7);
    EXPECT_EQ(entry->egg, 1);
    EXPECT_EQ(entry->slot, 3);
    // The attempt here is no number and Q is no known letter, yet the entry is read; without its
    // slot, as two lines below, it is refused.
    EXPECT_TRUE(EggCrazeHistory::TryParseWrongHistory("M1-Ex-E2-S0-Q5"));
    EXPECT_EQ(EggCrazeHistory::TryParseWrongHistory("M1-Ex-E2-S0")->egg, 2);
    EXPECT_FALSE(EggCrazeHistory::TryParseWrongHistory("M1-A1-T1-E2"));
    EXPECT_FALSE(EggCrazeHistory::TryParseWrongHistory(""));
    EXPECT_EQ(EggCrazeHistory::TryParseWrongHistory("M1-E2-S0-E3")->egg, 3) << "a later part of a letter wins";
    EXPECT_EQ(EggCrazeHistory::TryParseWrongHistory("M1-E2-S0")->wall, -1) << "the wall may be missing";
}

TEST(EggCrazeHistory, AnOrderIsAlreadyTriedWhenEveryUnlockedEggStandsWhereItWasWrong) {
    EggCrazeSaveData save;
    save.wrongPlacementHistory = {EggCrazeHistory::Format(2, 1, 1, 1, 2), EggCrazeHistory::Format(2, 2, 2, 2, 0),
                                  EggCrazeHistory::Format(3, 1, 1, 0, 1)};
    // A locked egg is left out of the comparison, so only eggs 1 and 2 decide, though milestone 2
    // has no entry for egg 0.
    save.SetMilestoneEggLocked(0, true);
    // Egg 1 was wrong in slot 2 and egg 2 in slot 0, in two different tries: together they are known.
    EXPECT_TRUE(EggCrazeRules::IsPlacementAlreadyTried(save, 2, {1, 2, 0}));
    // Egg 1 now stands in slot 0, where it was never wrong; one such egg is enough to make the
    // order new.
    EXPECT_FALSE(EggCrazeRules::IsPlacementAlreadyTried(save, 2, {1, 0, 2}));
    EXPECT_FALSE(EggCrazeRules::IsPlacementAlreadyTried(save, 3, {1, 2, 0})) << "another milestone's history";
    EXPECT_FALSE(EggCrazeRules::IsPlacementAlreadyTried(EggCrazeSaveData{}, 2, {1, 2, 0}));
}

TEST(EggCrazeSave, PlacementsByWallThenByEggAndResets) {
    EggCrazeSaveData save;
    // The arguments are wall, egg and slot. One call fills both the wall's table and the egg's
    // last slot, which is why wall 4 can answer 2 below.
    save.SetPlacedSlot(3, 1, 2);
    int slot = -1;
    EXPECT_TRUE(save.TryGetPlacedSlotByTableOnly(3, 1, slot));
    EXPECT_EQ(slot, 2);
    EXPECT_FALSE(save.TryGetPlacedSlotByTableOnly(4, 1, slot));
    EXPECT_EQ(save.GetPlacedSlot(4, 1, -1), 2) << "another wall falls back to the egg's last slot";
    // Removal clears the egg's last slot as well; otherwise wall 4 would still answer 2.
    save.RemovePlacedSlot(3, 1);
    EXPECT_EQ(save.GetPlacedSlot(4, 1, -1), -1);

    // Each value differs from what a new save holds, so a field that was reset can be told from
    // one that was kept.
    save.ticketCount = 40;
    save.tutorialShownStep = 100;
    save.eventStartTicks = 9;
    save.hasJoinedEvent = true;
    save.currentMilestoneIndex = 5;
    save.wrongPlacementHistory = {"M6-A1-T1-E0-S1"};
    save.ResetForCycle();
    EXPECT_FALSE(save.hasJoinedEvent);
    EXPECT_EQ(save.currentMilestoneIndex, 0);
    EXPECT_TRUE(save.wrongPlacementHistory.empty());
    EXPECT_EQ(save.ticketCount, 40);
    EXPECT_EQ(save.tutorialShownStep, 100);
    EXPECT_EQ(save.eventStartTicks, 9);
    // Unlike the reset for a cycle, this one also takes the tickets back to the starting 5 and the
    // tutorial to its beginning.
    save.ResetAllData();
    EXPECT_EQ(save.ticketCount, 5);
    EXPECT_EQ(save.tutorialShownStep, 0);
}

TEST(EggCrazeTimes, TheTimeLeftAsThePopupAndTheButtonsShowIt) {
    using base::TimeSpan;
    // Only the two largest units are shown, and only minutes with seconds are padded: 53 hours are
    // 2 days and 5 hours, 187 minutes are 3 hours and 7 minutes, 249 seconds are 4 minutes and 9
    // seconds.
    EXPECT_EQ(EggCrazeRules::FormatRemaining(TimeSpan{}), "00m 00s");
    EXPECT_EQ(EggCrazeRules::FormatRemaining(TimeSpan::FromHours(53)), "2d 5h");
    EXPECT_EQ(EggCrazeRules::FormatRemaining(TimeSpan::FromMinutes(187)), "3h 7m");
    EXPECT_EQ(EggCrazeRules::FormatRemaining(TimeSpan::FromSeconds(249)), "04m 09s");
}

}  // namespace
