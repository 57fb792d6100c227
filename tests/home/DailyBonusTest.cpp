// The daily bonus: what its cards show, and the day's gift as a player claims it, plainly and doubled by an ad, once a
// day across midnight.
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/daily_bonus/DailyBonusRules.h"
#include "home/daily_bonus/DailyRewardConfig.h"
#include "support/Scenario.h"

namespace {

using namespace Kavri;

Reward Of(BonusDataReward type, int amount) {
    return {.rewardAmount = amount, .typeReward = type};
}

class DailyBonusDraws : public Scenario {
protected:
    void SetUp() override { Start(); }
};

// Builds the pool of possible gifts from one row, then lays out nine cards around a gift already
// drawn. The drawn one must stand at the index the player chose, here 4, whatever fills the rest.
TEST_F(DailyBonusDraws, TheChosenCardHoldsTheDrawAndTheOthersAreDistinctThenTopUpWithTheDefault) {
    DailyRewardConfig config;
    config.lstSprReward = {"icons/coin",    "icons/heart_unlimited", "icons/undo",
                           "icons/shuffle", "icons/add_tube",        "icons/add_order"};
    RewardByStreak row;
    // A background arrives as gold of its amount, and stays apart from gold of the same amount.
    row.Rewards.listReward = {Of(BonusDataReward::Gold, 50), Of(BonusDataReward::Undo, 2), Of(BonusDataReward::BG, 50),
                              Of(BonusDataReward::Gold, 50)};
    const std::vector<RewardByStreak> rows{row};
    const std::vector<RewardData> possible = DailyBonusRules::GetAllPossibleRewards(rows, config);
    // Four rewards give three: the second gold of 50 is a duplicate and is dropped. The background
    // of 50 is kept, although it too comes out as gold of 50, so duplicates are told by the
    // authored kind and not by the resulting type.
    ASSERT_EQ(possible.size(), 3u);
    EXPECT_EQ(possible[2].Type, ResourceType::Gold);
    EXPECT_EQ(possible[1].Icon, "icons/undo");

    const RewardData drawn{.Type = ResourceType::Undo, .Amount = 2, .Icon = "icons/undo"};
    const std::vector<RewardData> cards = DailyBonusRules::GenerateDailyRewards(drawn, possible, 9, 4);
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_EQ(cards[4].Type, ResourceType::Undo);
    // Counts only gold of 100, the default gift, so the two golds of 50 in the pool are not
    // mistaken for it. Of nine cards one is the drawn undo and two are the other gifts, which
    // leaves 9 - 1 - 2 = 6.
    const int defaults = static_cast<int>(std::ranges::count_if(
        cards, [](const RewardData& card) { return card.Type == ResourceType::Gold && card.Amount == 100; }));
    EXPECT_EQ(defaults, 6) << "two other rewards, and the default for the rest";

    EXPECT_EQ(DailyBonusRules::GenerateRandomRewardByProbability({}, config).Amount, 100) << "no rows: the default";
    EXPECT_EQ(DailyBonusRules::GenerateRandomRewardByProbability(rows, config, 1).Type, ResourceType::Gold);
}

// Addresses are compared, not contents: RowsFor must hand back the config's own table. The first
// argument wins over the claim count, as the first two lines show with the same count of 0.
TEST_F(DailyBonusDraws, TheTablesFollowTheNextLevelAndTheFirstClaim) {
    const DailyRewardConfig& shipped = Authored<DailyRewardConfig>();
    EXPECT_EQ(&shipped.RowsFor(true, 0), &shipped.listRewardHardOrNoLife);
    EXPECT_EQ(&shipped.RowsFor(false, 0), &shipped.listRewardDay1);
    EXPECT_EQ(&shipped.RowsFor(false, 3), &shipped.listRewardOther);
    // Each shipped table must fill the nine cards by itself. With fewer distinct gifts, the
    // default would show on several cards at once.
    for (const auto* table : {&shipped.listRewardDay1, &shipped.listRewardHardOrNoLife, &shipped.listRewardOther})
        EXPECT_GE(DailyBonusRules::GetAllPossibleRewards(*table, shipped).size(), 9u) << "one distinct gift a card";
}

TEST_F(DailyBonusDraws, TheAuthoringImportTurnsSheetRowsIntoTheTableItNames) {
    DailyRewardConfig config;
    config.listRewardDay1 = {RewardByStreak{.Probability = 9}};
    // The first row leaves most columns at 0 and the second sets only one, so the import must skip
    // the empty columns instead of adding rewards of amount 0.
    config.rawDataRewardStreak = {{.Gold = 50, .UNDO = 2, .BG = 30, .Probability = 5}, {.UnlimitedLives = 900}};
    // Index 2 names listRewardOther. The row put into listRewardDay1 above is there to show that
    // the import leaves the other tables alone.
    config.indexDataRewardTranfer = 2;
    config.TranferData();
    ASSERT_EQ(config.listRewardOther.size(), 2u);
    const std::vector<Reward>& first = config.listRewardOther[0].Rewards.listReward;
    ASSERT_EQ(first.size(), 3u) << "only the columns above 0";
    EXPECT_EQ(first[0].typeReward, BonusDataReward::Gold);
    EXPECT_EQ(first[1].typeReward, BonusDataReward::Undo);
    EXPECT_EQ(first[2].typeReward, BonusDataReward::BG);
    EXPECT_EQ(config.listRewardOther[0].Probability, 5);
    EXPECT_EQ(config.listRewardOther[1].Rewards.listReward.at(0).rewardAmount, 900) << "seconds, as they stand";
    EXPECT_EQ(config.listRewardDay1.size(), 1u);

    std::vector<std::string> errors;
    // The listener writes into errors by reference, so errors is declared first and is destroyed
    // last.
    const base::LogListener listener([&errors](base::LogLevel level, std::string_view line) {
        if (level >= base::LogLevel::Error) errors.emplace_back(line);
    });
    // Index 3 names no table: the import logs one error and changes nothing, so both sizes stay as
    // the first import left them.
    config.indexDataRewardTranfer = 3;
    config.TranferData();
    EXPECT_EQ(errors, std::vector<std::string>{"Edit index data reward need tranfer"});
    EXPECT_EQ(config.listRewardOther.size(), 2u);
    EXPECT_EQ(config.listRewardDay1.size(), 1u);
}

class DailyBonusScenario : public Scenario {
protected:
    /// A player at the bonus's level, with no offer to close first, comes home on a day the bonus is due.
    void ComeHomeDue() {
        Start();
        Wait(1);
        Do(R"(set PlayerData {"level": 45, "isBoughtStarterPack": true, "hasSetProfileName": true})");
        Do("raise GamePlay.GO_HOME");
    }

    // Asked for anew at each use, so no test holds a reference to the record across a restart.
    static DailyBonusRecord& Bonus() { return PlayerPart<DailyBonusRecord>(); }

    // Adds up the counts of all kinds, because the gift is drawn at random and a test can't know
    // which kind will grow. The sum means nothing by itself; only the difference between two calls
    // does. A kind that the wallet doesn't hold yet counts as 0.
    int WalletTotal() {
        int total = 0;
        const base::Json wallet = Player()["hybridData"]["DictResource"];
        for (const char* kind : {"Gold", "Undo", "Shuffle", "AddTube", "AddOrder", "UnlimitedLive"}) {
            if (const base::Json* count = wallet.Find(kind)) total += static_cast<int>(count->AsInt());
        }
        return total;
    }
};

TEST_F(DailyBonusScenario, TheDaysGiftOpensAtHomeIsClaimedAndDoubledByAnAdThenWaitsForTheNextDay) {
    ComeHomeDue();
    WaitUntil([this] { return Shows("PopupDailyReward"); });
    // Taken before a card is tapped, since the gift is in the wallet by the time the reveal shows.
    const int before = WalletTotal();
    Wait(0.5);
    TapWhenReady("PopupDailyReward/Gift5/Tap");
    WaitUntil([this] { return Shows("PopupRewardItem_SRAx2"); });
    EXPECT_TRUE(Bonus().rewardClaimed) << "granted before its reveal";
    EXPECT_EQ(Bonus().countClaimDailyReward, 1);
    const int once = WalletTotal() - before;
    EXPECT_GT(once, 0);

    // Sets how the next ad ends, so it has to come before the tap that asks for the ad.
    Do("ads reward");
    TapWhenReady("PopupRewardItem_SRAx2/ClaimX2");
    WaitUntil([this] { return !Shows("PopupDailyReward"); });
    EXPECT_EQ(Bonus().countClaimDailyReward, 2) << "the double is a second claim of the same";
    // If the card gave 50 gold, once is 50 and the wallet must now be 100 above its start: the ad
    // adds the same gift again, not a new draw.
    EXPECT_EQ(WalletTotal() - before, 2 * once);

    // Claimed today: a restart neither opens it nor grants it again; its icon opens the countdown.
    KillAndRestart();
    WaitUntilSaveLoaded();
    // Nothing can be awaited when a popup is expected to stay away, so this gives it time to open
    // wrongly.
    Wait(3);
    EXPECT_FALSE(Shows("PopupDailyReward"));
    EXPECT_EQ(Bonus().countClaimDailyReward, 2);

    // Past midnight it is due again.
    Restart(base::TimeSpan::FromDays(1));
    WaitUntilSaveLoaded();
    WaitUntil([this] { return Shows("PopupDailyReward"); });
    EXPECT_FALSE(Bonus().rewardClaimed);
}

TEST_F(DailyBonusScenario, AClaimedBonusOpenedBeforeMidnightClosesThereAndGrantsNothing) {
    ComeHomeDue();
    WaitUntil([this] { return Shows("PopupDailyReward"); });
    Wait(0.5);
    TapWhenReady("PopupDailyReward/Close");
    WaitUntil([this] { return !Shows("PopupDailyReward"); });
    EXPECT_FALSE(Bonus().rewardClaimed) << "closed before a card was chosen, the day stays due";
    // The chain goes on past the bonus.
    Wait(1);
    // The ladder may or may not have opened after the bonus, so it is closed only if it is there.
    if (CanTap("PopupStreakLadder/Close")) Tap("PopupStreakLadder/Close");
    Wait(1);
    // Claims on the record itself, without a card. The day then counts as claimed, and the icon
    // opens the countdown in place of the cards.
    Bonus().ClaimDailyReward();
    const int claims = Bonus().countClaimDailyReward;
    // Ten seconds before midnight, which leaves time to open the popup and read it before the day
    // turns.
    Do("clock 2026-12-26T23:59:50");
    TapWhenReady("DailyRewardHomeIcon/DailyBonus");
    WaitUntil([this] { return Shows("PopupDailyReward"); });
    Wait(0.5);
    std::string countdown;
    for (const base::Json& text : Do("screen")["texts"].AsArray())
        if (text["text"].AsString().starts_with("Next reward is in")) countdown = text["text"].AsString();
    // Ten seconds remain at 23:59:50, and opening the popup and waiting may have used up part of
    // the first, so both readings are right. If no such text was on screen, countdown is empty and
    // the check fails.
    EXPECT_TRUE(countdown.ends_with("00:00:09") || countdown.ends_with("00:00:10")) << countdown;
    // Longer than the ten seconds that were left, so midnight passes while the popup is open.
    Wait(12);
    EXPECT_FALSE(Shows("PopupDailyReward")) << "it hid itself at midnight";
    EXPECT_EQ(Bonus().countClaimDailyReward, claims) << "with no card chosen, nothing was granted";
}

}  // namespace
