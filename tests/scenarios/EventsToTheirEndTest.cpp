// The timed events played by taps from their last step to their end: the ocean's last stage dug out, the race's
// last stage claimed, and the portal's chain claimed round to its first node and its window run out. Each end pays
// once and leaves nothing further to claim.
#include <map>

#include "core/framework/Controllers.h"
#include "home/endless_portal/EndlessPortalController.h"
#include "support/Scenario.h"

namespace {

class EventsToTheirEnd : public Scenario {
protected:
    /// Closes what the home chain opens by itself, until the home screen alone shows twice running: a step may open
    /// its popup a moment after the last one closed.
    void SettleHome() {
        WaitUntil([this] { return Scene() == "Main" && Shows("ScreenMain"); });
        int quiet = 0;
        for (int round = 0; round < 12; ++round) {
            Wait(1.5);
            const base::Json screen = Do("screen");
            const auto& shown = screen["screens"].AsArray();
            if (shown.size() <= 1 && ++quiet == 2) return;
            if (shown.size() <= 1) continue;
            quiet = 0;
            const std::string top = shown.back().AsString();
            for (const base::Json& button : screen["buttons"].AsArray()) {
                const std::string& path = button["path"].AsString();
                if (path.find("/" + top + "/") != std::string::npos && path.ends_with("/Close")) {
                    Tap(path);
                    break;
                }
            }
        }
    }

    base::Json Ocean() { return Do("get SUMMER_OCEAN_SAVE_DATA")["value"]; }

    const Kavri::EndlessPortalConfig& Portal() {
        return Kavri::Controllers::Get<Kavri::EndlessPortal::EndlessPortalController>()->config();
    }
    /// What the portal pays, absent kinds counted as none.
    std::map<std::string, int> Stocks() {
        const base::Json wallet = Player()["hybridData"]["DictResource"];
        std::map<std::string, int> stocks;
        for (const char* kind : {"Gold", "Undo", "Shuffle", "AddTube", "Key"}) {
            stocks[kind] = wallet[kind].IsNull() ? 0 : static_cast<int>(wallet[kind].AsInt());
        }
        return stocks;
    }
    /// Collects the reveal that a claim opened, and waits for the chain to have moved on.
    void CollectReveal() {
        WaitUntil([this] { return Shows("PopupRewardItem"); });
        TapWhenReady("PopupRewardItem/Continue");
        WaitUntil([this] { return !Shows("PopupRewardItem"); });
        Wait(1.5);
    }
    /// The windows' summaries sent since the last look.
    std::vector<base::Json> Summaries() {
        std::vector<base::Json> summaries;
        for (const base::Json& event : Do("events")["analytics"].AsArray()) {
            if (event["name"] == "LEVEL" && event["params"].Find("total_claimed")) summaries.push_back(event["params"]);
        }
        return summaries;
    }
};

TEST_F(EventsToTheirEnd, TheOceansLastStageDugOutFinishesTheEventAndPaysOnce) {
    StartOnLevel(40, R"({"isBoughtStarterPack": true})");
    Do(R"(set SUMMER_OCEAN_SAVE_DATA {"hasJoinedEvent": true, "tutorialShownStep": 6, "shovelCount": 300, )"
       R"("currentStageIndex": 9})");
    SettleHome();
    TapWhenReady("ButtonSummerOcean/SummerOcean");
    Wait(1.5);
    const base::Json wallet = Player()["hybridData"]["DictResource"];
    // Every cell in turn, as far as the stage lasts.
    for (int cell = 0; cell < 64 && Ocean()["currentStageIndex"].AsInt() == 9; ++cell) {
        if (!CanTap(fmt::format("Cell_{}/Sand", cell))) continue;
        Tap(fmt::format("Cell_{}/Sand", cell));
        Wait(0.4);
    }
    ASSERT_EQ(Ocean()["currentStageIndex"].AsInt(), 10) << "the last stage is done";
    EXPECT_NE(Player()["hybridData"]["DictResource"], wallet) << "and paid";
    Wait(6);
    const base::Json paid = Player()["hybridData"]["DictResource"];
    const int shovels = Ocean()["shovelCount"].AsInt();

    // Nothing is left to dig, now or after a new start.
    Restart();
    SettleHome();
    TapWhenReady("ButtonSummerOcean/SummerOcean");
    Wait(1.5);
    for (int cell = 0; cell < 64; ++cell) {
        if (CanTap(fmt::format("Cell_{}/Sand", cell))) Tap(fmt::format("Cell_{}/Sand", cell));
    }
    Wait(2);
    EXPECT_EQ(Ocean()["currentStageIndex"].AsInt(), 10);
    EXPECT_EQ(Ocean()["shovelCount"].AsInt(), shovels) << "no shovel goes after the end";
    EXPECT_EQ(Player()["hybridData"]["DictResource"], paid);
}

TEST_F(EventsToTheirEnd, TheRacesLastStageClaimedEndsItsRaceAndPaysOnce) {
    StartOnLevel(40, R"({"isBoughtStarterPack": true, "mountainRaceEventActive": true,
                          "isCompletedMountainRaceTut": true, "isCompletedShowMountainRaceInfo": true,
                          "mountainRaceCurrentStageIndex": 4, "mountainRaceHasPendingWinReward": true,
                          "mountainRacePendingWinStageIndex": 4, "tickMountainRaceStart": 639338832000000000})");
    SettleHome();
    const int gold = Gold();
    TapWhenReady("MountainRaceHomeIcon/MountainRace");
    // Its buttons take taps once it has popped in.
    Wait(1);
    TapWhenReady("PopupMountainRace/Claim");
    Wait(1);
    TapWhenReady("PopupRewardItem/Continue");
    Wait(2);
    EXPECT_TRUE(Player()["mountainRaceAllStagesComplete"].AsBool());
    EXPECT_FALSE(Player()["mountainRaceHasPendingWinReward"].AsBool());
    const int paid = Gold();
    EXPECT_GT(paid, gold);

    Restart();
    SettleHome();
    EXPECT_TRUE(Player()["mountainRaceAllStagesComplete"].AsBool());
    if (CanTap("MountainRaceHomeIcon/MountainRace")) {
        Tap("MountainRaceHomeIcon/MountainRace");
        Wait(1.5);
        EXPECT_FALSE(CanTap("PopupMountainRace/Claim")) << "nothing is left to claim";
    }
    EXPECT_EQ(Gold(), paid);
}

TEST_F(EventsToTheirEnd, ThePortalsChainClaimedByTapsPaysEachNodeOnceComesRoundAndEndsOnTheClock) {
    StartOnLevel(40, R"({"isBoughtStarterPack": true})");
    SettleHome();
    TapWhenReady("EndlessPortalHomeIcon/EndlessPortal");
    Wait(1.5);
    Do("ads reward");

    // Every node once round the chain, free and ad nodes both, each by a tap on the lit node wherever it is tapped.
    const std::vector<Kavri::EndlessPortal::RewardBundle>& nodes = Portal().nodes;
    for (size_t node = 0; node < nodes.size(); ++node) {
        ASSERT_EQ(Player()["currentEndlessPortalNodeIndex"].AsInt(), static_cast<int>(node));
        std::map<std::string, int> expected = Stocks();
        for (const Kavri::EndlessPortal::Reward& reward : nodes[node].rewards) {
            expected[std::string(base::EnumName(reward.type))] += reward.count;
        }
        TapWhenReady("PopupEndlessPortal/Node0/Claim");
        CollectReveal();
        EXPECT_EQ(Stocks(), expected) << "node " << node;
    }
    const base::Json record = Player();
    EXPECT_EQ(record["currentEndlessPortalNodeIndex"].AsInt(), 0) << "the chain comes round to its first node";
    EXPECT_EQ(record["freeNodeClaimed"].AsInt() + record["sraNodeClaimed"].AsInt(), static_cast<int>(nodes.size()));
    EXPECT_TRUE(Shows("PopupEndlessPortal"));

    // A node several rewards names them in its bubble; a node still locked asks for the lit one, for a moment.
    TapWhenReady("Node3/PopupEndlessPortal_Node_Multi/Details");
    Wait(0.5);
    EXPECT_TRUE(ShowsText("Add Tube"));
    Tap("PopupEndlessPortal/Node1/Claim");
    Wait(0.5);
    EXPECT_TRUE(ShowsText("Claim the glowing node first!"));
    Wait(3);
    EXPECT_FALSE(ShowsText("Claim the glowing node first!"));
    Summaries();

    // The window ends on the clock with the popup open and a free node lit: that node is paid as the popup goes.
    ASSERT_EQ(nodes[0].type, Kavri::EndlessPortal::RewardBundleType::Free);
    const std::string window = Player()["endlessPortalEventId"].AsString();
    const int gold = Gold();
    Do(fmt::format("clock +{}", Portal().eventDuration * 24 * 3600));
    CollectReveal();
    WaitUntil([this] { return !Shows("PopupEndlessPortal"); });
    EXPECT_EQ(Gold(), gold + nodes[0].rewards[0].count);
    const std::vector<base::Json> summaries = Summaries();
    ASSERT_EQ(summaries.size(), 1U);
    EXPECT_EQ(summaries[0]["total_claimed"].AsInt(), static_cast<int>(nodes.size()) + 1) << "with the node paid last";
    EXPECT_NE(Player()["endlessPortalEventId"].AsString(), window);
    EXPECT_EQ(Player()["currentEndlessPortalNodeIndex"].AsInt(), 0);

    // With an ad node lit, the end pays nothing and the popup just goes. The days gone by may have opened others.
    SettleHome();
    TapWhenReady("EndlessPortalHomeIcon/EndlessPortal");
    Wait(1.5);
    TapWhenReady("PopupEndlessPortal/Node0/Claim");
    CollectReveal();
    ASSERT_EQ(nodes[1].type, Kavri::EndlessPortal::RewardBundleType::SRA);
    const std::map<std::string, int> before = Stocks();
    Do(fmt::format("clock +{}", Portal().eventDuration * 24 * 3600));
    WaitUntil([this] { return !Shows("PopupEndlessPortal"); });
    Wait(1.5);
    EXPECT_FALSE(Shows("PopupRewardItem"));
    EXPECT_EQ(Stocks(), before);
    EXPECT_EQ(Player()["currentEndlessPortalNodeIndex"].AsInt(), 0);

    // The new window outlasts a restart, from its first node.
    const std::string third = Player()["endlessPortalEventId"].AsString();
    Restart();
    Wait(2);
    EXPECT_EQ(Player()["endlessPortalEventId"].AsString(), third);
    EXPECT_EQ(Player()["currentEndlessPortalNodeIndex"].AsInt(), 0);
}

}  // namespace
