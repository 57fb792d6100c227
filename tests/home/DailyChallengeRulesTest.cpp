/*
 * Checks the daily challenge's rules without its screens. The first tests call plain functions for
 * the progress bar, the texts and the state of a day, giving them every value they need. The
 * others work on the record fixture, where a win goes from the chosen day in play, through the end
 * of the game, into the player's list of days won. They move the fixture's clock themselves, since
 * a month's days and paid milestones last only as long as the month.
 */
#include "core/record/RecordFixture.h"
#include "home/daily_challenge/DailyChallengeRules.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeRecord.h"

namespace Kavri {
namespace {

using namespace DailyChallenge;

// The bar runs in straight pieces between checkpoints, not evenly over the month. Ten days won lie
// halfway from 5 to 15, so the bar stands halfway from 0.2 to 0.55, at 0.375. Before the first
// milestone it rises from 0: 3 of 5 days give 0.6 * 0.2 = 0.12. Past the last it runs on to 1 at
// the month's end: 28 is halfway from 25 to 31, hence 0.925.
TEST(DailyChallengeBar, EachMilestoneSitsAtItsCheckpoint) {
    const std::vector<int> requirements{5, 15, 25};
    const std::vector<float> checkpoints{0.2f, 0.55f, 0.85f};
    for (const auto& [won, days, expected] : {std::tuple{10, 31, 0.375f},
                                              {0, 31, 0.0f},
                                              {5, 31, 0.2f},
                                              {3, 31, 0.12f},
                                              {25, 31, 0.85f},
                                              {28, 31, 0.925f},
                                              {31, 31, 1.0f},
                                              // The last milestone on the month's last day: no division by nothing.
                                              {25, 25, 1.0f}}) {
        EXPECT_NEAR(ProgressOf(won, days, requirements, checkpoints), expected, 1e-5f) << won << " of " << days;
    }
}

// A countdown of an hour or more drops its seconds, and a shorter one shows them. Unlimited lives
// are given in minutes: 125 is 2 hours and 5 minutes, with the minutes padded to two digits, and
// 120 leaves them out. NextDayText takes the month, the day and the month's length, so April 30 of
// 30 goes on to May 1, and December 31 wraps to January.
TEST(DailyChallengeTexts, AreSpeltAsTheCalendarShowsThem) {
    EXPECT_EQ(CountdownText(5 * 3600 + 7 * 60 + 9), "05h 07m");
    EXPECT_EQ(CountdownText(7 * 60 + 9), "07m 09s");
    EXPECT_EQ(CountdownText(0), "00m 00s");
    EXPECT_EQ(QuantityText(ResourceType::UnlimitedLive, 90), "1h30m");
    EXPECT_EQ(QuantityText(ResourceType::UnlimitedLive, 125), "2h05m");
    EXPECT_EQ(QuantityText(ResourceType::UnlimitedLive, 45), "45m");
    EXPECT_EQ(QuantityText(ResourceType::UnlimitedLive, 120), "2h");
    EXPECT_EQ(QuantityText(ResourceType::Gold, 250), "250");
    EXPECT_EQ(NextDayText(4, 12, 30), "April 13");
    EXPECT_EQ(NextDayText(4, 30, 30), "May 1");
    EXPECT_EQ(NextDayText(12, 31, 31), "January 1");
}

// Today is the 10th and only the 3rd is won. The same unplayed 2nd is NotCompleted in version 1
// but Missed, and so playable, in version 2. A day already won and a day still to come are not
// playable in version 2 either.
TEST(DailyChallengeDays, MissedDaysArePlayableFromTheSecondVersion) {
    const std::vector<int> won{3};
    for (const auto& [version, day, state, isPlayable] : {std::tuple{1, 2, DayState::NotCompleted, false},
                                                          {1, 10, DayState::TodayNotCompleted, false},
                                                          {2, 2, DayState::Missed, true},
                                                          {2, 3, DayState::Completed, false},
                                                          {2, 10, DayState::TodayNotCompleted, true},
                                                          {2, 11, DayState::NotCompleted, false}}) {
        EXPECT_EQ(StateOf(day, 10, won, version), state) << "version " << version << ", day " << day;
        EXPECT_EQ(IsPlayable(state, version), isPlayable) << "version " << version << ", day " << day;
    }
}

class DailyChallengeMonth : public RecordFixture {
protected:
    DailyChallengeMonth() {
        game.isHaveDailyChallenge = true;
        game.verDailyChallenge = 2;
        // Brings the record to the fixture's current month before a test fills in days won.
        player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    }

    const std::vector<DailyChallengeMilestone>& Milestones() const {
        return DailyChallengeConfig::Current().milestones;
    }

    /// Plays the chosen day to its end on the calendar's clock.
    bool Finish(int day, bool isVictory) {
        // The end of the game takes its day from here and not from an argument. Its answer tells
        // whether a new day was booked.
        play.currentLevelDailyChallenge = day;
        return OnGameDailyChallengeOver(isVictory);
    }
};

// Five days won reach the milestones at 2 and 4 but not the one at 9, which must stay out of the
// sum.
TEST_F(DailyChallengeMonth, MilestonesDueTogetherArePaidOnceInOneSum) {
    DailyChallengeMilestone first{2, {{ResourceType::Gold, 100}, {ResourceType::UnlimitedLive, 30}}};
    DailyChallengeMilestone second{4, {{ResourceType::Undo, 2}, {ResourceType::Gold, 50}}};
    DailyChallengeMilestone third{9, {{ResourceType::Gold, 1000}}};
    const std::vector<DailyChallengeMilestone> milestones{first, second, third};
    player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays = {1, 2, 3, 4, 5};
    const int gold = player.hybridData.GetResourceCount(ResourceType::Gold);

    const Grant grant = GrantDueMilestones(player, milestones);
    EXPECT_EQ(grant.milestones, (std::vector<int>{0, 1}));
    // The two golds come as one entry, 100 + 50 = 150. The 30 minutes of unlimited lives are
    // granted in seconds, 30 * 60 = 1800.
    EXPECT_EQ(grant.totals,
              (Totals{{ResourceType::Gold, 150}, {ResourceType::UnlimitedLive, 1800}, {ResourceType::Undo, 2}}));
    EXPECT_EQ(player.Part<DailyChallengeRecord>().milestoneClaimed, 2);
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + 150);

    // milestoneClaimed now stands at 2, so the same five days find nothing more to pay.
    EXPECT_TRUE(GrantDueMilestones(player, milestones).totals.empty());
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + 150);
}

TEST_F(DailyChallengeMonth, AWinIsBookedOnceForTheChosenDay) {
    EXPECT_FALSE(Finish(4, false));
    EXPECT_TRUE(player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.empty());
    EXPECT_EQ(play.levelDailyChallengeJustCompleted, 0);

    EXPECT_TRUE(Finish(4, true));
    EXPECT_EQ(play.levelDailyChallengeJustCompleted, 4);
    // Cleared by hand, so that the day read at the end comes from a win after this point.
    play.levelDailyChallengeJustCompleted = 0;
    EXPECT_FALSE(Finish(4, true)) << "a day won again";
    EXPECT_TRUE(Finish(now.Day(), true));
    // Days are kept in the order they were won, and the 4th is there once despite its second win.
    // The fixture's today must not be the 4th, or the win above would be a repeat.
    EXPECT_EQ(player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays, (std::vector<int>{4, now.Day()}));
    EXPECT_EQ(play.levelDailyChallengeJustCompleted, now.Day());
}

// A game begun on December 31 ends three minutes later, in January. January has a 31st as well, so
// the number of the day alone would not show that the win belongs to a month gone by.
TEST_F(DailyChallengeMonth, AWinAfterTheMonthHasEndedBooksNothing) {
    now = base::DateTime::Of(2026, 12, 31, 23, 58);
    player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays = {30};
    player.Part<DailyChallengeRecord>().milestoneClaimed = 1;
    play.currentLevelDailyChallenge = 31;

    now = base::DateTime::Of(2027, 1, 1, 0, 1);
    // No check for a new day is called here by the test: the end of the game has to notice the new
    // month itself, and empty December's days and paid milestones before it books anything.
    EXPECT_FALSE(Finish(31, true));
    EXPECT_TRUE(player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.empty());
    EXPECT_EQ(player.Part<DailyChallengeRecord>().GetDailyChallengeProgress(), std::pair(0, 31));
    EXPECT_EQ(player.Part<DailyChallengeRecord>().milestoneClaimed, 0);
    EXPECT_EQ(play.levelDailyChallengeJustCompleted, 0);

    // January's own days are booked as usual.
    EXPECT_TRUE(Finish(1, true));
}

TEST_F(DailyChallengeMonth, LoopsCountOnlyTheDaysWonInThem) {
    game.verDailyChallenge = 4;
    play.currentLevelDailyChallenge = now.Day();
    // Called for its side effect, not its result: it decides whether the chosen day belongs to the
    // running loop. It must come after the day is chosen and before the game ends.
    player.Part<DailyChallengeRecord>().GetDailyChallengeLevelConfigModel();
    ASSERT_TRUE(play.isInCurrentDailyChallengeLoop);
    EXPECT_TRUE(Finish(now.Day(), true));
    EXPECT_EQ(player.Part<DailyChallengeRecord>().daysCompletedCurrentDailyChallengeLoop.size(), 1u);

    play.currentLevelDailyChallenge = 2;
    player.Part<DailyChallengeRecord>().GetDailyChallengeLevelConfigModel();
    ASSERT_FALSE(play.isInCurrentDailyChallengeLoop);
    EXPECT_TRUE(Finish(2, true));
    // Still 1: the 2nd is booked as a day won, but it lies outside the loop and so does not add to
    // the loop's own count.
    EXPECT_EQ(player.Part<DailyChallengeRecord>().daysCompletedCurrentDailyChallengeLoop.size(), 1u);
}

}  // namespace
}  // namespace Kavri
