/*
 * Feeds small JSON texts to the level reader and checks the records, or the refusal, that come
 * out. LevelData::Parse turns down text of the wrong form, and ReadPlayable also turns down levels
 * that read well but cannot be played; both log the name they were given. The LevelTablesTest
 * cases build their configuration mostly in place and check the lookups made in it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/level/GiantBottleVer.h"
#include "board/level/LevelData.h"
#include "core/state/DynamicLevelConfigV1.h"
#include "core/state/IgnoreIce.h"
#include "core/state/LayoutConfig.h"
#include "support/LogCapture.h"

using namespace Kavri;

namespace {

// Gives null when the text is refused, so tests assert the result before they follow it. The fixed
// name is what the malformed cases look for in the log.
std::shared_ptr<LevelData> Level(std::string_view text) {
    return LevelData::Parse(text, "level_test");
}

TEST(LevelRecordsTest, LockAndCarpetComeFromTheOverlayRecordOnly) {
    const auto level = Level(R"({"B": [
        {"C": [{"BIM": {"CI": 1}}]},
        {"OVBIM": null},
        {"OVBIM": {"KLT": 2}, "OBIM": [{"Id": 26}]},
        {"OVBIM": {"Id": 26, "CAI": 3}}]})");
    ASSERT_TRUE(level);
    const auto& tubes = level->B;
    // Absent is a record of zeros; null is none; both mean neither a lock box nor a carpet.
    ASSERT_TRUE(tubes[0]->OVBIM);
    EXPECT_EQ(tubes[0]->OVBIM->KLT, 0);
    EXPECT_FALSE(tubes[1]->OVBIM);
    for (const int i : {0, 1}) {
        EXPECT_FALSE(tubes[i]->isLockBox()) << i;
        EXPECT_FALSE(tubes[i]->isCarpet()) << i;
    }
    // A KLT above zero in the overlay makes the lock box, and an Id of 26 makes the carpet only
    // when it stands in the overlay.
    EXPECT_TRUE(tubes[2]->isLockBox());
    EXPECT_FALSE(tubes[2]->isCarpet()) << "26 in OBIM is no carpet";
    EXPECT_TRUE(tubes[3]->isCarpet());
}

TEST(LevelRecordsTest, OnlyTheFirstSpecialEntryCounts) {
    // The second entry is a complete cover with its counter, so it is ignored for its place in the
    // list and not for a missing part.
    const auto level = Level(R"({"B": [{"OBIM": [{"Id": 6}, {"Id": 4, "Obj": {"TA": 2}}]}]})");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->B[0]->isBlock());
    EXPECT_FALSE(level->B[0]->isCover());
}

TEST(LevelRecordsTest, CapacityGoesByKindAndEmptySlotsHoldNoLayer) {
    // An ordinary tube holds 4 even with six slots listed, and the one with Id 18 holds 1 out of
    // four. Long and big tubes go by the length of their list, here 7 and 9.
    const auto level = Level(R"({"B": [
        {"C": [{}, {}, {}, {}, {}, {}]},
        {"isLongBottle": true, "C": [{"BIM": {"CI": 1}}, {"BIM": {"CI": 1}}, {"BIM": {"CI": 2}}, {}, {}, {}, {}]},
        {"OBIM": [{"Id": 18, "NC": [1, 2]}], "C": [{"BIM": {"CI": 3}}, {}, {}, {}]},
        {"isBigBottle": true, "C": [{}, {}, {}, {}, {}, {}, {}, {}, {}]}]})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->B[0]->Capacity(), 4);
    EXPECT_EQ(level->B[1]->Capacity(), 7);
    EXPECT_EQ(level->B[2]->Capacity(), 1);
    EXPECT_EQ(level->B[3]->Capacity(), 9);
    // An empty object in the list reads as a slot whose BIM is null, not as a layer of zeros.
    EXPECT_TRUE(std::ranges::none_of(level->B[0]->C, [](const WaterData& slot) { return slot.BIM != nullptr; }));
}

TEST(LevelRecordsTest, AddFrozenTurnsAnyEntryButACoverIntoIce) {
    BottleData plain;
    // With no entry to change, one is made to carry the ice and its count.
    plain.AddFrozen(3);
    ASSERT_EQ(plain.OBIM.size(), 1U);
    EXPECT_EQ(plain.OBIM[0].Id, BottleSpecial::kFrozen);
    EXPECT_EQ(plain.OBIM[0].Obj->TA, 3);

    BottleData tag;
    tag.OBIM = {BottleSpecial{.Id = BottleSpecial::kTag, .CI = 5}};
    tag.AddFrozen(2);
    EXPECT_TRUE(tag.isFrozen());
    EXPECT_EQ(tag.OBIM[0].CI, 5) << "the rest of the entry stays as it was";

    BottleData cover;
    cover.OBIM = {BottleSpecial{.Id = BottleSpecial::kCover, .Obj = ColorUnlock{.TA = 4, .CI = 1}}};
    // The cover keeps its own count of 4; the 3 passed in must not overwrite it.
    cover.AddFrozen(3);
    EXPECT_TRUE(cover.isCover());
    EXPECT_EQ(cover.OBIM[0].Obj->TA, 4);

    BottleData frozen;
    frozen.AddFrozen(1);
    // Freezing a frozen tube again does not restart it: the count stays at the first call's 1, not
    // 5.
    frozen.AddFrozen(5);
    EXPECT_EQ(frozen.OBIM[0].Obj->TA, 1);
}

TEST(LevelRecordsTest, AMalformedFileIsLoggedByNameAndGivesNoLevel) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "{\"B\": ["},
        {"a number for a list", R"({"B": 3})"},
        {"no tubes", R"({"B": []})"},
        {"too many layers", R"({"B": [{"C": [{"BIM": {}}, {"BIM": {}}, {"BIM": {}}, {"BIM": {}}, {"BIM": {}}]}]})"},
        {"a cover without its counter", R"({"B": [{"OBIM": [{"Id": 4}]}]})"},
        {"a null tube", R"({"B": [null]})"},
    };
    for (const auto& [what, text] : cases) {
        // A new capture for each case, so that a message logged for an earlier one cannot satisfy
        // this one.
        const LogCapture log;
        EXPECT_FALSE(Level(text)) << what;
        EXPECT_TRUE(log.Contains("level_test")) << what;
    }
}

TEST(LevelRecordsTest, ALevelThatCannotBePlayedIsLoggedByNameAndRefused) {
    // Two colours that fill a tube each, in two tubes and an empty one.
    const auto board = [](std::string_view tubes, std::string_view orders = "[1, 2]") {
        // Doubled braces are how fmt writes a literal one. The extra tubes go in straight after
        // the second tube, so the text must be empty or begin with a comma. Colours alternate 1,
        // 2, 1, 2 and 2, 1, 2, 1, so neither tube starts complete.
        return fmt::format(R"({{"B": [{{"C": [{{"BIM": {{"CI": 1}}}}, {{"BIM": {{"CI": 2}}}}, {{"BIM": {{"CI": 1}}}},
                                          {{"BIM": {{"CI": 2}}}}]}},
                                  {{"C": [{{"BIM": {{"CI": 2}}}}, {{"BIM": {{"CI": 1}}}}, {{"BIM": {{"CI": 2}}}},
                                          {{"BIM": {{"CI": 1}}}}]}}{}], "lstOrderCI": {}}})",
                           tubes, orders);
    };
    // Ten slots all of colour 3 fill the long tube. Tubes count from 0, so behind the board's own
    // two it is tube 2 in the message.
    const std::string longAndFull =
        R"(, {"isLongBottle": true, "C": [)" +
        fmt::format("{}", fmt::join(std::vector<std::string>(10, R"({"BIM": {"CI": 3}})"), ", ")) + "]}";
    const std::pair<std::string, std::string> cases[] = {
        {board(R"(, {"C": [{"BIM": {"CI": 15}}, {"BIM": {"CI": 15}}, {"BIM": {"CI": 15}}]})", "[1, 2]"),
         "colour 15 is not in the palette"},
        {board(", {}", "[1, 2, -1]"), "colour -1 is named but in no tube"},
        {R"({"B": [{"C": [{"BIM": {"CI": 1}}, {"BIM": {"CI": 1}}, {}, {}]}], "lstOrderCI": []})", "at least 2 tubes"},
        {board(longAndFull, "[1, 2, 3, 3]"), "tube 2 starts complete"},
    };
    // Shows that the board is playable with just an empty tube added, so the refusals of the cases
    // built on it come from what each one changes.
    ASSERT_TRUE(LevelData::ReadPlayable(board(", {}"), "level_good.txt"));
    for (const auto& [text, fault] : cases) {
        const LogCapture log;
        // The text must still parse, which proves that the refusal below comes from the rules of
        // play and not from the reading.
        EXPECT_TRUE(LevelData::Parse(text, "level_bad.txt")) << fault;
        EXPECT_FALSE(LevelData::ReadPlayable(text, "level_bad.txt")) << fault;
        EXPECT_TRUE(log.Contains("level_bad.txt") && log.Contains(fault)) << fault;
    }
}

TEST(LevelRecordsTest, DeepCopySharesNoLayer) {
    const auto level = Level(R"({"B": [{"C": [{"BIM": {"CI": 1, "Id": 2}}]}]})");
    ASSERT_TRUE(level);
    // Tubes and layers are reached through pointers, so a member by member copy would share them
    // and the write of 0 would show in the original.
    LevelData copy = base::DeepCopy(*level);
    copy.B[0]->C[0].BIM->Id = 0;
    EXPECT_EQ(level->B[0]->C[0].BIM->Id, ColorData::kHidden);
}

TEST(LevelTablesTest, TheIceExceptionsHoldFromTheirCycleOn) {
    // The exception begins at cycle 3 and has no end, so cycle 9 is still exempt; it covers level
    // 12 alone.
    const IgnoreIceConfig config{.LstLevelIgnore = {{.level = 12, .cycle = 3}}};
    EXPECT_FALSE(config.Exempts(12, 2));
    EXPECT_TRUE(config.Exempts(12, 3));
    EXPECT_TRUE(config.Exempts(12, 9));
    EXPECT_FALSE(config.Exempts(13, 9));
}

TEST(LevelTablesTest, ThePlayersIceExceptionsAreReadLeniently) {
    const std::pair<const char*, size_t> cases[] = {
        {"null", 0}, {R"({"level": 1})", 0}, {R"([4, {"level": 7}])", 1}, {R"([{"level": 1, "cycle": 2}, {}])", 2}};
    for (const auto& [text, count] : cases) {
        // The list starts with three entries so that a read which appended, or left the list as it
        // was on null, would give a wrong size.
        std::vector<InfoIgnoreAddFrozenLoopLevel> list{{}, {}, {}};
        ReadJson(base::Json::Parse(text), list);
        EXPECT_EQ(list.size(), count) << text;
    }
    std::vector<InfoIgnoreAddFrozenLoopLevel> list;
    // The bare 4 is no object and is skipped, which moves level 7 to the front; its missing cycle
    // reads as 0.
    ReadJson(base::Json::Parse(R"([4, {"level": 7}])"), list);
    EXPECT_EQ(list[0].level, 7);
    EXPECT_EQ(list[0].cycle, 0);
}

TEST(LevelTablesTest, EasierVariantsFollowTheLossesAndThenRepeat) {
    const DynamicLevelConfigV1 config{.datas = {{.level = 30, .infos = {{3, "A"}, {2, "B"}, {2, "C"}}}}};
    // One letter per number of losses. A starts at 3, B two losses later at 5 and C two after that
    // at 7. C lasts for a single loss, and from 8 on the five letters AABBC repeat.
    const std::string expected = "---AABBCAABBCAA";
    for (int losses = 0; losses < static_cast<int>(expected.size()); ++losses) {
        std::string name;
        const bool found = config.GetDynamicLevel(losses, 30, name);
        EXPECT_EQ(found, expected[losses] != '-') << losses;
        EXPECT_EQ(name, found ? std::string(1, expected[losses]) : "") << losses;
    }
    // A name left over from an earlier lookup must be cleared even when the level has no row.
    std::string name = "stale";
    EXPECT_FALSE(config.GetDynamicLevel(9, 31, name));
    EXPECT_EQ(name, "");
}

TEST(LevelTablesTest, RowsGiantModelsAndLayouts) {
    // Six tubes still stand in one row. From seven on there are two, and an odd tube goes to the
    // first: 9 gives 5 and 4.
    const std::pair<int, std::pair<int, int>> rows[] = {
        {2, {2, 0}}, {6, {6, 0}}, {7, {4, 3}}, {8, {4, 4}}, {9, {5, 4}}};
    for (const auto& [tubes, split] : rows) EXPECT_EQ(LayoutConfig::GetBottlePerRow(tubes), split) << tubes;

    // The list begins at two tubes, so 3 tubes take entry 1 with scale 0.8. One tube is below the
    // list and 5 are above maxBottleInGame, and both give null.
    LayoutConfig layout{.maxBottleInGame = 4,
                        .listLayoutByNumBottle = {{.scale = 0.9f}, {.scale = 0.8f}, {.scale = 0.7f}}};
    EXPECT_EQ(layout.GetLayout(1), nullptr);
    EXPECT_FLOAT_EQ(layout.GetLayout(3)->scale, 0.8f);
    EXPECT_EQ(layout.GetLayout(5), nullptr);

    // Versions count from 1. The empty name of version 2 falls back to "flask", and 6, past the
    // end of the list, gives "heart".
    const GiantBottleVer shape{.bottles = {"flask", "", "heart"}};
    EXPECT_EQ(shape.GetBottle(1), "flask");
    EXPECT_EQ(shape.GetBottle(2), "flask") << "a version without a model of its own";
    EXPECT_EQ(shape.GetBottle(3), "heart");
    EXPECT_EQ(shape.GetBottle(6), "heart");
}

}  // namespace
