/*
 * Checks which level the daily challenge gives for an opened day under several versions of the
 * choice, and how a new month clears progress. UseVersion installs thirty numbered levels, Open
 * picks a day and returns the number of the level chosen, and the tests move the fixture's clock
 * between openings.
 */
#include "core/record/RecordFixture.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeLevelConfig.h"
#include "play/daily/DailyChallengeRecord.h"

namespace Kavri {
namespace {

using base::DateTime;
using Ints = std::vector<int>;

class DailyLevelChoice : public RecordFixture {
protected:
    /// Three loops of ten levels, each named after its position.
    void UseVersion(int version) {
        game.verDailyChallenge = version;
        auto levels = std::make_shared<DailyChallengeLevelConfigV4>();
        for (int position = 0; position < 30; ++position) levels->models.push_back({std::to_string(position), 60});
        levels->loopValues = {{0, 9}, {10, 19}, {20, 29}};
        levels->loopRequirements = {0, 50, 80};
        // The same table goes in under each file name, so the result does not depend on which file
        // a version reads.
        for (const std::string_view file : DailyChallengeConfig::kLevelFiles) {
            AuthoredSlot(typeid(DailyChallengeLevelConfigV4), file) = levels;
        }
    }

    // The seed is the level's position as text, so the result is a position from 0 to 29.
    int Open(int day) {
        play.currentLevelDailyChallenge = day;
        return std::stoi(player.Part<DailyChallengeRecord>().GetDailyChallengeLevelConfigModel().seed);
    }
};

TEST_F(DailyLevelChoice, ANewMonthEmptiesTheCalendar) {
    player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.resize(
        DailyChallengeConfig::Current().milestones[0].requirement);
    EXPECT_TRUE(player.Part<DailyChallengeRecord>().IsHaveUnclaimedReward());
    player.Part<DailyChallengeRecord>().milestoneClaimed = 1;
    player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    EXPECT_FALSE(player.Part<DailyChallengeRecord>().IsHaveUnclaimedReward());
    EXPECT_EQ(player.Part<DailyChallengeRecord>().milestoneClaimed, 1);

    // Twelve months on is the same month of another year, so comparing month numbers alone would
    // miss the change.
    now = now.AddMonths(12);
    player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    EXPECT_EQ(player.Part<DailyChallengeRecord>().GetDailyChallengeProgress(), std::pair(0, 31));
    EXPECT_EQ(player.Part<DailyChallengeRecord>().milestoneClaimed, 0);
}

TEST_F(DailyLevelChoice, Version2GoesByTheOrderOfOpening) {
    UseVersion(2);
    player.Part<DailyChallengeRecord>().levelLastChallengeUsed = 29;
    // Day 5 takes position 29, day 3 wraps round to 0, and day 5 opened again keeps its 29.
    EXPECT_EQ((Ints{Open(5), Open(3), Open(5)}), (Ints{29, 0, 29}));
}

TEST_F(DailyLevelChoice, Version1MovesOnOnceForEachDayOfPlay) {
    UseVersion(1);
    EXPECT_EQ((Ints{Open(10), Open(9)}), (Ints{0, 0}));
    now = now.AddDays(5);
    EXPECT_EQ((Ints{Open(15), Open(15)}), (Ints{1, 1}));
}

TEST_F(DailyLevelChoice, TheNextLoopFollowsTheShareOfDaysWon) {
    UseVersion(4);
    // The share must exceed a requirement: 9 of 10 is 90, above 80, and leads to loop 2; 8 gives
    // exactly 80 and stays at loop 1; 5 gives exactly 50 and falls to loop 0.
    for (const auto& [wins, loop] : {std::pair{9, 2}, {8, 1}, {5, 0}, {6, 1}, {0, 0}}) {
        const int ending = player.Part<DailyChallengeRecord>().currentLoop;
        for (int day = 0; day < 10; ++day, now = now.AddDays(1)) {
            EXPECT_EQ(Open(now.Day()), ending * 10 + day);
            if (day < wins) player.Part<DailyChallengeRecord>().AddDayCompletedInCurrentLoopDailyChallenge();
        }
        now = now.AddDays(21);
        EXPECT_EQ(Open(now.Day()), loop * 10) << wins << " wins";
        EXPECT_EQ(Open(2), ending * 10 + 1) << "a day before the loop began";
        EXPECT_FALSE(play.isInCurrentDailyChallengeLoop);
    }
}

TEST_F(DailyLevelChoice, ALoopThatRunsOutStartsOver) {
    UseVersion(5);
    // Ten days use up positions 0 to 9, so days 20 and 21 get 0 and 1 again, while day 12 keeps
    // the 2 it was given.
    for (int day = 10; day < 20; ++day) Open(day);
    EXPECT_EQ((Ints{Open(20), Open(21), Open(12)}), (Ints{0, 1, 2}));
}

}  // namespace
}  // namespace Kavri
