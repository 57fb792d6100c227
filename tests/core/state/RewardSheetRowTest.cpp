// The reward sheets' row, which the journey, the win-streak ladder and the daily bonus import and keep alike.
#include <gtest/gtest.h>

#include "base/Record.h"
#include "core/state/Reward.h"
#include "services/tools/GoogleSheetUtility.h"

namespace Kavri {
namespace {

// Rows are compared as text, so a mismatch in any stored column shows, including those a case
// leaves at their defaults.
std::string Stored(const DataRewardSteak& row) {
    return base::ToJson(row).Dump();
}

TEST(RewardSheetRow, IsStoredUnderItsColumnNamesAndReadsBackFromEachTablesEarlierForm) {
    // Every column has a value other than its default, so one that is lost or left out cannot pass
    // unnoticed.
    const DataRewardSteak full{.StreakMilestone = 30,
                               .Gold = 100,
                               .UnlimitedLives = 900,
                               .UNDO = 1,
                               .SHUFFLE = 2,
                               .ADDTUBE = 3,
                               .BG = 4,
                               .card = 5,
                               .Name = "Sunset Dunes",
                               .LevelEnd = 59,
                               .ChestModel = 2,
                               .Probability = 7};
    // The text fixes the key names and their order, both of which stored data and its comparisons
    // here depend on.
    EXPECT_EQ(Stored(full),
              R"({"StreakMilestone":30,"Gold":100,"UnlimitedLives":900,"UNDO":1,"SHUFFLE":2,"ADDTUBE":3,"BG":4,)"
              R"("card":5,"Name":"Sunset Dunes","LevelEnd":59,"ChestModel":2,"Probability":7})");

    // The ladder kept its chest second, and the daily bonus kept only the columns it gives.
    const std::pair<const char*, DataRewardSteak> stored[] = {
        {R"({"StreakMilestone":4,"ChestModel":2,"Gold":50,"UnlimitedLives":30,"UNDO":0,"SHUFFLE":1,"ADDTUBE":0,)"
         R"("BG":0,"card":0,"Name":"","LevelEnd":0,"Probability":0})",
         {.StreakMilestone = 4, .Gold = 50, .UnlimitedLives = 30, .SHUFFLE = 1, .ChestModel = 2}},
        {R"({"Gold":50,"UnlimitedLives":0,"UNDO":2,"SHUFFLE":0,"ADDTUBE":0,"BG":30,"Probability":5})",
         {.Gold = 50, .UNDO = 2, .BG = 30, .Probability = 5}},
    };
    // Keys are matched by name, not place, so the ladder's ChestModel is found in second position.
    // Columns missing from the daily bonus, such as StreakMilestone, must read as their defaults
    // instead of failing.
    for (const auto& [text, row] : stored) {
        EXPECT_EQ(Stored(base::FromJson<DataRewardSteak>(base::Json::Parse(text))), Stored(row)) << text;
    }
}

TEST(RewardSheetRow, EachTablesSheetImportsByItsHeadersInTheirOwnOrder) {
    // The first row of each sheet holds the headers and the second the values. In the ladder the
    // second cell, "2", goes to ChestModel because of its header, where the journey has Gold. An
    // empty cell leaves the default, so the journey's blank UnlimitedLives stays 0, and so does a
    // column the sheet lacks.
    const struct {
        const char* table;
        GoogleSheetUtility::Rows sheet;
        DataRewardSteak row;
    } cases[] = {
        {"journey",
         {{"StreakMilestone", "Gold", "UnlimitedLives", "UNDO", "SHUFFLE", "ADDTUBE", "BG", "card", "Name", "LevelEnd",
           "ChestModel", "Probability"},
          {"35", "100", "", "1", "", "", "2", "3", "Dunes", "59", "", ""}},
         {.StreakMilestone = 35, .Gold = 100, .UNDO = 1, .BG = 2, .card = 3, .Name = "Dunes", .LevelEnd = 59}},
        {"ladder",
         {{"StreakMilestone", "ChestModel", "Gold", "UnlimitedLives", "UNDO", "SHUFFLE", "ADDTUBE"},
          {"4", "2", "50", "30", "", "1", ""}},
         {.StreakMilestone = 4, .Gold = 50, .UnlimitedLives = 30, .SHUFFLE = 1, .ChestModel = 2}},
        {"daily bonus",
         {{"Gold", "UnlimitedLives", "UNDO", "SHUFFLE", "ADDTUBE", "BG", "Probability"},
          {"", "900", "", "", "2", "", "5"}},
         {.UnlimitedLives = 900, .ADDTUBE = 2, .Probability = 5}},
    };
    for (const auto& [table, sheet, row] : cases) {
        // A new list for each table, so the count below covers this import alone.
        std::vector<DataRewardSteak> rows;
        ASSERT_TRUE(GoogleSheetUtility::ParseCSVToConfigAsset(sheet, rows, table)) << table;
        // The header row must not become a record. The check stops the test here, since the next
        // line reads the first row.
        ASSERT_EQ(rows.size(), 1u) << table;
        EXPECT_EQ(Stored(rows[0]), Stored(row)) << table;
    }
}

}  // namespace
}  // namespace Kavri
