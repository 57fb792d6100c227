#include "support/Scenario.h"

namespace {

using base::Json;

class RemoteSwitchesTest : public Scenario {
protected:
    /// Runs frame by frame until the first level is asked for, and keeps what the bus carried until then.
    std::vector<std::string> StartUntilFirstLevel() {
        Start();
        std::vector<std::string> heard;
        WaitUntil([&] {
            const Json events = harness->Run("events");
            if (!events["ok"].AsBool()) return false;
            for (const Json& name : events["bus"].AsArray()) heard.push_back(name.AsString());
            return std::ranges::find(heard, "GamePlay.NEW_GAME") != heard.end();
        });
        return heard;
    }

    static size_t IndexOf(const std::vector<std::string>& heard, std::string_view name) {
        return std::ranges::find(heard, name) - heard.begin();
    }

    Json Game() { return Do("get Game")["value"]; }
};

TEST_F(RemoteSwitchesTest, AFreshInstallHasTheShippedSwitchesAndRecordsBeforeItsFirstLevel) {
    const std::vector<std::string> heard = StartUntilFirstLevel();
    // The experiments ran again, then the apply list, and the whole remote load is done before the level starts.
    EXPECT_LT(IndexOf(heard, "Service.ON_REMOTE_CONFIG_LOADED"), IndexOf(heard, "GamePlay.NEW_GAME"));
    EXPECT_LT(IndexOf(heard, "GamePlay.REAPPLY_AB_TEST"), IndexOf(heard, "GamePlay.APPLY_AB_REMOTE"));

    const Json game = Game();
    EXPECT_TRUE(game["isHaveUnlockElementByRA"].AsBool());
    EXPECT_TRUE(game["isHaveAddTubeSuggestion"].AsBool());
    EXPECT_EQ(game["isSFAver"].AsInt(), 2);
    const Json player = Do("get PlayerData")["value"];
    EXPECT_EQ(player["rcUnlockElementByRA"]["is_apply"].AsInt(), 1);
    EXPECT_EQ(player["sfaConfig"]["delay_d0"].AsInt(), 90);
}

TEST_F(RemoteSwitchesTest, TheDesignPresetsOutliveTheExperimentsThatRunBeforeThem) {
    SetRemote(Json::Parse(R"({"FZR_Loop_V8": {"is_apply": 1}, "FZR_Level_V18": {"is_apply": 1}})"));
    StartUntilFirstLevel();
    Wait(1);
    const Json game = Game();
    EXPECT_EQ(game["levelDesignVer"].AsInt(), 18);
    EXPECT_EQ(game["maxLevel"].AsInt(), 400);
    EXPECT_EQ(game["levelStartLoop"].AsInt(), 146);
    EXPECT_TRUE(game["isHaveLoopV8"].AsBool());
}

TEST_F(RemoteSwitchesTest, AValueThatDoesNotParseKeepsTheStoredRecord) {
    SetRemote(Json::Parse(R"({"FZR_Unlock_Element_By_RA": "{is_apply: "})"));
    StartUntilFirstLevel();
    Wait(1);
    // Nothing was stored from the broken value; the switch keeps its shipped default.
    EXPECT_TRUE(Do("get PlayerData")["value"]["rcUnlockElementByRA"].IsNull());
}

}  // namespace
