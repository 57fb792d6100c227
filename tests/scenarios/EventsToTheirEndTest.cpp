// The timed events played by taps from their last step to their end: the ocean's last stage dug out and the race's
// last stage claimed. Each end pays once and leaves nothing further to claim.
#include "support/Scenario.h"

namespace {

class EventsToTheirEnd : public Scenario {
protected:
    /// Closes what the home chain opens by itself, until the home screen alone shows.
    void SettleHome() {
        WaitUntil([this] { return Scene() == "Main" && Shows("ScreenMain"); });
        for (int round = 0; round < 12; ++round) {
            Wait(1.5);
            const base::Json screen = Do("screen");
            const auto& shown = screen["screens"].AsArray();
            if (shown.size() <= 1) return;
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

}  // namespace
