/*
 * Exercises the authoring helpers step by step: CSV text becomes rows, rows become typed elements
 * through their headers, and level files on disk become the seeds of a config entry. The parsing
 * tests pass literals to static functions, and the seed test works inside its own TemporaryFolder.
 * The download test is the one that starts the game, because the answer it checks depends on
 * options.device.authoring, which is set before the Restart.
 */
#include <gtest/gtest.h>

#include "devtools/LevelSeedReplacer.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "services/tools/GoogleSheetToCSV.h"
#include "services/tools/GoogleSheetUtility.h"
#include "support/Scenario.h"
#include "support/TemporaryFolder.h"

using _KavriModules::GoogleSheetToCSV;
using _KavriModules::LevelSeedReplacer;

TEST(AuthoringTools, CsvCellsMayHoldQuotedCommasAndLineBreaks) {
    const auto rows = GoogleSheetToCSV::ParseCSV("name,note\nA,\"one, two\nthree\"\nB\n", false);
    // Stops the test before rows[1] and rows[2] are read from a shorter result.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"A", "one, two\nthree"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"B"}));
    // The input has a line of two cells and then one of three. With the flag set, a front row of
    // 1,2,3 at its full length would fail here.
    EXPECT_EQ(GoogleSheetToCSV::ParseCSV("a,b\n1,2,3", true).front().size(), 2u);
}

TEST(AuthoringTools, ASheetAddressGivesItsDocumentAndSheetAndAnyOtherAddressAnError) {
    const std::string url = "https://host/spreadsheets/d/DOC123/edit#gid=42";
    EXPECT_EQ(GoogleSheetToCSV::GetDocId(url), "DOC123");
    EXPECT_EQ(GoogleSheetToCSV::GetSheetId(url), "42");
    // A failed lookup gives a result that tests false. The second address has a document part but
    // no gid, so the sheet lookup must fail by itself.
    EXPECT_FALSE(GoogleSheetToCSV::GetDocId("https://host/other"));
    EXPECT_FALSE(GoogleSheetToCSV::GetSheetId("https://host/spreadsheets/d/DOC/edit"));
}

TEST(AuthoringTools, TheSeedReplacerTakesTheLevelsOwnFilesOnly) {
    TemporaryFolder folder;
    const auto root = folder.Path();
    const auto levels = root / std::string(LevelSeedReplacer::kLevelFolder);
    // Two files belong to level 12. The .meta file only adds an ending to one of them, and the
    // level 120 file begins with the same characters as level 12, so a plain prefix match would
    // wrongly take it.
    for (const char* file : {"v2blockerprod_v2blockerprod12_a.txt", "v2blockerprod_v2blockerprod12_b.txt",
                             "v2blockerprod_v2blockerprod12_a.txt.meta", "v2blockerprod_v2blockerprod120_c.txt"}) {
        ASSERT_TRUE(platform::WriteFile(levels / file, "{}"));
    }
    LevelSeedReplacer::LevelConfigWrapper wrapper;
    // Levels count from 1 and the list from 0, so level 12 is at index 11.
    wrapper.levelConfigModels.resize(12);
    wrapper.levelConfigModels[11].seeds = {"x_v3blockerprod_v3blockerprod_1"};
    ASSERT_TRUE(platform::WriteFile(
        root / std::string(LevelSeedReplacer::kConfigFile),
        R"({"levelConfigModels": )" + base::ToJson(wrapper.levelConfigModels).Dump() + R"(, "extra": 1})"));
    LevelSeedReplacer::ReplaceBetterDesignSeeds(root);
    const std::string written = platform::ReadFile(root / std::string(LevelSeedReplacer::kConfigFile)).value_or("");
    LevelSeedReplacer::LevelConfigWrapper after;
    base::ReadInto(base::Json::Parse(written), after);
    EXPECT_EQ(after.levelConfigModels[11].seeds,
              (std::vector<std::string>{"v2blockerprod_v2blockerprod12_a", "v2blockerprod_v2blockerprod12_b"}));
    EXPECT_EQ(written.find("extra"), std::string::npos);
}

namespace {

struct SheetRow {
    std::string eventName;
    int amount = 0;
    bool isOn = false;
    std::vector<int> steps;
    FIELDS(eventName, amount, isOn, steps)
};

}  // namespace

TEST(AuthoringTools, SheetRowsBecomeElementsByTheirHeaders) {
    // The old element must be gone afterwards: rows replace the list's content and are not
    // appended to it.
    std::vector<SheetRow> list{{.eventName = "old"}};
    const Kavri::GoogleSheetUtility::Rows rows{
        {"Event Name (id)", "Amount", "Is On", "Steps (1)", "Steps (2)", "Other"},
        {"first", "3", "false", "1", "2", "x"},
        {"", "", "", "", ""},
        {"second", "", "", "5"}};
    // Three data rows give two elements, as the blank one makes none. "Steps (1)" and "Steps (2)"
    // both feed steps, and an empty or missing cell adds no number, so the short last row yields
    // just 5.
    ASSERT_TRUE(Kavri::GoogleSheetUtility::ParseCSVToConfigAsset(rows, list, "Sheet"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].eventName, "first");
    EXPECT_EQ(list[0].amount, 3);
    EXPECT_TRUE(list[0].isOn);
    EXPECT_EQ(list[0].steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(list[1].steps, (std::vector<int>{5}));
    // "many" is no int, so the call returns false and the list keeps its two elements.
    EXPECT_FALSE(Kavri::GoogleSheetUtility::ParseCSVToConfigAsset({{"Amount"}, {"many"}}, list, "Sheet"));
    EXPECT_EQ(list.size(), 2u);
}

class SheetDownloadTest : public Scenario {
protected:
    /// The error that a download of `url` reports.
    std::string DownloadError(const std::string& url) {
        // The callback writes to this local by reference, so an error counts only if it is
        // reported before the download call returns.
        std::string error;
        Kavri::GoogleSheetUtility::DownLoadCsvEditor(
            url, false, [](const auto&) {}, [&error](const std::string& message) { error = message; });
        return error;
    }
};

TEST_F(SheetDownloadTest, OnlyAnAuthoringRunHandsTheAddressToTheDownloader) {
    Start();
    WaitUntilSaveLoaded();
    EXPECT_EQ(DownloadError("https://host/other"), "Sheets are downloaded in the authoring tool only");

    options.device.authoring = true;
    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(DownloadError("https://host/other"), "Error downloading: not a spreadsheet address");
}
