/*
 * Tests the rules of the gift box and the star chest on the player's record, calling their
 * controllers and config directly instead of playing through screens. Both fixtures switch their
 * feature on and set a level that unlocks it, then the tests write points, stars or totals into
 * the record and check what a claim pays and what it leaves behind. The gift box tests first give
 * all rows the same reward, so the results do not depend on the authored table.
 */
#include "core/framework/EventList.h"
#include "core/record/RecordFixture.h"
#include "core/state/ConfigFile.h"
#include "home/gift_box/GiftBoxConfig.h"
#include "home/gift_box/GiftBoxController.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "home/star_chest/StarChestController.h"
#include "home/star_chest/StarChestRecord.h"

namespace Kavri {
namespace {

Reward Of(BonusDataReward type, int amount) {
    Reward reward;
    reward.typeReward = type;
    reward.rewardAmount = amount;
    return reward;
}

class GiftBox : public RecordFixture {
protected:
    GiftBox() {
        game.isHaveGiftBox = true;
        player.level = 10;
    }

    /// A box whose every row gives this.
    void Table(Reward reward) {
        // Both versions of the table are filled, so the reward is the same whichever of them
        // versionDataGiftBox selects and whatever the box's level.
        GiftBoxConfig& gifts = Authored<GiftBoxConfig>();
        for (RewardByStreak& row : gifts.listRewardByStreakV1) row.Rewards.listReward = {reward};
        for (RewardByStreak& row : gifts.listRewardByStreakV2) row.Rewards.listReward = {reward};
    }

    // Adds points until one is refused, which is how the record reports a full box. The check then
    // rules out a refusal for another reason, but a failed ASSERT leaves this helper, not the test
    // that called it.
    void Fill() {
        while (player.Part<GiftBoxRecord>().TryAddGiftBoxPoint()) {
        }
        ASSERT_TRUE(player.Part<GiftBoxRecord>().IsGiftBoxFull());
    }

    const GiftBoxConfig& Gifts() const { return Authored<GiftBoxConfig>(); }
    GiftBoxController& controller = engine::Spawn<GiftBoxController>(nullptr);
};

TEST_F(GiftBox, GoldShrinksOnceTheBoxesHaveGivenEnough) {
    Table(Of(BonusDataReward::Gold, 120));
    // The limit is compared with the gold given so far, not with the sum after this reward: at
    // 9990 the full 120 is still offered, though it would bring the total to 10110. From 10000 the
    // offer drops to 5 and the ad's factor rises, in variant 2 from 5 to 10.
    for (const auto& [variant, total, amount, factor] :
         {std::tuple{0, 9990, 120, 3}, {2, 9990, 120, 5}, {0, 10000, 5, 5}, {2, 10000, 5, 10}, {1, 10400, 5, 5}}) {
        game.versionDataGiftBox = variant;
        player.Part<GiftBoxRecord>().totalGoldFromGiftBox = total;
        const Reward offered = Gifts().GetComputedReward(4);
        EXPECT_EQ(offered.rewardAmount, amount) << "variant " << variant << ", total " << total;
        EXPECT_EQ(Gifts().GetRAMultiplier(offered), factor) << "variant " << variant << ", total " << total;
    }
    game.versionDataGiftBox = 2;
    // The factor follows the amount offered, so a smaller sum of gold is multiplied by more: 55 by
    // 6 where 120 had 5. A reward other than gold, here an undo, is doubled.
    EXPECT_EQ(Gifts().GetRAMultiplier(Of(BonusDataReward::Gold, 55)), 6);
    EXPECT_EQ(Gifts().GetRAMultiplier(Of(BonusDataReward::Undo, 1)), 2);
}

TEST_F(GiftBox, AHoarderOfTubesGetsGoldInstead) {
    Table(Of(BonusDataReward::AddTube, 1));
    EXPECT_EQ(Gifts().GetComputedReward(3).typeReward, BonusDataReward::AddTube);
    // Holding five tubes turns the offer into gold. The sum then depends on the box's level and
    // not on the amount in the table, so level 2 gives 50 and level 3 gives 25.
    player.hybridData.AddResource(ResourceType::AddTube, 5);
    for (const auto& [level, gold] : {std::pair{1, 25}, {2, 50}, {3, 25}, {7, 25}, {8, 50}}) {
        const Reward offered = Gifts().GetComputedReward(level);
        EXPECT_EQ(offered.typeReward, BonusDataReward::Gold) << level;
        EXPECT_EQ(offered.rewardAmount, gold) << level;
    }
    EXPECT_TRUE(player.Part<GiftBoxRecord>().isAddTubeBlocked);
}

TEST_F(GiftBox, AClaimPaysOnceAndOnlyFromAFullBox) {
    Table(Of(BonusDataReward::Gold, 40));
    const int gold = player.hybridData.GetResourceCount(ResourceType::Gold);
    EXPECT_FALSE(controller.PayClaim(1, false).has_value()) << "an empty box";

    Fill();
    const int level = player.Part<GiftBoxRecord>().giftBoxLevel;
    // The returned reward already has the factor in it, 40 times 3. The claim also sets the points
    // back to 0, and that is what makes the later claims find nothing to pay.
    EXPECT_EQ(controller.PayClaim(3, true).value().rewardAmount, 120);
    // The buttons come back after the ad: the other claim, or the same one again, finds the box empty.
    EXPECT_FALSE(controller.PayClaim(1, false).has_value());
    EXPECT_FALSE(controller.PayClaim(3, true).has_value());
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + 120);
    EXPECT_EQ(player.Part<GiftBoxRecord>().totalGoldFromGiftBox, 120);
    EXPECT_EQ(player.Part<GiftBoxRecord>().giftBoxLevel, level + 1);
    EXPECT_EQ(player.Part<GiftBoxRecord>().giftBoxPoints, 0);
}

TEST_F(GiftBox, AFullBoxShakesUntilItIsClaimed) {
    Table(Of(BonusDataReward::Undo, 2));
    Fill();
    controller.OnGiftBoxFull();
    EXPECT_TRUE(controller.IsShaking());
    controller.OnEventRaise(EventList::GamePlay::GO_MAIN, {});
    EXPECT_FALSE(controller.IsShaking());

    // Going to the main screen stopped the shaking but claimed nothing, so the box is still full
    // and can be paid here. This time it is the claim that ends the shaking.
    controller.StartShakeLoop(true);
    EXPECT_TRUE(controller.PayClaim(1, false).has_value());
    EXPECT_FALSE(controller.IsShaking());
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Undo), 2);
}

class StarChests : public RecordFixture {
protected:
    StarChests() {
        game.isHaveStarChest = true;
        player.level = 50;
        // Started by hand after the switch and the level are set, since the controller is spawned
        // before this constructor's body runs.
        chests.BehaviourStart();
    }

    StarChest::StarChestController& chests = engine::Spawn<StarChest::StarChestController>(nullptr);
};

TEST_F(StarChests, AClaimOpensEveryFullChestAndKeepsTheRest) {
    const StarChestConfig& config = chests.config();
    const int first = config.CurrentChest(0).exp;
    const int second = config.CurrentChest(1).exp;
    // Enough for the first two chests with 5 stars over. One claim opens both, moves the index to
    // 2 and adds up their gold into a single entry.
    player.Part<StarChestRecord>().star = first + second + 5;
    const StarChest::ChestRewards rewards = chests.ClaimChest();
    EXPECT_EQ(player.Part<StarChestRecord>().star, 5);
    EXPECT_EQ(player.Part<StarChestRecord>().chestIndex, 2);
    EXPECT_EQ(chests.curChest().exp, config.CurrentChest(2).exp);
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards.front().first, ResourceType::Gold);
    EXPECT_EQ(rewards.front().second,
              config.CurrentChest(0).rewards.front().count + config.CurrentChest(1).rewards.front().count);

    EXPECT_TRUE(chests.ClaimChest().empty());
    EXPECT_EQ(player.Part<StarChestRecord>().star, 5);
}

TEST_F(StarChests, TheListLoopsAndStarsCanRunBelowNothing) {
    const int count = static_cast<int>(chests.config().chests.size());
    player.Part<StarChestRecord>().chestIndex = count;
    // The index was written straight into the record, so the controller has to be told to look up
    // its chest again. An index equal to the number of chests wraps to the first one.
    chests.UpdateCurrentChest();
    EXPECT_EQ(chests.curChest().exp, chests.config().CurrentChest(0).exp);

    player.Part<StarChestRecord>().star = 0;
    EXPECT_TRUE(chests.ReturnStar(1));
    // Returning a star is not stopped at 0, so the count goes into debt and later stars have to
    // make up for it.
    EXPECT_EQ(player.Part<StarChestRecord>().star, -1);
    EXPECT_FALSE(chests.HasAvailableChestToClaim());
}

TEST_F(StarChests, NothingMovesWhileTheChestIsLocked) {
    // Each case fails one condition alone: the feature off at a high level, then on at level 1.
    // Either is enough to refuse stars both ways and leave the 1000 untouched.
    for (const auto& [isOn, level] : {std::pair{false, 50}, {true, 1}}) {
        game.isHaveStarChest = isOn;
        player.level = level;
        player.Part<StarChestRecord>().star = 1000;
        EXPECT_FALSE(chests.IsAvailable());
        EXPECT_FALSE(chests.EarnStar(1));
        EXPECT_FALSE(chests.ReturnStar(1));
        EXPECT_FALSE(chests.HasAvailableChestToClaim());
        EXPECT_EQ(player.Part<StarChestRecord>().star, 1000);
    }
}

}  // namespace
}  // namespace Kavri
