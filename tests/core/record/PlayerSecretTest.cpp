/*
 * Checks the player's record from its stored JSON to the rules that change it: loading and
 * writing, starting a game, the wallet, offers, rewards and milestones. The tests work on the
 * fixture's player and its parts, move the fixture's clock by setting now, and replace authored
 * tables where a rule needs known numbers. Several repeat a call or restart on purpose, because
 * the rule under test is that the second time changes nothing.
 */
#include <climits>
#include <cstdlib>
#include <set>

#include "core/framework/EventController.h"
#include "core/framework/EventRx.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/RecordFixture.h"
#include "core/scenes/SceneController.h"
#include "core/state/ConfigFile.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/gift_box/GiftBoxConfig.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyRecord.h"
#include "home/piggy_bank/PiggyBankConfig.h"
#include "home/piggy_bank/PiggyBankRecord.h"
#include "home/shop/OffersRecord.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "platform/Files.h"

namespace Kavri {
namespace {

using base::DateTime;
using enum ResourceType;
using Ints = std::vector<int>;

using PlayerRecord = RecordFixture;

TEST_F(PlayerRecord, KeepsItsStoredForm) {
    const base::Json stored = base::Json::Parse(R"({
        "level": 57, "startTickPlayTime": 639000000000000001, "dateFirstTime": "2026-01-02T03:04:05.5+07:00",
        "hybridData": {"DictResource": {"Gold": 120, "AddTube": 2}, "isCanPlayWithLife": true},
        "dictLevelDailyChallenge": {"5": 0}, "listTopRewarded": [], "rcOverrideGiftBox": {"is_apply": 1},
        "lstRewardStreakConllected": null, "IsGiftBoxFull": true, "fromALaterVersion": 1})");
    const auto record = base::FromJson<PlayerSecret>(stored);
    EXPECT_EQ(record.hybridData.Peek(AddTube), 2);
    // The expected value is the clock time as written, half past the fifth second, with the offset
    // left out.
    EXPECT_EQ(record.dateFirstTime, DateTime::Of(2026, 1, 2, 3, 4, 5).AddSeconds(0.5));

    const base::Json written = base::ToJson(record);
    for (const char* key :
         {"level", "startTickPlayTime", "dictLevelDailyChallenge", "listTopRewarded", "rcOverrideGiftBox"}) {
        EXPECT_EQ(written[key], stored[key]) << key;
    }
    EXPECT_EQ(written["hybridData"]["DictResource"], stored["hybridData"]["DictResource"]);
    // This flag and IsGiftBoxFull are stored as true and written as false: they are worked out
    // anew and not carried over from the file.
    EXPECT_EQ(written["hybridData"]["isCanPlayWithLife"], base::Json(false));
    EXPECT_EQ(written["IsGiftBoxFull"], base::Json(false));
    // A field absent from the stored text is written with its default, and an empty one as null
    // instead of being left out.
    EXPECT_EQ(written["firstLevelRA"], base::Json(INT_MAX));
    EXPECT_TRUE(written.Find("cachedWeeklyRewards") && written["cachedWeeklyRewards"].IsNull());
    // Reading back what was written and writing it again must change nothing.
    EXPECT_EQ(base::ToJson(base::FromJson<PlayerSecret>(written)), written);
}

TEST_F(PlayerRecord, ALongTimePlayersRecordIsStoredAsItAlwaysWas) {
    // Every field of the file holds a value that a new player does not have.
    std::string stored = platform::ReadFile(LATE_GAME_PLAYER_FILE).value();
    ASSERT_TRUE(stored.ends_with('\n'));
    // Dump ends without a line break, and the comparison at the end is by exact text.
    stored.pop_back();
    const base::Json json = base::Json::Parse(stored);
    const base::Json fresh = base::ToJson(PlayerSecret());
    // Equal sizes show a field that was added to the record but not to the file, or the other way
    // round.
    ASSERT_EQ(json.AsObject().size(), fresh.AsObject().size());
    // These are left out of the check because their values follow from rules, and may match a new
    // player's.
    const std::set<std::string_view> derived = {"IsFirstTime", "isCanShowSpecialDeal", "isTimeSaleFreeAdsBundle",
                                                "IsGiftBoxUnlocked"};
    for (const auto& [key, value] : json.AsObject()) {
        if (!derived.contains(key)) {
            EXPECT_NE(value, fresh[key]) << key << " holds a new player's value";
        }
    }

    // Into the pooled record, which the rules behind the derived values at the end read.
    base::ReadInto(json, player);
    const std::string written = base::ToJson(player).Dump();
    // scripts/capture-outputs keeps what was written, to compare two versions of the code by more than this test.
    if (const char* copy = std::getenv("FIZZORA_WRITTEN_RECORD")) {
        EXPECT_TRUE(platform::WriteFile(copy, written + '\n')) << copy;
    }
    // Comparing text and not parsed JSON makes the order of fields and the form of numbers count
    // too.
    EXPECT_EQ(written, stored);
}

TEST_F(PlayerRecord, ANewNameReachesThePlayersRowsOnTheBoards) {
    SimulatedBoardRecord& boards = player.Part<SimulatedBoardRecord>();
    boards.userDataLeaderboard = std::make_shared<FakeLeaderboardUserData>();
    player.playerInfo.Rename("Ada");
    EXPECT_TRUE(player.hasSetProfileName);
    EXPECT_EQ(boards.userDataLeaderboard->name, "Ada");
    // A board without data stays without it; renaming must not create one.
    EXPECT_EQ(boards.userDataMagicStreak, nullptr);
}

TEST_F(PlayerRecord, StartingTwiceCountsNothingTwice) {
    game.verDynamicLevel = 1;
    // A start with this flag still set counts as one lost game. The second start must not add
    // another.
    player.isPlayingNormalMode = true;
    player.level = 230;
    player.Part<WeeklyLeagueRecord>().cachedWeeklyRewards = {{{Gold, 100}, {UnlimitedLive, 30}, {Card, 1}}};
    player.InitStartGame();
    // The level falls between the two starts, so a condition judged again would see 1 and not 230.
    player.level = 1;
    player.InitStartGame();

    EXPECT_EQ(player.continuousLoses, 1);
    EXPECT_FALSE(player.canApplyLevelV17);
    EXPECT_TRUE(player.canApplyLevelV14 && !player.checkedLevelV14ApplyCondition) << "this pair is stored reversed";
    EXPECT_TRUE(player.canApplyLoopV8);
    // UnlimitedLive is paid as 30 times 60, which is 1800, and Card does not enter the wallet. A
    // second payment would show as 200 and 3600.
    EXPECT_EQ(player.hybridData.DictResource, (std::map<ResourceType, int>{{Gold, 100}, {UnlimitedLive, 1800}}));
}

TEST_F(PlayerRecord, PlayTimeNeverRunsBackwards) {
    player.InitStartGame();
    now = now.AddSeconds(90);
    const DateTime latest = now;
    // The second pass runs with the clock a day behind; the latest tick and the 90 seconds must
    // both stand.
    for (int save = 0; save < 2; ++save) {
        player.SaveLastPlayTime();
        player.SavePlayTimePerSession();
        EXPECT_EQ(player.startTickPlayTime, latest.ticks);
        EXPECT_DOUBLE_EQ(player.GetTotalPlayTime(), 90);
        now = now.AddDays(-1);
    }
}

TEST_F(PlayerRecord, TheNewestAppliedDesignWins) {
    player.activeLevelV14 = ActiveLevelV14{{1}};
    player.activeLevelV17 = ActiveLevelV17{{0}};
    player.rcOverrideGiftBox = OverrideGiftBox{{1}};
    player.rcOverrideHelperKey = OverrideHelperKey{{0}};
    // Set beforehand to show that an override with is_apply at 0 is passed over and does not
    // switch the feature off.
    game.isHaveHelperKey = true;
    player.ApplyCachedRemoteConfigs();
    EXPECT_TRUE(game.isHaveGiftBox && game.isHaveHelperKey);
    EXPECT_EQ(game.lstLevelDesignApply, (Ints{11, 14}));

    // Version 14 is still applied as well, so this shows that 17 goes before it.
    player.activeLevelV17->is_apply = 1;
    player.ApplyLevelDesignVerByPriority();
    EXPECT_EQ((Ints{game.levelDesignVer, game.levelStartLoop, game.maxLevel, game.weightFrozenLoop}),
              (Ints{17, 118, 230, 6}));
}

TEST_F(PlayerRecord, TheWalletClampsAndSaturates) {
    HybridData& wallet = player.hybridData;
    wallet.SetResourceLimit(Live, 0, 5);
    // The sums are 8 cut to 5, 8 cut to 5, and -60 raised to 0. The fourth would overflow an int
    // and stops at INT_MAX; the last stops at 0 even for INT_MIN.
    const struct {
        ResourceType type;
        int held, delta, after;
    } cases[] = {{Live, 3, 5, 5},
                 {Live, 9, -1, 5},
                 {Gold, 40, -100, 0},
                 {Gold, INT_MAX - 1, 10, INT_MAX},
                 {Gold, 1, INT_MIN, 0}};
    for (const auto& [type, held, delta, after] : cases) {
        // Written straight into the map, past the limits, which is how 9 lives can be held where 5
        // is the most.
        wallet.DictResource[type] = held;
        wallet.AddResource(type, delta);
        EXPECT_EQ(wallet.GetResourceCount(type), after) << held << " + " << delta;
    }

    // With 0 seconds there is nothing to run out, and with 2 one is left, so the single life
    // stays. Going from 1 to 0 fills the lives to 5.
    for (const auto& [seconds, lives] : {std::pair{0, 1}, {2, 1}, {1, 5}}) {
        wallet.DictResource = {{Live, 1}, {UnlimitedLive, seconds}};
        wallet.AddResource(UnlimitedLive, -1);
        EXPECT_EQ(wallet.GetResourceCount(Live), lives) << "only the last second refills";
    }
}

TEST_F(PlayerRecord, TheWalletsEventsCarryTheAmountAsked) {
    Make<EventController>().Children(Make<SceneController>(SceneController::Scenes())).Spawn();
    Ints spent;
    std::vector<ResourceType> refreshed;
    OnEvent(&play, EventList::DailyTask::ADD_PROGRESS_SPEND_GOLD,
            [&](const EventParam& param) { spent.push_back(param.p0.AsInt()); });
    OnEvent(&play, EventList::GamePlay::UPDATE_RESOURCE_UI,
            [&](const EventParam& param) { refreshed.push_back(param.p0.As<ResourceType>()); });

    player.hybridData.DictResource = {{Gold, 40}, {UnlimitedLive, 1}};
    player.hybridData.AddResource(Gold, -100, false);
    player.hybridData.AddResource(UnlimitedLive, -1, true);
    // The wallet held 40, but the event tells the 100 that was asked for.
    EXPECT_EQ(spent, Ints{100});
    // Gold is taken with false as the third argument and asks for no refresh. The last second of
    // UnlimitedLive refreshes Live, which it refills, before itself.
    EXPECT_EQ(refreshed, (std::vector{Live, UnlimitedLive}));
}

TEST_F(PlayerRecord, TheGiftBoxFillsAndItsTableRepeats) {
    game.isHaveGiftBox = true;
    player.level = 2;
    EXPECT_FALSE(player.Part<GiftBoxRecord>().TryAddGiftBoxPoint());
    player.level = 3;
    // The limit of 100 ends the test should the box never report that it is full.
    while (player.Part<GiftBoxRecord>().TryAddGiftBoxPoint())
        ASSERT_LT(player.Part<GiftBoxRecord>().giftBoxPoints, 100);
    GiftBoxConfig& gifts = Authored<GiftBoxConfig>();
    EXPECT_EQ(player.Part<GiftBoxRecord>().giftBoxPoints, gifts.GetPointsRequired(1));

    gifts.listRewardByStreakV1.resize(15);
    for (int row = 0; row < 15; ++row) gifts.listRewardByStreakV1[row].StreakMilestone = 100 * row;
    // Levels 1 to 15 read rows 0 to 14. Beyond them the last five rows repeat, with one point more
    // for each round: level 16 takes row 10 and gives 1000 + 1, level 20 gives 1400 + 1, and level
    // 21 is back at row 10 with 1000 + 2.
    for (const auto& [level, points] : {std::pair{0, 0}, {10, 900}, {15, 1400}, {16, 1001}, {20, 1401}, {21, 1002}}) {
        EXPECT_EQ(gifts.GetPointsRequired(level), points) << level;
    }
}

TEST_F(PlayerRecord, TheAddTubeBlockLiftsAfterTwoAdsWithNoneHeld) {
    player.hybridData.AddResource(AddTube, 5);
    player.Part<GiftBoxRecord>().UpdateAddTubeBlockState();
    // Of the five held, 4 are spent and one is left, so the first two ads do not count. Spending
    // the last one makes the third ad the first that counts, and the fourth lifts the block.
    for (const int spent : {4, 0, 1, 0}) {
        EXPECT_TRUE(player.Part<GiftBoxRecord>().isAddTubeBlocked);
        player.hybridData.AddResource(AddTube, -spent);
        player.Part<GiftBoxRecord>().OnRAWatchedForAddTubeUnblock();
    }
    EXPECT_FALSE(player.Part<GiftBoxRecord>().isAddTubeBlocked);
}

TEST_F(PlayerRecord, OffersAndWeeksFollowTheCalendar) {
    player.level = 3;
    player.Part<OffersRecord>().SetStartSaleFreeAdsBundle();
    player.Part<OffersRecord>().UnlockSpecialDeal();
    const DateTime start = now;
    // The offers are open for one day and closed for the next, and the text counts down to the end
    // of the coming open day. After 840 minutes, 14 of 24 hours are gone and 10 are left; after
    // 1441 the next open day ends at hour 72, which is 47h 59m away. A clock set a minute before
    // the start counts as closed.
    const struct {
        int minutes;
        bool isOpen;
        std::string_view left;
    } cases[] = {{840, true, "10h 00m"},
                 {1133, true, "05h 07m"},
                 {1441, false, "47h 59m"},
                 {2880, true, "24h 00m"},
                 {-1, false, "24h 01m"}};
    for (const auto& [minutes, isOpen, left] : cases) {
        now = start.AddMinutes(minutes);
        std::string text;
        player.Part<OffersRecord>().GetEndTimeSaleFreeAdsBundle(text);
        EXPECT_EQ(text, left);
        EXPECT_EQ(player.Part<OffersRecord>().isTimeSaleFreeAdsBundle(), isOpen) << minutes;
        EXPECT_EQ(player.Part<OffersRecord>().isCanShowSpecialDeal(), isOpen) << minutes;
    }

    // 14 March 2026 is a Saturday, whose week ends the next day. On Sunday the 15th the end is
    // already a week ahead, on the 22nd.
    for (const auto& [today, sunday] : {std::pair{14, 15}, {15, 22}}) {
        now = DateTime::Of(2026, 3, today, 9);
        EXPECT_TRUE(player.Part<OffersRecord>().IsFirstOpenToday());
        // The first call marks the day as opened, so asking changes the answer.
        EXPECT_FALSE(player.Part<OffersRecord>().IsFirstOpenToday());
        player.Part<SimulatedBoardRecord>().SetTimeEndWeek(false);
        EXPECT_EQ(player.Part<SimulatedBoardRecord>().tickTimeEndWeek, DateTime::Of(2026, 3, sunday, 23, 59, 59).ticks);
    }
}

TEST_F(PlayerRecord, TheDailyBonusComesBackAfterMidnight) {
    game.isHaveDailyReward = true;
    player.level = 100;
    EXPECT_TRUE(player.Part<DailyBonusRecord>().IsDailyRewardAvailable());
    player.Part<DailyBonusRecord>().ClaimDailyReward();
    // Eleven hours are too few and twelve are enough: the change of date counts, not a full day
    // since the claim.
    now = now.AddHours(11);
    EXPECT_FALSE(player.Part<DailyBonusRecord>().IsDailyRewardAvailable());
    now = now.AddHours(1);
    EXPECT_TRUE(player.Part<DailyBonusRecord>().IsDailyRewardAvailable());
}

TEST_F(PlayerRecord, LaddersAndBanksStopAtTheirMilestones) {
    Authored<StreakLadderConfig>().lstLevelHaveReward = {2, 5, 8};
    // The streak falls to the highest milestone strictly below it: 3 falls to 2, but 5, itself a
    // milestone, also falls to 2, and 2 falls to 0.
    for (const auto& [streak, fallsTo] : {std::pair{2, 0}, {3, 2}, {5, 2}, {20, 8}}) {
        player.Part<StreakLadderRecord>().countWinStreak = streak;
        player.Part<StreakLadderRecord>().ResetStreakLadderToHighestMilestone();
        EXPECT_EQ(player.Part<StreakLadderRecord>().countWinStreak, fallsTo);
    }

    // Level 100's gold is the template that the track's extension repeats.
    JourneyConfig& journey = Authored<JourneyConfig>(JourneyConfig::kDefaultFile);
    journey.lstLevelHaveReward = {1, 50, 100};
    journey.listRewardByStreak = {{.StreakMilestone = 1},
                                  {.StreakMilestone = 50},
                                  {.StreakMilestone = 100, .Rewards = {.listReward = {{.rewardAmount = 10}}}}};
    player.InitFirstTime();
    player.level = 120;
    // After the table's 50 and 100 the extension adds a reward every ten levels up to the player's
    // 120.
    EXPECT_EQ(player.Part<JourneyRecord>().GetRewardNotCollectList(), (Ints{50, 100, 110, 120}));
    // The track reaches to the next full hundred above the level. Level 100 already opens the
    // stretch to 200, and 2500 is the end however high the level.
    for (const auto& [level, horizon] : {std::pair{99, 100}, {100, 200}, {250, 300}, {9000, 2500}}) {
        player.level = level;
        EXPECT_EQ(JourneyConfig::Current().ListLevelHasReward().back(), horizon);
    }

    Authored<PiggyBankConfig>() = {.levelUnlock = 10, .tiers = {{60, {50, 100}}}};
    player.Part<PiggyBankRecord>().piggyBankTier = 2;
    // Level 9 is below the unlock and adds nothing, which gives -1. At 10 the bank gets 60 and
    // passes the milestone of 50. At 11 another 60 would make 120, which is held at the last
    // milestone, 100.
    for (const auto& [level, gold, reached] : {std::tuple{9, 0, -1}, {10, 60, 1}, {11, 100, 2}}) {
        player.level = level;
        player.Part<PiggyBankRecord>().AddGoldToPiggyBank();
        EXPECT_EQ(player.Part<PiggyBankRecord>().piggyBankGold, gold);
        EXPECT_EQ(player.Part<PiggyBankRecord>().PiggyBankMilestoneSurpassed(), reached);
    }
}

}  // namespace
}  // namespace Kavri
