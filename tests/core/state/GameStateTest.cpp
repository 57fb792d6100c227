/*
 * Sets fields of the pooled Game and player directly, then reads the answer derived from them: the
 * looped level, level time, win gold, difficulty or ad delay. Calendar time is the fixture's now,
 * while level time passes as a test steps the world. The config tests read the shipped GameConfig
 * and the errors that patched copies of it raise. GameState and ConfigFiles are aliases of one
 * fixture, so both start from the same new player.
 */
#include "core/record/RecordFixture.h"
#include "core/state/LevelConfig.h"
#include "leaderboards/LeaderboardConfigV2.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeLevelConfig.h"
#include "services/assets/EncryptedAssetModule.h"
#include "support/LogCapture.h"

namespace Kavri {
namespace {

using GameState = RecordFixture;

TEST_F(GameState, LevelsLoopPastTheLastDesignedOne) {
    // Levels 118 to 230 make a loop of 113: 230 is played as itself, 231 returns to 118, 343 is
    // 112 further on and gives 230, and 344 starts the next round. With a start or a maximum of 0
    // the level is played as it is.
    const struct {
        int start, max, level, played;
    } cases[] = {{118, 230, 230, 230}, {118, 230, 231, 118}, {118, 230, 343, 230}, {118, 230, 344, 118},
                 {5, 3, 9, 6},         {0, 0, 7, 7},         {1, 0, 7, 7},         {0, 5, 6, 6}};
    for (const auto& [start, max, level, played] : cases) {
        game.levelStartLoop = start;
        game.maxLevel = max;
        player.levelTracking = level;
        EXPECT_EQ(game.CalcLoopedLevel(), played) << start << ".." << max << " at " << level;
    }
}

// The 25 s and 15.9 s in play make 40.9, reported as 40. The second pause must not restart the
// open one, or the 60 s before it would count as play, and the second resume has no pause left to
// close.
TEST_F(GameState, TheLevelTimerLeavesOutPauses) {
    game.SetTimeStartLevel();
    world.Step(25);
    game.PauseTimeLevel();
    world.Step(60);
    game.PauseTimeLevel();
    game.ResumeTimeLevel();
    world.Step(15.9);
    game.ResumeTimeLevel();
    game.SetTimeEndLevel();
    EXPECT_EQ(game.TimeFinishLevel(), 40);
}

TEST_F(GameState, TheWinsGoldFollowsTheDifficultyTag) {
    // With both flags set, super hard wins over hard. The gold stays normal until the level
    // carries the tag, and the daily challenge's own reward then goes before the tag.
    game.currentLevelModel = std::make_shared<LevelConfigModel>(LevelConfigModel{.isHard = true, .isSuperHard = true});
    EXPECT_EQ(config.baseGoldEndGame(), config.goldRewardNormal);
    EXPECT_EQ(game.GetRawLevelDifficulty(), LevelDifficulty::SuperHard);
    game.isHaveTagLevel = true;
    EXPECT_EQ(config.baseGoldEndGame(), config.goldRewardSupperHard);
    game.gameMode = GameMode::DailyChallenge;
    EXPECT_EQ(config.baseGoldEndGame(), DailyChallengeConfig::Current().goldReward);
}

TEST_F(GameState, AnOverrideFileMakesALevelNormal) {
    EncryptedAssetModule::LoadPackage(play);
    // The package opens over several steps, so the world is stepped until it is loaded, ten times
    // at most.
    for (int frame = 0; frame < 10 && !EncryptedAssetModule::IsLoaded(); ++frame) world.Step(0.1);
    ASSERT_TRUE(EncryptedAssetModule::HasAsset("v9_level_1.txt"));
    EXPECT_FALSE(config.NamesLevelLoopV8().empty() || config.NamesLevelLoopV9().empty());

    game.currentLevelModel = game.oldLevelModel = std::make_shared<LevelConfigModel>(LevelConfigModel{.isHard = true});
    game.isHaveTagLevel = game.isOverrideLevelV9 = true;
    EXPECT_EQ(game.LevelDifficulty(), LevelDifficulty::Normal);
    EXPECT_EQ(game.DifficultyOldLevel(), LevelDifficulty::Hard);
    // One level up, the level with the override file becomes the old one, so the two answers swap
    // although both models stay hard.
    player.AddLevel();
    EXPECT_EQ(game.LevelDifficulty(), LevelDifficulty::Hard);
    EXPECT_EQ(game.DifficultyOldLevel(), LevelDifficulty::Normal);
}

TEST_F(GameState, LoopListsThatAreMissingOrMalformedAreLoggedAndSkipped) {
    const LogCapture errors;
    EXPECT_TRUE(config.NamesLevelLoopV9().empty()) << "the package is not open";
    EXPECT_TRUE(errors.Contains("loop_v9.txt"));
    // The second column names the level and a third is ignored. The line without a comma is
    // skipped and logged with its spaces removed, which is why the log is searched for one word.
    EXPECT_EQ(ParseLoopV9Names("1,17\nno comma here\n2, 18 ,x\n\n"),
              (std::vector<std::string>{"v18_level_17", "v18_level_18"}));
    EXPECT_TRUE(errors.Contains("nocommahere"));
}

TEST_F(GameState, InterstitialsArePacedByDayAndLevel) {
    player.InitStartGame();
    game.isSFAver = 6;
    game.LoadDataGameRemoteConfig(SFARemoteV6());
    const base::DateTime installed = now;
    // Exactly 24 hours still counts as the first day: level 31 waits 400 then and 360 an hour
    // later. On the second day, passing level 30 takes the wait from 440 to 360.
    for (const auto& [hours, level, coolDown] :
         {std::tuple{1, 30, 480}, {24, 31, 400}, {25, 30, 440}, {25, 31, 360}, {49, 1, 240}}) {
        // Counted from the saved start, as adding to now would pile up the hours of earlier cases.
        now = installed.AddHours(hours);
        player.levelTracking = level;
        EXPECT_EQ(game.timeDelayFullAds(), coolDown) << hours << " h, level " << level;
    }
}

using ConfigFiles = RecordFixture;

TEST_F(ConfigFiles, TheShippedOnesLoadWithEveryLinkFilled) {
    const base::Json fields = base::ToJson(config);
    // A link left unfilled would be written as an empty text, so no top-level field may hold one.
    for (const auto& [field, value] : fields.AsObject()) EXPECT_NE(value, base::Json("")) << field;
    EXPECT_EQ(&GetDailyChallengeLevelConfig(9), &Authored<DailyChallengeLevelConfigV4>("DailyChallengeLevels5"));
    EXPECT_GT(Authored<LeaderboardConfigV2>(LeaderboardConfigV2::kFile).levelUnlock, 0);
}

TEST_F(ConfigFiles, AnErrorNamesTheFileAndTheField) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"timeScaleAll": 0})", "timeScaleAll"},
        {R"({"hybridConfig": {"lifeConfig": {"maxLife": 0}}})", "hybridConfig.lifeConfig.maxLife"},
        {R"({"priceGoldHelpr": 1})", "priceGoldHelpr"},
        {R"({"listTopColor": ["#FFFFFF"]})", "listTopColor"},
        {R"({"colorBlind": "grey"})", "colorBlind"},
        {R"({"RewardEndgameConfig": "Missing"})", "config/Missing.json"},
        {R"({"RewardEndgameConfig": "MountainRaceConfig"})", "config/MountainRaceConfig.json: levelUnlock"},
    };
    for (const auto& [patch, named] : cases) {
        try {
            ReadConfigFile("GameConfig", [patch = patch](base::Json json) {
                // The patch goes over the shipped values, so the rest of the file stays valid and
                // the error can only come from the patched field.
                json.Merge(base::Json::Parse(patch));
                base::FromJson<GameConfig>(json);
            });
            ADD_FAILURE() << "Accepted " << patch;
        } catch (const ConfigError& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with("config/") && message.find(named) != message.npos) << message;
        }
    }
}

}  // namespace
}  // namespace Kavri
