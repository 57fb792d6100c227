/*
 * Checks the event's settings from each of their sources: remote dates and rewards, the built-in
 * tables, and the rows of a sheet. Much of the input is loosely written text, so the tests look at
 * what happens to the bad parts: a date that cannot be read falls back to a fixed one, and unknown
 * rewards or unusable rows are dropped while the good ones are kept. Everything works on plain
 * values, without a running game.
 */
#include <gtest/gtest.h>

#include "summer_ocean/SummerOceanConfig.h"

namespace {

using namespace Kavri;
using base::DateTime;

// A new config has no stages, so the defaults are needed before there is anything for remote
// rewards to replace.
SummerOceanConfig WithDefaults() {
    SummerOceanConfig config;
    config.FillDefaults();
    return config;
}

TEST(SummerOceanDates, ADateAloneEndsWithItsWholeDayAndATimeEndsThere) {
    const SummerOceanConfig config;
    // The end is the first moment after the event, so a date alone becomes midnight of the
    // following day.
    EXPECT_EQ(config.ParseRemoteEndTime("15/09/2026"), DateTime::Of(2026, 9, 16));
    EXPECT_EQ(config.ParseRemoteEndTime("5/9/2026"), DateTime::Of(2026, 9, 6));
    EXPECT_EQ(config.ParseRemoteEndTime("15/09/2026 18:30"), DateTime::Of(2026, 9, 15, 18, 30));
    EXPECT_EQ(config.ParseRemoteEndTime("2026-09-15"), DateTime::Of(2026, 9, 16));
    EXPECT_EQ(config.ParseRemoteEndTime("soon"), DateTime::Of(2026, 8, 31)) << "the fallback date's next day";
    // A day that the month does not have is refused and does not roll over into March.
    EXPECT_EQ(config.ParseRemoteEndTime("31/02/2026"), DateTime::Of(2026, 8, 31));
}

TEST(SummerOceanRewards, RemoteRewardsReplaceTheStagesTheyName) {
    SummerOceanConfig config = WithDefaults();
    // Each entry gives a stage, a reward name and a quantity. Stage 42 lies outside the ten
    // default stages and must not disturb the others.
    config.ApplyRemoteRewards({{2, "Helper_Undo", 3}, {4, "sparkles", 5}, {42, "gold", 10}, {5, "gold", 0}});
    const SummerOceanStageReward* two = config.GetRewardForStage(2);
    ASSERT_EQ(two->rewards.size(), 1u);
    EXPECT_EQ(two->rewards[0].rewardType, BonusDataReward::Undo);
    EXPECT_EQ(two->rewards[0].amount, 3);
    // Naming a stage is enough to clear its default rewards, even when nothing usable takes their
    // place. The entry for stage 5 is passed over for its quantity, so the default 200 stays.
    EXPECT_TRUE(config.GetRewardForStage(4)->rewards.empty()) << "named only with a type that is no reward";
    EXPECT_EQ(config.GetRewardForStage(5)->rewards[0].amount, 200) << "a quantity of 0 counts for nothing";
}

TEST(SummerOceanRewards, NamesAndIconsAsTheSheetsSpellThem) {
    // Case, outer blanks and line ends do not matter, a dash may stand for the underscore, and a
    // leading helper is ignored.
    EXPECT_EQ(SummerOceanRewards::TryParseRewardType(" Unlimited_Lives\r\n"), BonusDataReward::UnlimitedLive);
    EXPECT_EQ(SummerOceanRewards::TryParseRewardType("helper-addtube"), BonusDataReward::AddTube);
    EXPECT_EQ(SummerOceanRewards::TryParseRewardType("key"), std::nullopt);

    SummerOceanConfig config;
    config.rewardIcons = {"gold", "undo", "shuffle", "tube", "card", "shovel"};
    config.chestOpenIcons = {"open1", "open2"};
    config.chestCloseIcons = {"closed1", "closed2", "closed3"};
    EXPECT_EQ(config.GetRewardIcon(BonusDataReward::Shovel), "shovel");
    EXPECT_EQ(config.GetRewardIcon(BonusDataReward::Key), "");
    // Index 7 is cut down to 1, the last of the two open chests, even though a closed one is asked
    // for and three of those exist.
    EXPECT_EQ(config.GetChestIcon(7, false), "closed2") << "clamped to the open chests";
    EXPECT_EQ(config.GetChestIcon(-1, true), "open1");
}

TEST(SummerOceanRewards, TheDefaultTablesFillAnEmptyFile) {
    SummerOceanConfig config;
    EXPECT_EQ(config.StageCount(), 0);
    // Without any stages, index 0 already counts as the last one.
    EXPECT_TRUE(config.IsLastStageIndex(0));
    config.FillDefaults();
    EXPECT_EQ(config.StageCount(), 10);
    EXPECT_EQ(config.stageRewards.size(), 10u);
    EXPECT_FALSE(config.IsLastStageIndex(8));
    EXPECT_TRUE(config.IsLastStageIndex(9));
}

}  // namespace

#include "summer_ocean/SummerOceanSheets.h"

namespace {

using namespace Kavri;

TEST(SummerOceanSheets, StagesComeFromTheRowsUnderTheirHeader) {
    // The header is found by its names, below a title row and in spite of the underscore and the
    // trailing blank. In the row of stage 2 the blank and the x are no shapes, which leaves 3 and
    // 6 with chances 1 and 2.
    const SummerOceanSheets::Rows rows{
        {"Summer tables"},
        {"Stage", "Size", "Sea_shells", "Chance "},
        {"2", "5", "3|6| |x", "1|2"},
        {"1", "4", "4|3", ""},
        {"3", "6", "", "1"},
        {"total", "", "", ""},
        {"9", "8", "11", "1"},
    };
    const std::vector<SummerOceanStageDefinition> stages = SummerOceanSheets::ParseStagesFromGoogleSheet(rows);
    ASSERT_EQ(stages.size(), 2u) << "a stage without shapes is dropped, and the first row that is no stage ends";
    // The stages are sorted by their number, as the row of stage 2 came first.
    EXPECT_EQ(stages[0].stageId, 1);
    EXPECT_EQ(stages[0].shapes[1].chance, 1) << "a missing chance is 1";
    EXPECT_EQ(stages[1].columns, 5);
    ASSERT_EQ(stages[1].shapes.size(), 2u);
    EXPECT_EQ(stages[1].shapes[1].shapeId, 6);
    EXPECT_EQ(stages[1].shapes[1].chance, 2);
}

TEST(SummerOceanSheets, RewardsComeFromTheColumnsThatNameThem) {
    // The reward names stand in the second row, above their quantities. Stage 2 keeps only its 60
    // gold because the other quantity is 0, stage 4 has no rewards and is dropped, and the row
    // "end" stops the reading before stage 5.
    const SummerOceanSheets::Rows rows{
        {"Milestone #", "Icon Chest", "", ""},
        {"", "", "Gold", "Helper_Undo"},
        {"2", "1", "60", "0"},
        {"1", "x", "", "1"},
        {"4", "", "", ""},
        {"end"},
        {"5", "", "10", ""},
    };
    const std::vector<SummerOceanStageReward> rewards = SummerOceanSheets::ParseStageRewardsFromGoogleSheet(rows);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].stageId, 1);
    // A chest icon that is no number becomes 0 and the row is kept.
    EXPECT_EQ(rewards[0].iconChest, 0);
    EXPECT_EQ(rewards[0].rewards[0].rewardType, BonusDataReward::Undo);
    EXPECT_EQ(rewards[1].iconChest, 1);
    ASSERT_EQ(rewards[1].rewards.size(), 1u);
    EXPECT_EQ(rewards[1].rewards[0].amount, 60);
}

}  // namespace
