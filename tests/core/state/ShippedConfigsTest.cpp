/*
 * Reads the whole set of shipped config files as start-up does, first as they are and then with
 * one file at a time replaced by a faulty text. Changed builds such a text from the shipped JSON,
 * ErrorWith puts it in place, runs the read and returns the error's message, and the tests look in
 * that message for the file and the field. The last test checks that reading ahead does not hide a
 * replacement. An override outlives the call that sets it, so each one is taken back after use.
 */
#include "app/ShippedConfigs.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "core/state/ConfigFile.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/TemporaryFolder.h"

namespace Kavri {
namespace {

// Lists the folder itself, so a newly added file is covered without a change here. Names come
// without their extension, in whatever order the file system gives.
std::vector<std::string> ShippedFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform::AssetFolder() / "config")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
    }
    return names;
}

class ShippedConfigsTest : public testing::Test {
protected:
    // Declared before the device, whose set-up takes the folder's path.
    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path(), .simulatedStart = base::DateTime::Of(2026, 3, 10, 12)}};
};

TEST_F(ShippedConfigsTest, StartUpReadsEveryShippedFile) {
    const engine::World world;
    ReadShippedConfigs();
    // Collected after the read from two sources, the authored names and the table of shipped
    // configs. A file in either one counts as read.
    std::set<std::string> read;
    for (const std::string& name : AuthoredNames()) read.insert(name);
    for (const ShippedConfig& config : ShippedConfigs()) read.insert(std::string(config.file));
    const std::vector<std::string> shipped = ShippedFiles();
    // Guards the loop below, which would pass without checking anything if the folder were found
    // empty.
    ASSERT_GT(shipped.size(), 30u);
    for (const std::string& name : shipped) EXPECT_TRUE(read.contains(name)) << name;
}

/// The message of the error that reading every shipped file meets with `text` in place of that file; empty for none.
std::string ErrorWith(const std::string& name, const std::string& text) {
    const engine::World world;
    OverrideConfigFile(name, text);
    std::string message;
    try {
        ReadShippedConfigs();
    } catch (const ConfigError& error) {
        message = error.what();
    }
    // Takes the replacement back, so that the next call again starts from the shipped file.
    OverrideConfigFile(name, std::nullopt);
    return message;
}

TEST_F(ShippedConfigsTest, AFaultInAnyShippedFileIsMetAtStartUpAndNamed) {
    for (const std::string& name : ShippedFiles()) {
        // Both texts are valid JSON, so it is the reading of the record that must refuse them, not
        // the parser.
        for (const char* text : {R"("not a record")", "null"}) {
            EXPECT_THAT(ErrorWith(name, text), testing::HasSubstr("config/" + name + ".json")) << text;
        }
    }
}

base::Json Shipped(const std::string& name) {
    return base::Json::Parse(*platform::ReadFile(platform::AssetFolder() / "config" / (name + ".json")));
}

/// The shipped file with the value at `path` (keys, and indexes as numbers) replaced, as its text.
std::string Changed(const std::string& name, std::initializer_list<base::Json> path, const base::Json& value) {
    // Works on a fresh copy, so changes do not add up between cases. An empty path leaves place at
    // the root and replaces the whole document.
    base::Json json = Shipped(name);
    base::Json* place = &json;
    for (const base::Json& step : path) {
        // A text step looks up a key and gives null if it is absent; a number step indexes an
        // array, and at() throws when it is out of range. The cast only undoes the const of Find's
        // result, as json itself is a mutable local.
        place = step.IsString() ? const_cast<base::Json*>(place->Find(step.AsString()))
                                : &place->AsArray().at(static_cast<size_t>(step.AsInt()));
        // The path must already exist. A field renamed in the shipped file then stops the test,
        // where adding a new key would provoke a different error from the one meant.
        if (!place) throw std::logic_error("no such place in " + name);
    }
    *place = value;
    return json.Dump();
}

TEST_F(ShippedConfigsTest, ValuesThatReadButMakeNoSenseAreRefusedAndNamed) {
    const base::Json nothing = base::Json::Array{};
    // The doubled serverTime key is made by text, as a JSON object would keep only one: the
    // shipped Endpoints are written out unchanged, substr(1) drops the opening brace, and a new
    // opening with its own serverTime goes in front. Where listReward is emptied, the message
    // names the rewards record around it. RewardEndGame is reached through a link, so its error
    // gives GameConfig.json and the linking field first.
    const struct {
        std::string name;
        std::string text;
        std::vector<std::string> named;
    } cases[] = {
        {"StarChestConfig",
         Changed("StarChestConfig", {"chests", 0, "rewards", 0, "type"}, 99),
         {"chests[0].rewards[0].type", "99 is not one of the allowed values"}},
        {"EndlessPortalConfig",
         Changed("EndlessPortalConfig", {"nodes", 0, "type"}, int64_t{INT32_MIN}),
         {"nodes[0].type", "not one of the allowed values"}},
        {"PiggyBankConfig",
         Changed("PiggyBankConfig", {"packs", 0, "resources", 1, "value"}, -5),
         {"packs[0].resources[1].value", "must not be below 0"}},
        {"DailyChallenges",
         Changed("DailyChallenges", {0, "milestones", 0, "rewards", 0, "quantity"}, -5),
         {"[0].milestones[0].rewards[0].quantity", "must not be below 0"}},
        {"SoundConfig", "null", {"expected an object, found null"}},
        {"Endpoints", Changed("Endpoints", {"serverTime"}, nullptr), {"serverTime: expected a text, found null"}},
        {"Endpoints",
         R"({"serverTime": "", )" + Changed("Endpoints", {}, Shipped("Endpoints")).substr(1),
         {"serverTime: the key is given twice"}},
        {"EggCrazeConfig", Changed("EggCrazeConfig", {"milestones"}, nothing), {"milestones: must not be empty"}},
        {"MountainRaceConfig",
         Changed("MountainRaceConfig", {"stages", 2, "rewards", "listReward"}, nothing),
         {"stages[2].rewards: must not be empty"}},
        {"StreakLadderConfig",
         Changed("StreakLadderConfig", {"listRewardByStreak", 1, "Rewards", "listReward"}, nothing),
         {"listRewardByStreak[1].Rewards: must not be empty"}},
        {"RewardEndGame",
         "null",
         {"config/GameConfig.json: RewardEndgameConfig: config/RewardEndGame.json", "found null"}},
        {"AssetPackage", "null", {"config/AssetPackage.json", "found null"}},
    };
    for (const auto& [name, text, named] : cases) {
        const std::string error = ErrorWith(name, text);
        EXPECT_THAT(error, testing::HasSubstr("config/" + name + ".json")) << text;
        // Each part is looked for on its own, so the wording between them may change.
        for (const std::string& part : named) EXPECT_THAT(error, testing::HasSubstr(part)) << name;
    }
}

TEST_F(ShippedConfigsTest, CountsPastWhatPlayCanHoldAreRefusedAndNamed) {
    // The largest value an int holds, so it is each field's own limit that must refuse it, not the
    // number type. A maxLife of 2147483647, for example, is stopped by its limit of 99.
    const base::Json most = int64_t{INT32_MAX};
    const struct {
        std::string name;
        std::string text;
        std::string named;
    } cases[] = {
        {"CollectionConfig",
         Changed("CollectionConfig", {"listDataRewardCollection", 0, "rewards", 0, "rewardAmount"}, most),
         "listDataRewardCollection[0].rewards[0].rewardAmount: must be at most 1000000"},
        {"DailyTaskConfig", Changed("DailyTaskConfig", {"milestoneConfigsVer3", 2, "rewards", 2, "rewardAmount"}, most),
         "milestoneConfigsVer3[2].rewards[2].rewardAmount: must be at most"},
        {"StarChestConfig", Changed("StarChestConfig", {"chests", 0, "rewards", 0, "count"}, most),
         "chests[0].rewards[0].count: must be at most"},
        {"ShopConfig", Changed("ShopConfig", {"shopPacks", 0, "resources", 0, "value"}, most),
         "shopPacks[0].resources[0].value: must be at most"},
        {"LuckyWheelConfig", Changed("LuckyWheelConfig", {"spinOptions", 0, "bonusSpin"}, most),
         "spinOptions[0].bonusSpin: must be at most 100"},
        {"GameConfig", Changed("GameConfig", {"hybridConfig", "lifeConfig", "maxLife"}, most),
         "hybridConfig.lifeConfig.maxLife: must be at most 99"},
        {"FakeLeaderboardConfig", Changed("FakeLeaderboardConfig", {"ranksList", 0, "numberFakeUser"}, most),
         "ranksList[0].numberFakeUser: must be at most 1000"},
        {"LeaderboardConfig", Changed("LeaderboardConfig", {"worldDisplayCount"}, most),
         "worldDisplayCount: must be at most 10000"},
        {"EggCrazeConfig", Changed("EggCrazeConfig", {"ticketRules", 0, "winCount"}, most),
         "ticketRules[0].winCount: must be at most 10000"},
        {"MountainRaceConfig", Changed("MountainRaceConfig", {"eventDurationHours"}, most),
         "eventDurationHours: must be at most 8784"},
    };
    // The expected text holds both the path and the start of the rule, so a refusal of another
    // field or for another reason does not pass.
    for (const auto& [name, text, named] : cases) {
        const std::string error = ErrorWith(name, text);
        EXPECT_THAT(error, testing::HasSubstr("config/" + name + ".json")) << named;
        EXPECT_THAT(error, testing::HasSubstr(named)) << name;
    }
}

TEST_F(ShippedConfigsTest, AFileReadAheadIsReadAsItIsWhenItIsLoaded) {
    const engine::World world;
    BeginReadingConfigsAhead();
    // Set after the reading ahead has begun, so a text already fetched from the shipped file must
    // not be used in its place.
    OverrideConfigFile("GameConfig", R"("not a record")");
    EXPECT_THROW(ReadShippedConfigs(), ConfigError);
    OverrideConfigFile("GameConfig", std::nullopt);
    // Taking the override back must bring the shipped text back too, with nothing left from the
    // failed read.
    EXPECT_NO_THROW(ReadShippedConfigs());
    // Ends what BeginReadingConfigsAhead started, so that it does not carry over into later tests.
    DropConfigsReadAhead();
}

}  // namespace
}  // namespace Kavri
