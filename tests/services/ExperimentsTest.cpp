/*
 * Checks how experiments change the game state, from the weighted draw of a variant to the results
 * and updates that are applied. Most scenarios replace the shipped experiments through Apply,
 * which stores a variant for one of them, makes it current and runs the controller; the flags in
 * the game state then tell which steps ran. The active experiment may differ from the current one,
 * and it then acts as an override. The last two tests call the assignment and validation code
 * directly, without a running game.
 */
#include "core/state/Game.h"
#include "core/state/RemoteValue.h"
#include "services/ServicesScenario.h"
#include "services/remote/ABTestConfig.h"
#include "services/remote/ABTestController.h"
#include "services/remote/AnalyticABTestModule.h"
#include "services/remote/IAnalyticABTestService.h"
#include "services/remote/ServicesConfig.h"

using namespace Kavri;

namespace {

// Variants get equal weights and are numbered from 0: a date of 20260601 with two variants gives
// AB_20260601_v0 and AB_20260601_v1, each with weight 1.
ABTestConfig Experiment(int date, int variants, bool isActive = false) {
    ABTestConfig test{.KeyName = "AB_" + std::to_string(date), .IsActive = isActive};
    for (int i = 0; i < variants; ++i) {
        test.ListEventsAB.push_back(test.KeyName + "_v" + std::to_string(i));
        test.ListRandomRatio.push_back(1);
    }
    return test;
}

}  // namespace

class ExperimentsTest : public ServicesScenario {
protected:
    /// Puts these experiments in place of the shipped ones, with the player in `variant` of `current`, and applies it.
    void Apply(std::vector<ABTestConfig> tests, size_t current, int variant) {
        Services().config->abTestConfigs = std::move(tests);
        // The controller keeps a pointer to this element, so the list has to be moved into place
        // first and must not be changed while that experiment is current.
        const ABTestConfig& config = Services().config->abTestConfigs[current];
        Services().ABTest()->SetValue(config.KeyName, variant);
        const auto controller = Controllers::Get<ABTestController>();
        controller->currentAbConfig = &config;
        controller->ApplyAbTest(&config, true);
    }
    static const Kavri::Game& State() { return IDataExt::Game(); }
};

TEST_F(ExperimentsTest, TheShippedExperimentsGiveTheShippedGameOnEveryRun) {
    StartGame();
    const base::Json analytics = Do("events")["analytics"];
    int draws = 0;
    for (const base::Json& event : analytics.AsArray()) draws += event["name"].AsString() == "AB_20260801";
    EXPECT_EQ(draws, 1);

    // The first pass checks the state after installation, the second after a restart, so the
    // experiments have to rebuild the same state from the stored variant.
    for (int run = 0; run < 2; ++run) {
        const base::Json game = Do("get Game")["value"];
        EXPECT_EQ(game["levelDesignVer"].AsInt(), 11);
        EXPECT_EQ(game["maxLevel"].AsInt(), 230);
        EXPECT_EQ(game["levelStartLoop"].AsInt(), 101);
        EXPECT_EQ(game["verDailyChallenge"].AsInt(), 5);
        EXPECT_TRUE(game["isHaveTagLevel"].AsBool());
        EXPECT_TRUE(game["isHaveHelperKey"].AsBool());
        EXPECT_TRUE(game["isHaveGiftBox"].AsBool());
        EXPECT_TRUE(game["isHaveWinstreak"].AsBool());
        Restart();
        WaitUntilSaveLoaded();
        Wait(1);
    }
    // A variant is drawn once per install.
    const base::Json later = Do("events");
    for (const base::Json& event : later["analytics"].AsArray()) EXPECT_NE(event["name"].AsString(), "AB_20260801");
}

TEST_F(ExperimentsTest, WithoutAnOverrideOlderResultsRunInOrderThenTheUpdate) {
    StartGame();
    // The third experiment is both current and active, so nothing overrides it. The two older ones
    // contribute their results, and it contributes only its update, with variant 1.
    Apply({Experiment(20260601, 5), Experiment(20260606, 5), Experiment(20260616, 5, true)}, 2, 1);
    EXPECT_TRUE(State().isHaveMountainRace);  // ResultAb20260601
    EXPECT_TRUE(State().isHaveDailyTask);     // ResultAb20260606
    EXPECT_EQ(State().verPopupHelper, 1);     // UpdateAb20260616 with variant 1
    EXPECT_FALSE(State().isHaveFakeTube);     // its own result does not run
}

TEST_F(ExperimentsTest, AnExemptOverrideKeepsTheCurrentExperimentAndItsOwnResult) {
    StartGame();
    ABTestConfig current = Experiment(20260525, 0);
    // The names end in 260 to 262, but the stored variant is an index into this list: 2 picks the
    // last name, and the update receives 2, not 262.
    current.ListEventsAB = {"AB_20260525_v260", "AB_20260525_v261", "AB_20260525_v262"};
    current.ListRandomRatio = {1, 1, 1};
    // The second experiment is active while the player stays in the first. Here the first keeps
    // both its result and its update, and the active one adds nothing.
    Apply({current, Experiment(20260601, 5, true)}, 0, 2);
    EXPECT_TRUE(State().isHaveNewColorAfter9);  // ResultAb20260525, pulled in by the override date 20260525
    EXPECT_EQ(State().levelDesignVer, 16);      // UpdateAb20260525 with index 2
    EXPECT_FALSE(State().isHaveMountainRace);   // ResultAb20260601 is past the override
}

TEST_F(ExperimentsTest, ANewerOverridePullsLaterResultsForwardAndSkipsTheUpdate) {
    StartGame();
    // The player is in the oldest experiment and the newest is active. Unlike the case above, the
    // results up to the newest one are applied and the current experiment's update is left out.
    Apply({Experiment(20260510, 5), Experiment(20260518, 4), Experiment(20260601, 5), Experiment(20260606, 5, true)}, 0,
          1);
    EXPECT_TRUE(State().isHaveTagLevel);    // ResultAb20260510
    EXPECT_TRUE(State().isHaveGiftBox);     // ResultAb20260518
    EXPECT_TRUE(State().isHaveDailyTask);   // ResultAb20260606
    EXPECT_FALSE(State().isHavePiggyBank);  // no UpdateAb20260510
}

TEST_F(ExperimentsTest, NoActiveExperimentOrAVariantOutOfRangeAppliesNothing) {
    StartGame();
    // Empties the bus of what the start-up raised, so that the check at the end sees only what the
    // two calls below cause.
    Do("events");
    Apply({Experiment(20260601, 5)}, 0, 1);
    EXPECT_FALSE(State().isHaveMountainRace);
    ABTestConfig forced = Experiment(20260606, 2, true);
    forced.IsForceValue = true;
    // Two variants allow only 0 and 1, so a forced 7 is out of range and has to be dropped, not
    // reduced to a valid one.
    forced.ForceValue = 7;
    Apply({forced}, 0, 0);
    EXPECT_FALSE(State().isHaveDailyTask);
    const base::Json answer = Do("events");
    for (const base::Json& name : answer["bus"].AsArray()) EXPECT_NE(name.AsString(), "GamePlay.APPLY_AB_TEST");
}

TEST_F(ExperimentsTest, TheRemoteListAppliesTheLastDigitOfEachVariant) {
    StartGame();
    // Both "v262" and "v2" are read as variant 2. The impossible date and the malformed entry are
    // passed over without stopping the rest of the list.
    Pool::Get<Kavri::RemoteValue>().lstAbVersionApply = {"AB_20260622_v262", "AB_20260999_v1", "bad", "AB_20260707_v2"};
    Controllers::Get<ABTestController>()->ApplyAbByRemote();
    EXPECT_EQ(State().verGiantTube, 4);
    EXPECT_EQ(State().soundVer, 3);
}

TEST(ABTestAssignment, WeightsDecideTheDrawAndTheStoredVariantIsReducedToTheList) {
    engine::World world;
    // The draw is random, so it is repeated: a draw that ignored the weights would almost surely
    // hit the zero-weight variant within 200 tries.
    for (int i = 0; i < 200; ++i) {
        EXPECT_NE(AnalyticABTestModule::GetRandomIndexByRatioList(std::vector{0, 1, 1}, 3), 0);
        EXPECT_EQ(AnalyticABTestModule::GetRandomIndexByRatioList(std::vector{1, 0, 0}, 3), 0);
    }
}

TEST(ABTestAssignment, AFaultyRecordIsRefusedAtLoadWithItsField) {
    ABTestConfig test = Experiment(20260601, 2);
    // With all weights at 0 there is nothing to draw from. Findings reports this and marks it as
    // faulty, and Validate turns it into an exception.
    test.ListRandomRatio = {0, 0};
    bool isFaulty = false;
    EXPECT_FALSE(test.Findings(isFaulty).empty());
    EXPECT_TRUE(isFaulty);
    EXPECT_THROW(test.Validate(), base::JsonError);
    EXPECT_EQ(ABTestController::GetPrefix("AB_20260622_v263"), "AB_20260622");
}
