/*
 * Checks that a faulty config file stops the game on a fatal screen naming the file and the field,
 * whether the fault is met at start or during play. A test takes the shipped JSON, changes one
 * field and puts the text in place through OverrideConfigFile, which stays in force until it is
 * removed with nullopt.
 */
#include <filesystem>

#include "app/Scenes.h"
#include "core/state/ConfigFile.h"
#include "platform/Files.h"
#include "services/hub/ServicesController.h"
#include "support/Scenario.h"

namespace Kavri {
namespace {

/// The shipped file with one field changed, or added.
std::string Changed(std::string_view file, std::string_view field, const base::Json& value) {
    base::Json json =
        base::Json::Parse(*platform::ReadFile(platform::AssetFolder() / "config" / (std::string(file) + ".json")));
    json.Set(std::string(field), value);
    return json.Dump();
}

class ConfigFaults : public Scenario {
protected:
    // Removes the overrides even when a test stops halfway, since they would otherwise carry over
    // into the next one. A new test that overrides another file has to add its name here.
    void TearDown() override {
        for (const char* file :
             {"Endpoints", "WinBonus", "StreakLadderConfig", "EndlessPortalConfig", "PiggyBankConfig"})
            OverrideConfigFile(file, std::nullopt);
    }

    /// The fatal screen shows, naming the file and the field.
    void ExpectFatalScreen(std::string_view file, std::string_view field) {
        WaitUntil([&] { return ShowsText("cannot start"); }, 10);
        EXPECT_TRUE(ShowsText(fmt::format("config/{}.json", file))) << file;
        EXPECT_TRUE(ShowsText(field)) << file;
    }
};

TEST_F(ConfigFaults, AFaultyShippedFileIsReportedAtStartBeforeAnythingUsesIt) {
    const struct {
        const char* file;
        const char* field;
        base::Json value;
    } cases[] = {{"Endpoints", "mirror", "https://example.org"},
                 {"WinBonus", "secondsPerSweep", "slow"},
                 // Milestones that the rows of rewards do not follow, a window of no days, a bank pack without gold.
                 {"StreakLadderConfig", "lstLevelHaveReward", base::Json::Parse("[3, 6]")},
                 {"EndlessPortalConfig", "eventDuration", 0},
                 {"PiggyBankConfig", "packs",
                  base::Json::Parse(R"([{"resources": [{"type": "Undo", "value": 1}]}, {"resources": []},
                                        {"resources": []}])")}};
    for (const auto& [file, field, value] : cases) {
        const std::string text = Changed(file, field, value);
        // The override has to be in place before StartGame reads the config, so both go into the
        // start hook. The hook refers to this round's file and text, and is set anew in the next
        // round.
        options.start = [&] {
            OverrideConfigFile(file, text);
            StartGame();
        };
        Start();
        ExpectFatalScreen(file, field);
        EXPECT_NE(Scene(), "Main") << file;
        // The running game goes first and the shipped file comes back after it, so the next case
        // starts from a clean config.
        harness.reset();
        OverrideConfigFile(file, std::nullopt);
    }
}

// The fault is planted after the level has been entered, so the start succeeds and the win is what
// meets it. After the override is lifted and the game restarted, level 13 shows that the win on
// level 12 was saved in spite of the fatal screen.
TEST_F(ConfigFaults, AFaultMetInPlayReachesTheFatalScreenAndLosesNothing) {
    StartOnLevel(12);
    EnterLevel();
    OverrideConfigFile("WinBonus", Changed("WinBonus", "secondsPerSweep", "slow"));
    Do("raise GamePlay.LEVEL_WIN");
    ExpectFatalScreen("WinBonus", "secondsPerSweep");

    OverrideConfigFile("WinBonus", std::nullopt);
    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Player()["level"].AsInt(), 13);
}

TEST_F(ConfigFaults, TheServicesAreNotReadyUntilAllAreBuilt) {
    StartEmpty();
    OverrideConfigFile("Endpoints", Changed("Endpoints", "mirror", "https://example.org"));
    ServicesController& services = engine::Spawn<ServicesController>(nullptr);
    // The second call must throw as well: a first failure may not leave half-built services that
    // then pass for ready.
    for (int call = 0; call < 2; ++call) EXPECT_THROW((void)services.ABTest(), ConfigError) << call;
}

}  // namespace
}  // namespace Kavri
