/*
 * Checks how the wheel earns and spends energy, how spins pay EXP and chests, how remote rows
 * change the configuration, and how the popup works out its angles and tick intervals. The fixture
 * shares one save record with the controller through the Pool, so a test writes a starting value
 * straight into the record, acts through the controller and reads the result from either. Where
 * the outcome depends on the slot, the slot is forced first, which keeps chance out of the
 * expected numbers. The tests at the end call the popup's own functions and need neither record
 * nor controller.
 */
#include <cmath>
#include <limits>

#include "collection/lucky_wheel/LuckyWheelController.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "core/framework/EventList.h"
#include "core/record/RecordFixture.h"
#include "core/state/ConfigFile.h"
#include "support/LogCapture.h"

namespace Kavri {
namespace {

using enum BonusDataReward;

/// A player at level 70 with the wheel on, in a cycle that started now, on the fallback wheel (the shipped one).
class Wheel : public RecordFixture {
protected:
    // The controller is already spawned when this body runs, so the record has to be in the Pool
    // before EnsureCycleFresh. Set any later, the cycle would be started on a record other than
    // the one the tests read.
    Wheel() {
        game.isHaveLuckyWheel = true;
        player.level = 70;
        Pool::Set(record);
        wheel.EnsureCycleFresh();
    }

    // Slots count from 0 here, while the rows of a remote configuration count them from 1.
    int Force(int slot) {
        wheel.CheatForceSlot(slot);
        return slot;
    }

    std::shared_ptr<LuckyWheelSaveData> record = std::make_shared<LuckyWheelSaveData>();
    LuckyWheelController& wheel = engine::Spawn<LuckyWheelController>(nullptr);
};

TEST_F(Wheel, ShippedWheelIsTheFallbackAndPassesItsChecks) {
    const LuckyWheelConfig& shipped = Authored<LuckyWheelConfig>(LuckyWheelConfig::kFile);
    EXPECT_NO_THROW(shipped.Validate());
    LuckyWheelConfig fallback;
    fallback.FillFallback();
    // Stops the test on a different slot count, since the loop indexes both lists by the
    // fallback's size.
    ASSERT_EQ(shipped.spinOptions.size(), fallback.spinOptions.size());
    for (size_t i = 0; i < fallback.spinOptions.size(); ++i) {
        EXPECT_EQ(shipped.spinOptions[i].id, fallback.spinOptions[i].id);
        EXPECT_EQ(shipped.spinOptions[i].rate, fallback.spinOptions[i].rate);
        EXPECT_EQ(shipped.spinOptions[i].expChest, fallback.spinOptions[i].expChest);
    }
    // With a sum of 100, each weight reads directly as a percentage.
    EXPECT_EQ(fallback.TotalRate(), 100);
}

TEST_F(Wheel, AWinEarnsEnergyOnlyAboveTheUnlockLevelOutsideTheDailyChallenge) {
    // At level 65 the icon already shows but a win earns nothing; level 66 is the first that
    // earns.
    player.level = 65;
    EXPECT_TRUE(wheel.IsHomeIconVisible());
    wheel.OnEventRaise(EventList::GamePlay::LEVEL_WIN, {});
    EXPECT_EQ(wheel.Energy(), 0);

    player.level = 66;
    wheel.OnEventRaise(EventList::GamePlay::LEVEL_WIN, {});
    EXPECT_EQ(wheel.Energy(), 1);

    game.gameMode = GameMode::DailyChallenge;
    wheel.OnEventRaise(EventList::GamePlay::LEVEL_WIN, {});
    EXPECT_EQ(wheel.Energy(), 1);

    game.gameMode = GameMode::Normal;
    // A completed event earns nothing either. The energy stays at the 1 earned above, so any extra
    // grant would show.
    record->isCompleted = true;
    wheel.OnEventRaise(EventList::GamePlay::LEVEL_WIN, {});
    EXPECT_EQ(wheel.Energy(), 1);

    player.level = 30;
    EXPECT_FALSE(wheel.IsHomeIconVisible());
}

TEST_F(Wheel, BetsAffordableAndTheStartBonusTopsUp) {
    record->energy = 7;
    // The answer is a bet that can be chosen, not the energy itself: 7 in hand gives 5.
    EXPECT_EQ(wheel.GetMaxAffordableBet(), 5);
    // The start bonus fills up to 1 and does not add 1, so 7 stays 7 here and the 0 further down
    // becomes 1.
    wheel.StartEvent();
    EXPECT_EQ(wheel.Energy(), 7);
    record->energy = 0;
    EXPECT_EQ(wheel.GetMaxAffordableBet(), 0);
    EXPECT_TRUE(wheel.IsOutOfSpins());
    EXPECT_FALSE(wheel.Spin(1).has_value());
    wheel.StartEvent();
    EXPECT_EQ(wheel.Energy(), 1);
    // Completion takes precedence over an empty balance: the player does not count as out of
    // spins, yet still cannot spin.
    record->isCompleted = true;
    record->energy = 0;
    EXPECT_FALSE(wheel.IsOutOfSpins());
    EXPECT_FALSE(wheel.CanSpin(1));
}

TEST_F(Wheel, TheFreeSpinSlotGivesTheBetBackAndAnEXPSlotPaysBetTimesItsEXP) {
    record->energy = 25;
    Force(6);
    const std::optional<LuckyWheelSpinResult> bonus = wheel.Spin(5);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->optionIndex, 6);
    // The bet of 5 is taken and given back, 25 - 5 + 5, but it still counts as spent in this
    // cycle.
    EXPECT_EQ(wheel.Energy(), 25);
    EXPECT_EQ(bonus->expGained, 0);
    EXPECT_EQ(record->energySpentThisCycle, 5);
    EXPECT_EQ(record->participationTimes, 1);

    Force(0);
    const std::optional<LuckyWheelSpinResult> exp = wheel.Spin(20);
    ASSERT_TRUE(exp);
    // Slot 0 is worth 6 EXP, so a bet of 20 gives 20 * 6 = 120 and leaves 25 - 20 = 5 energy. The
    // second spin does not raise participationTimes again.
    EXPECT_EQ(exp->expGained, 120);
    EXPECT_EQ(wheel.CurrentChestExp(), 120);
    EXPECT_EQ(wheel.Energy(), 5);
    EXPECT_EQ(record->participationTimes, 1);
}

TEST_F(Wheel, OneGainPaysEveryChestItReachesOnceAndTheBarStopsAtTheLast) {
    const int gold = player.hybridData.GetResourceCount(ResourceType::Gold);
    // The EXP is a running total that no chest resets. 195 passes only the first chest, 10 more
    // make 205 and pass the second, and the 5000 is cut off at the last chest's 400.
    const LuckyWheelSpinResult first = wheel.AddChestExpForCheat(195);
    ASSERT_EQ(first.completedChests.size(), 1u);
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + 100);

    const LuckyWheelSpinResult second = wheel.AddChestExpForCheat(10);
    ASSERT_EQ(second.completedChests.size(), 1u);
    EXPECT_EQ(second.completedChests[0].chestIndex, 1);
    EXPECT_EQ(wheel.CurrentChestExp(), 205);

    const LuckyWheelSpinResult rest = wheel.AddChestExpForCheat(5000);
    ASSERT_EQ(rest.completedChests.size(), 1u);
    EXPECT_TRUE(wheel.IsEventCompleted());
    EXPECT_EQ(wheel.CurrentChestExp(), 400);
    EXPECT_FLOAT_EQ(wheel.GetChestBarFill(), 1);
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + 1300);

    // Taking EXP off pays and takes back nothing.
    wheel.CheatAddChestExp(-300);
    // 400 - 300 leaves 100, which is past the first chest and short of the second, so the index
    // falls back to 1 and the event is open again.
    EXPECT_EQ(wheel.CurrentChestIndex(), 1);
    EXPECT_FALSE(wheel.IsEventCompleted());
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + 1300);
}

TEST_F(Wheel, RemoteRowsOutOfRangeOrUnknownAreSkipped) {
    LuckyWheelConfig config;
    config.FillFallback();
    // Chests count from 1 to 3 in these rows, so 0 and 4 are dropped, as are an amount of 0 and a
    // number in place of a name. Names match despite case, spaces and the plural. The rows that
    // remain replace a chest's rewards and do not add to them.
    config.ApplyRemoteRewards({{0, "Gold", 5},
                               {4, "Gold", 5},
                               {1, "Gold", 0},
                               {1, "3", 9},
                               {1, "unlimited lives", 30},
                               {1, " add tube ", 2},
                               {2, "Shovel", 1}});
    ASSERT_EQ(config.chests[0].rewards.size(), 2u);
    EXPECT_EQ(config.chests[0].rewards[0].rewardType, UnlimitedLive);
    EXPECT_EQ(config.chests[0].rewards[1].rewardType, AddTube);
    ASSERT_EQ(config.chests[1].rewards.size(), 1u);
    EXPECT_EQ(config.chests[1].rewards[0].rewardType, Shovel);
    // No valid row names the third chest, so it keeps its fallback rewards.
    EXPECT_EQ(config.chests[2].rewards.size(), 3u);

    // The negative weight becomes 0 and the row for a ninth slot is skipped. The two largest ints
    // would overflow a plain int sum.
    config.ApplyRemoteRates(
        {{1, -4}, {9, 50}, {2, std::numeric_limits<int>::max()}, {3, std::numeric_limits<int>::max()}});
    EXPECT_EQ(config.spinOptions[0].rate, 0);
    // The weights' sum is held within an int, however large the rows.
    EXPECT_EQ(config.TotalRate(), std::numeric_limits<int>::max());
    for (auto& slot : config.spinOptions) slot.rate = 0;
    EXPECT_EQ(config.TotalRate(), 0);
}

TEST_F(Wheel, ARemoteValueThatTheFileCouldNotHoldIsRefusedWithALogLineAndTheShippedOneKept) {
    LuckyWheelConfig& shipped = wheel.WheelConfig();
    // A snapshot of the whole configuration, so that a refused change that left even one field
    // altered would be noticed.
    const base::Json before = base::ToJson(shipped);
    const LogCapture log(base::LogLevel::Warning);
    // ApplyRemoteRewards itself accepts a Shovel, as the test above shows; it is the check of the
    // changed configuration that refuses it.
    const std::vector<LuckyWheelRemoteRewardData> shovel{{2, "Shovel", 1}};
    EXPECT_FALSE(ChangeChecked(shipped, "FZR_reward_spin",
                               [&](LuckyWheelConfig& changed) { changed.ApplyRemoteRewards(shovel); }));
    // Eight zero weights are each in range, but together they leave nothing to draw from, so the
    // set is refused as a whole.
    const std::vector<LuckyWheelRemoteRateData> none{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}};
    EXPECT_FALSE(
        ChangeChecked(shipped, "FZR_spin_rate", [&](LuckyWheelConfig& changed) { changed.ApplyRemoteRates(none); }));
    EXPECT_EQ(base::ToJson(shipped), before);
    EXPECT_TRUE(log.Contains("FZR_reward_spin is refused"));
    EXPECT_TRUE(log.Contains("chests.rewards.rewardType"));
    const std::vector<LuckyWheelRemoteRewardData> endless{{1, "Gold", INT32_MAX}};
    EXPECT_FALSE(ChangeChecked(shipped, "FZR_reward_spin",
                               [&](LuckyWheelConfig& changed) { changed.ApplyRemoteRewards(endless); }));
    EXPECT_TRUE(log.Contains("chests[0].rewards[0].amount: must be at most"));
    EXPECT_EQ(base::ToJson(shipped), before);

    EXPECT_TRUE(ChangeChecked(shipped, "FZR_spin_rate", [](LuckyWheelConfig& changed) {
        changed.ApplyRemoteRates({{1, 7}});
    }));
    EXPECT_EQ(shipped.spinOptions[0].rate, 7);
}

TEST_F(Wheel, AllWeightsZeroLandOnTheFirstSlot) {
    // Written straight into the live configuration, because ChangeChecked would refuse these
    // weights.
    for (LuckyWheelSpinOption& slot : wheel.WheelConfig().spinOptions) slot.rate = 0;
    // Three bets of 1 need exactly this much; with less, Spin would return no result to read the
    // index from.
    record->energy = 3;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wheel.Spin(1)->optionIndex, 0);
}

TEST_F(Wheel, DailyEnergyOncePerDayAndANewCycleWipesTheLastButNotTheStart) {
    wheel.StartEvent();
    // The start gives 1 and the day's first grant another; the second call on the same day adds
    // nothing, hence 2.
    wheel.TryGrantDailyFreeEnergy();
    wheel.TryGrantDailyFreeEnergy();
    EXPECT_EQ(wheel.Energy(), 2);
    EXPECT_TRUE(wheel.ShouldAutoShowOnNewDay());
    wheel.ConsumeAutoShowOnNewDay();
    EXPECT_FALSE(wheel.ShouldAutoShowOnNewDay());

    now = now.AddDays(1);
    wheel.TryGrantDailyFreeEnergy();
    EXPECT_EQ(wheel.Energy(), 3);
    wheel.AddChestExpForCheat(60);

    // Six days after the start the cycle is over. The 3 energy and the 60 EXP are gone, while the
    // started flag survives, so the start popup is not offered again.
    now = now.AddDays(5);
    EXPECT_TRUE(wheel.IsHomeIconVisible());
    EXPECT_EQ(wheel.Energy(), 1);
    EXPECT_EQ(wheel.CurrentChestIndex(), 0);
    EXPECT_EQ(wheel.CurrentChestExp(), 0);
    EXPECT_TRUE(wheel.IsStartedEvent());
    EXPECT_FALSE(wheel.ShouldAutoShowStartPopup());
}

TEST_F(Wheel, CountdownTexts) {
    // Sets the time left and reads it back as text: the two largest units, the second padded to
    // two digits. 307 minutes are 5 hours and 7 minutes, so "05h 07m".
    const auto textFor = [&](base::TimeSpan left) {
        wheel.CheatSetRemainingTime(left.TotalSeconds());
        return wheel.GetEventRemainingTimeText();
    };
    EXPECT_EQ(textFor(base::TimeSpan::FromHours(51)), "2d 03h");
    EXPECT_EQ(textFor(base::TimeSpan::FromMinutes(307)), "05h 07m");
    EXPECT_EQ(textFor(base::TimeSpan::FromSeconds(59 * 60 + 5)), "59m 05s");
}

TEST_F(Wheel, ForcedSlotAndEnergyFromThePanel) {
    record->energy = 30;
    // Taking off more than there is stops at 0 and never leaves a debt.
    wheel.CheatAddEnergy(-100);
    EXPECT_EQ(wheel.Energy(), 0);
    record->energy = 1;
    // The wheel has slots 0 to 7, so neither 8 nor -1 can be landed on, and the spin ends on the
    // valid 6.
    Force(8);
    Force(-1);
    Force(6);
    const std::optional<LuckyWheelSpinResult> result = wheel.Spin(1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->option.id, "Bonus");
}

TEST(WheelChest, APaidChestShowsWhatItPaidAndNoShovel) {
    const LuckyWheelChest chest{"Chest_01", 50, {{Gold, 100}, {UnlimitedLive, 30}, {Card, 2}, {Shovel, 3}, {Undo, 0}}};
    const std::vector<DataReward> shown = PopupLuckyWheel::ChestRewardsShown(chest);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].resourceType, ResourceType::Gold);
    EXPECT_EQ(shown[1].resourceType, ResourceType::UnlimitedLive);
    // Unlimited lives are multiplied by 60 for display, so 30 becomes 1800. The card, the Shovel
    // and the Undo of amount 0 are left out.
    EXPECT_EQ(shown[1].numberResource, 30 * 60);
    EXPECT_EQ(PopupLuckyWheel::BuildRewardList(&chest).size(), 3u);
    EXPECT_TRUE(PopupLuckyWheel::BuildRewardList(nullptr).empty());
}

TEST(WheelSpin, SlotKComesToRestAt45KDegrees) {
    // From 30 degrees, eight turns back and then on to slot 2.
    EXPECT_FLOAT_EQ(PopupLuckyWheel::SpinTarget(30, 8, 2, 8), -3150);
    for (int slot = 0; slot < 8; ++slot) {
        const float target = PopupLuckyWheel::SpinTarget(123, 8, slot, 1);
        // fmod keeps the sign of a negative target, so 360 is added and the remainder taken again.
        // For slot 1 the target is -315, which gives 45.
        EXPECT_NEAR(std::fmod(std::fmod(target, 360.0f) + 360.0f, 360.0f), 45.0f * slot, 1e-3f);
        // The wheel goes back at least the one full turn asked for, and less than one turn beyond
        // it.
        EXPECT_LE(target, 123 - 360);
        EXPECT_GT(target, 123 - 720);
    }
}

TEST(WheelSpin, PointerTicksQuickenHoldAndSlow) {
    PopupLuckyWheel popup;
    EXPECT_FLOAT_EQ(popup.ArrowInterval(0, 4.5f), 0.28f);
    EXPECT_FLOAT_EQ(popup.ArrowInterval(2, 4.5f), 0.05f);
    EXPECT_NEAR(popup.ArrowInterval(4.5f, 4.5f), 0.28f, 1e-5f);
    // With every portion at 0 the phases have no length to divide by; halfway through, the
    // interval is then the mean of the slow and fast ones, 0.165.
    popup.arrowAccelPortion = popup.arrowHoldPortion = popup.arrowDecelPortion = 0;
    EXPECT_NEAR(popup.ArrowInterval(2.25f, 4.5f), (0.28f + 0.05f) / 2, 1e-5f);
}

}  // namespace
}  // namespace Kavri
