/*
 * Checks how a player's level becomes a level file and then a board. PlaceInLoop folds a level
 * past the designed ones into a number, a cycle and a loop set; ChooseLevelFile turns that place
 * into a file name, and SetLevelDataNormal loads the file into the game state. The fixture tests
 * share the game, player and config records and change them step by step, so a later expectation
 * often rests on fields set earlier in the same test. Small in-memory file sets stand in for the
 * package, except in the last test, which loads the real one.
 */
#include "play/flow/LevelChoice.h"

#include <map>
#include <set>

#include "board/level/LevelData.h"
#include "core/record/RecordFixture.h"
#include "core/state/LevelConfig.h"
#include "services/assets/EncryptedAssetModule.h"
#include "support/LogCapture.h"

namespace Kavri {
namespace {

using LevelChoiceTest = RecordFixture;

// The offset into the loop is level - maxLevel - 1; its remainder by the loop's length gives the
// place and its quotient plus one gives the cycle. In the v8 rows a round is 10 names plus the 188
// levels from 146 to 333, so 198 places: level 531 has offset 197 and lands on 333, while 532 has
// offset 198 and opens cycle 2. With start 101 and end 230 a round is 130 levels, so 361 is back
// at 101 in cycle 2.
TEST(LevelLoop, LevelsPastTheLastDesignedOneComeRound) {
    const struct {
        LoopShape shape;
        int level;
        LoopPlace expected;
    } cases[] = {
        // Design 18 plays its hundred loop names in turn.
        {{.maxLevel = 400, .levelStartLoop = 146, .levelDesignVer = 18, .namesLoopV9 = 100}, 401, {0, 1, 9}},
        {{.maxLevel = 400, .levelStartLoop = 146, .levelDesignVer = 18, .namesLoopV9 = 100}, 501, {0, 2, 9}},
        // Loop v8: the ten names, then the designed levels from 146 to 333.
        {{.maxLevel = 333, .levelStartLoop = 146, .isHaveLoopV8 = true, .namesLoopV8 = 10}, 334, {0, 1, 8}},
        {{.maxLevel = 333, .levelStartLoop = 146, .isHaveLoopV8 = true, .namesLoopV8 = 10}, 343, {9, 1, 8}},
        {{.maxLevel = 333, .levelStartLoop = 146, .isHaveLoopV8 = true, .namesLoopV8 = 10}, 344, {146, 1, 0}},
        {{.maxLevel = 333, .levelStartLoop = 146, .isHaveLoopV8 = true, .namesLoopV8 = 10}, 531, {333, 1, 0}},
        {{.maxLevel = 333, .levelStartLoop = 146, .isHaveLoopV8 = true, .namesLoopV8 = 10}, 532, {0, 2, 8}},
        // No loop lists.
        {{.maxLevel = 230, .levelStartLoop = 101}, 230, {230, 0, 0}},
        {{.maxLevel = 230, .levelStartLoop = 101}, 231, {101, 1, 0}},
        {{.maxLevel = 230, .levelStartLoop = 101}, 361, {101, 2, 0}},
        // A start past the end loops over the levels before it.
        {{.maxLevel = 3, .levelStartLoop = 5}, 9, {5 + (9 - 3 - 1) % 4, 2, 0}},
    };
    // What number means depends on loopSet: with 8 or 9 it is a zero-based index into that list of
    // names, so level 343 gives 9 for the tenth name, and with 0 it is a level number. A designed
    // level such as 230 keeps its own number and has cycle 0.
    for (const auto& [shape, level, expected] : cases) {
        const LoopPlace place = PlaceInLoop(level, shape);
        EXPECT_EQ(place.number, expected.number) << "level " << level;
        EXPECT_EQ(place.cycle, expected.cycle) << "level " << level;
        EXPECT_EQ(place.loopSet, expected.loopSet) << "level " << level;
    }
}

// The search goes from the current design's file to another applied version and then to the name
// without a prefix. Level 12 has no v17 file, so v11 wins although level_12.txt exists too. Level
// 13 has neither version and takes the plain file, with or without a list of applied versions.
// Level 14 has no file at all, which gives an empty name and not an error.
TEST_F(LevelChoiceTest, AMissingDesignFileFallsBackToTheNewestAppliedVersion) {
    // The transparent comparator std::less<> lets contains take the string_view directly, without
    // building a string for the lookup.
    const std::set<std::string, std::less<>> files{"v11_level_12.txt", "level_12.txt", "level_13.txt"};
    const FileExists exists = [&](std::string_view file) { return files.contains(file); };
    game.maxLevel = 400;
    game.levelDesignVer = 17;
    game.lstLevelDesignApply = {11, 17};
    player.level = 12;
    LogCapture log(base::LogLevel::Warning);
    EXPECT_EQ(ChooseLevelFile(game, player, config, exists).file, "v11_level_12.txt");
    EXPECT_TRUE(log.Contains("Not found v17_level_12, replace with v11_level_12"));

    player.level = 13;
    EXPECT_EQ(ChooseLevelFile(game, player, config, exists).file, "level_13.txt");
    game.lstLevelDesignApply.clear();
    EXPECT_EQ(ChooseLevelFile(game, player, config, exists).file, "level_13.txt");
    player.level = 14;
    EXPECT_EQ(ChooseLevelFile(game, player, config, exists).file, "");
}

// Level 231 is one past the end, so it loops to 101, and the replacement list is searched for 101,
// which leads to 150. The entry for 231 is there to catch a search by the player's own level. The
// replacement changes the file but leaves the cycle at 1.
TEST_F(LevelChoiceTest, OverridesAndReplacementsApplyToTheLoopedNumber) {
    std::set<std::string, std::less<>> files{"level_101.txt", "level_150.txt", "v8_level_150.txt",
                                             "remove_element_4.txt", "level_4.txt"};
    const FileExists exists = [&](std::string_view file) { return files.contains(file); };
    game.maxLevel = 230;
    game.levelStartLoop = 101;
    game.isHaveReplaceLevels = true;
    player.listLevelReplaceDefault = std::vector<LevelInfo>{{.level = 101, .level_new = 150}, {.level = 231}};

    player.level = 231;
    LevelChoice choice = ChooseLevelFile(game, player, config, exists);
    EXPECT_EQ(choice.file, "level_150.txt");
    EXPECT_EQ(choice.place.cycle, 1);

    // Level 150 is a designed level, so no looping is involved here. The replacement list is
    // emptied first, which leaves the override flag as the reason for the v8 name, although
    // level_150.txt is present as well.
    game.isOverrideHardLevelV8 = true;
    player.listLevelReplaceDefault = std::vector<LevelInfo>{};
    player.level = 150;
    EXPECT_EQ(ChooseLevelFile(game, player, config, exists).file, "v8_level_150.txt");

    // The level comes from the config while the expected names hold a fixed 4, so a change to
    // firstLevelFrozen means checking these names too. Both files exist from the start, and the
    // flag alone decides between them.
    player.level = config.firstLevelFrozen + 1;
    EXPECT_EQ(ChooseLevelFile(game, player, config, exists).file, "level_4.txt");
    game.isHaveUnlockElementByRA = true;
    EXPECT_EQ(ChooseLevelFile(game, player, config, exists).file, "remove_element_4.txt");
}

// Ice needs several conditions at once, and the test breaks them one at a time. With
// numCycleCanAddFrozen at 6, cycle 5 is refused and cycle 6 allowed; the boundary itself counts.
TEST_F(LevelChoiceTest, IceWaitsForItsCycleAndSparesTheExceptions) {
    LevelData level;
    LevelChoice choice;
    choice.number = 120;
    game.numCycleCanAddFrozen = 6;
    game.levelDesignVer = 14;

    choice.place.cycle = 5;
    EXPECT_FALSE(isCanAddFrozenInLoopLevel(choice, game, player, level));
    choice.place.cycle = 6;
    EXPECT_TRUE(isCanAddFrozenInLoopLevel(choice, game, player, level));

    // The player's list ends a level's ice from its cycle on.
    player.lstLevelIgnoreAddFrozenInLevelLoop = {{.level = 121, .cycle = 1}, {.level = 120, .cycle = 8}};
    // The entry for level 121 starts at cycle 1 and would already refuse ice if levels were not
    // compared. The one for 120 starts at 8, so cycle 7 still gets ice and cycle 8 does not.
    choice.place.cycle = 7;
    EXPECT_TRUE(isCanAddFrozenInLoopLevel(choice, game, player, level));
    choice.place.cycle = 8;
    EXPECT_FALSE(isCanAddFrozenInLoopLevel(choice, game, player, level));
    // Back to a cycle that was just allowed, so the refusals below come from the ice flag and the
    // design version, not from the player's list.
    choice.place.cycle = 7;

    choice.ice.ignoreIceLevelV14 = true;
    EXPECT_FALSE(isCanAddFrozenInLoopLevel(choice, game, player, level));
    game.levelDesignVer = 10;
    // The flag from the step before is cleared, which leaves design version 10 as the cause of the
    // refusal.
    choice.ice = {};
    EXPECT_FALSE(isCanAddFrozenInLoopLevel(choice, game, player, level));
}

TEST_F(LevelChoiceTest, AFileThatCannotBePlayedIsPassedOverAsIfMissing) {
    // Two full tubes of four slots hold colours 1 and 2 four times each, and the third tube is
    // empty, hence the three tubes expected below.
    const std::string playable = R"({"B": [{"C": [{"BIM": {"CI": 1}}, {"BIM": {"CI": 2}}, {"BIM": {"CI": 1}},
        {"BIM": {"CI": 2}}]}, {"C": [{"BIM": {"CI": 2}}, {"BIM": {"CI": 1}}, {"BIM": {"CI": 2}}, {"BIM": {"CI": 1}}]},
        {}], "lstOrderCI": [1, 2]})";
    const std::string unplayable = R"({"B": [{}], "lstOrderCI": [-1]})";
    std::map<std::string, std::string, std::less<>> files{{"v17_level_12.txt", unplayable},
                                                          {"v11_level_12.txt", playable}};
    // The v17 file exists and loads as text, so a check for existence alone would pick it. It has
    // to be read before the choice can move on to v11.
    const LevelFiles package{.exists = [&](std::string_view file) { return files.contains(file); },
                             .load = [&](std::string_view file) -> std::optional<std::string> {
                                 const auto found = files.find(file);
                                 return found != files.end() ? std::optional(found->second) : std::nullopt;
                             }};
    game.maxLevel = 400;
    game.levelDesignVer = 17;
    game.lstLevelDesignApply = {11, 17};
    player.level = 12;
    LevelChoice choice;
    LogCapture log;
    ASSERT_TRUE(SetLevelDataNormal(game, player, config, choice, package));
    EXPECT_EQ(choice.file, "v11_level_12.txt");
    EXPECT_EQ(game.currentLevelData->B.size(), 3u);
    EXPECT_TRUE(log.Contains("The level file v17_level_12.txt cannot be played"));

    // With no playable file at all, there is nothing to build.
    files["v11_level_12.txt"] = unplayable;
    // The board from the first half is dropped, otherwise the final check would find that one.
    game.currentLevelData.reset();
    EXPECT_FALSE(SetLevelDataNormal(game, player, config, choice, package));
    EXPECT_FALSE(game.currentLevelData);
}

TEST_F(LevelChoiceTest, TheShippedPackagePlaysEveryDesignedAndLoopedLevel) {
    EncryptedAssetModule::LoadPackage(play);
    // Loading finishes over several frames, so the world is stepped until the package is in, for
    // ten steps at most; the assertion after the loop reports a load that did not finish.
    for (int frame = 0; frame < 10 && !EncryptedAssetModule::IsLoaded(); ++frame) world.Step(0.1);
    ASSERT_TRUE(EncryptedAssetModule::IsLoaded());
    LevelLists::Reset();

    game.maxLevel = 230;
    game.levelStartLoop = 101;
    game.isLoopLevelV2 = true;
    // The list takes in the last designed level, 230, and the first looped one, 231. Level 1000
    // has to stay last, because the count of hidden tubes below reads the board it leaves behind.
    for (const int level : {1, 2, 27, 230, 231, 1000}) {
        player.level = level;
        LevelChoice choice;
        ASSERT_TRUE(SetLevelDataNormal(game, player, config, choice)) << "level " << level;
        ASSERT_TRUE(game.currentLevelData) << "level " << level;
        EXPECT_FALSE(game.currentLevelData->B.empty()) << choice.file;
        ASSERT_TRUE(game.currentLevelModel);
    }
    // By cycle 8, every layer of a looped level but the tops is hidden.
    const auto hidden = std::ranges::count_if(game.currentLevelData->B, [](const auto& tube) {
        // A slot may have no BIM, so that is tested before IsBlind. A tube counts once, however
        // many of its slots are hidden.
        return std::ranges::any_of(tube->C, [](const WaterData& slot) { return slot.BIM && slot.BIM->IsBlind(); });
    });
    EXPECT_GT(hidden, 0);

    // A level past the end of its list has an empty entry, and no level file: the board keeps the last one.
    game.maxLevel = 100000;
    // maxLevel is raised first so that 99999 counts as a designed level and is not folded into the
    // loop.
    player.level = 99999;
    const std::shared_ptr<LevelData> last = game.currentLevelData;
    LevelChoice choice;
    LogCapture log;
    // The call reports success although no file was found, because a board is still there to play.
    // The pointer comparison below shows that it is the very same object, not an equal copy.
    EXPECT_TRUE(SetLevelDataNormal(game, player, config, choice));
    EXPECT_TRUE(log.Contains("Data level is null!!!"));
    EXPECT_EQ(game.currentLevelData, last);
    EXPECT_FALSE(game.currentLevelModel->isHard);

    // With no level read in this run, there is nothing to build.
    game.currentLevelData.reset();
    EXPECT_FALSE(SetLevelDataNormal(game, player, config, choice));
}

}  // namespace
}  // namespace Kavri
