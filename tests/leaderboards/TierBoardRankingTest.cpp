// The simulated boards' rankings, windows and tiers, on rows made by hand.
#include <gtest/gtest.h>

#include "leaderboards/tier_board/BoardRanking.h"
#include "leaderboards/tier_board/FakeLeaderboardDataConfig.h"
#include "leaderboards/tier_board/PopupFakeLeaderboard.h"
#include "leaderboards/tier_board/PopupFakeLeaderboardEndgame.h"

namespace {

using namespace Kavri;
using namespace Kavri::FakeLeaderboard;

BoardRow Bot(std::string name, int trophy, int country = 0) {
    auto row = std::make_shared<FakeLeaderboardUserData>();
    row->name = std::move(name);
    row->trophy = trophy;
    row->nationalID = country;
    return row;
}

// Total and weekly trophies are set apart, because the ranking takes the score to sort the player
// by as an argument of its own.
BoardRow Player(int trophy, int weekly, int country = 0) {
    BoardRow row = Bot("me", trophy, country);
    row->isMe = true;
    row->trophyWeekly = weekly;
    return row;
}

/// Bots of 1 to `count` trophies, ascending.
Rows Ladder(int count) {
    Rows rows;
    for (int i = 1; i <= count; ++i) rows.push_back(Bot(fmt::format("bot{}", i), i));
    return rows;
}

// Lists the places in the order of the rows, with 0 for a null row.
std::vector<int> Places(const Rows& rows) {
    std::vector<int> places;
    for (const BoardRow& row : rows) places.push_back(row ? row->index : 0);
    return places;
}

// Rankings run upwards: the best row is last in the list but has place 1. By weekly trophies the
// order is a 20, b 90, Dorin 105, me 150, Vela 150, Ysolde 219, so the player has place 3 of 6,
// and 0 and 7 lie outside.
TEST(TierBoardRanking, ThePlayerStandsBelowEveryBotWithAsManyTrophies) {
    const Rows top3{Bot("Dorin Maslo", 105), Bot("Vela Ostrin", 150), Bot("Ysolde Brenic", 219)};
    const BoardRow player = Player(500, 150);
    // The score passed is the weekly 150. With the total of 500 the player would come first.
    const auto weekly = RankWithPlayer(Rows{Bot("a", 20), Bot("b", 90)}, top3, player, player->trophyWeekly);
    ASSERT_TRUE(weekly);
    EXPECT_EQ(IndexOfPlayer(weekly), 3) << "below Vela Ostrin, who has 150 too";
    EXPECT_EQ(PlayerByIndex(weekly, 2)->name, "Vela Ostrin");
    EXPECT_EQ(PlayerByIndex(weekly, 1)->name, "Ysolde Brenic");
    EXPECT_EQ(PlayerByIndex(weekly, 0), nullptr);
    EXPECT_EQ(PlayerByIndex(weekly, 7), nullptr);

    // Four rows compete for three steps. With 3000 the player tops them and Dorin Maslo's 105
    // drops out, which leaves Vela Ostrin as the lowest.
    const Rows podium = PodiumWithPlayer(top3, Player(3000, 0), 3000);
    ASSERT_EQ(podium.size(), 3U);
    EXPECT_EQ(podium[0]->name, "Vela Ostrin");
    EXPECT_TRUE(podium[2]->isMe) << "the best of the four, last";

    EXPECT_FALSE(RankWithPlayer(std::nullopt, top3, player, 1)) << "a missing list gives no ranking";
    EXPECT_EQ(IndexOfPlayer(std::nullopt), -1);
}

// The ranking has 96 bots of the ladder, three above them and the player. With 96 trophies the
// player stands below x, y, z and the bot of 96, at place 5. With 6 it stands below those three
// and the 91 bots of 6 to 96, at place 95.
TEST(TierBoardRanking, TheWindowHoldsNineRowsOnEitherSideOfThePlayer) {
    struct Case {
        int playerTrophy;
        std::vector<int> places;
    };
    // Of 100 rows: the player's trophies put it at place 5, then at place 95.
    const Case cases[] = {
        {96, {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {6, {99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86}},
    };
    // Near the top the list runs from 5 + 9 = 14 down to 1 and closes with a 0 where no row is
    // left. Near the bottom it starts at 99 and ends at 95 - 9 = 86.
    for (const Case& c : cases) {
        const BoardRow player = Player(c.playerTrophy, 0);
        const auto ranking =
            RankWithPlayer(Ladder(96), Rows{Bot("x", 200), Bot("y", 201), Bot("z", 202)}, player, player->trophy);
        ASSERT_EQ(ranking->size(), 100U);
        const Rows window = WindowAroundPlayer(ranking, player);
        EXPECT_EQ(Places(window), c.places) << c.playerTrophy;
    }
}

TEST(TierBoardRanking, EachCountryIsShownByItsBestRowAndASmallPodiumHoldsWhatThereIs) {
    const BoardRow player = Player(50, 0, 1);
    // Upwards the world reads a 10, me 50, b 50, c 70. A tied player comes before the bot in the
    // list, which is why it stands for country 1, while c stands for country 0.
    const auto world = RankWithPlayer(Rows{Bot("a", 10, 0), Bot("b", 50, 1), Bot("c", 70, 0)}, Rows{}, player, 50);
    const auto country = CountryRanking(world);
    ASSERT_EQ(country->size(), 2U);
    EXPECT_TRUE((*country)[0]->isMe) << "the player ties its country's best bot, and came first";
    EXPECT_EQ((*country)[1]->name, "c");
    EXPECT_EQ(BestThree(country).size(), 2U) << "two countries make a podium of two";

    // The bot of 10 beats the player's 5 in the same country, so the country list has that one row
    // and the player is not in it. Its place is then the size plus one.
    const BoardRow outsider = Player(5, 0, 0);
    const auto behind = CountryRanking(RankWithPlayer(Rows{Bot("a", 10, 0)}, Rows{}, outsider, 5));
    EXPECT_EQ(IndexOfPlayer(behind), 2) << "one below the last, when not the best of the country";
}

// A threshold belongs to the tier it opens: 9 is still unranked, 10 is Novice, and past the last
// threshold the last tier holds. Places count from 1, so place 1 takes the first reward, while 0
// and 4 fall outside the three and pay nothing.
TEST(TierBoardConfig, TiersFollowTheirThresholdsAndPlacesTheirGold) {
    FakeLeaderboardDataConfig config;
    config.ranksList = {{.rankName = FakeLeaderboardRankType::Novice, .trophyToRankup = 10},
                        {.rankName = FakeLeaderboardRankType::Master, .trophyToRankup = 100}};
    config.rewardRankList = {300, 200, 100};
    EXPECT_EQ(config.TrophyToRank(9).rankName, FakeLeaderboardRankType::Unrank);
    EXPECT_EQ(config.TrophyToRank(10).rankName, FakeLeaderboardRankType::Novice);
    EXPECT_EQ(config.TrophyToRank(5000).rankName, FakeLeaderboardRankType::Master);
    EXPECT_EQ(config.GetRewardByRank(1), 300);
    EXPECT_EQ(config.GetRewardByRank(0), 0);
    EXPECT_EQ(config.GetRewardByRank(4), 0);

    // Spaces at the ends of a name go, but the empty part between two commas stays as an empty
    // name, so the positions of the names after it do not shift.
    config.nameInput = " Ann ,Bo,, Cy";
    config.UpdateNames();
    EXPECT_EQ(config.nameList, (std::vector<std::string>{"Ann", "Bo", "", "Cy"}));
}

}  // namespace

namespace {

using namespace Kavri::FakeLeaderboard;

TEST(TierBoardEndOfLevel, TrophiesFollowTheLevelAndItsMode) {
    struct Case {
        int level;
        bool isBonus, isBlind, isDaily;
        int trophies;
    };
    // Level 8 gives 1 plain, 2 as a bonus and 3 blind, and the daily flag brings even the blind
    // one to 0. The level counts too: blind gives 2 at level 4, and a plain level 2 gives nothing.
    const Case cases[] = {{2, false, false, false, 0}, {4, false, true, false, 2}, {8, false, false, false, 1},
                          {8, true, false, false, 2},  {8, false, true, false, 3}, {8, false, true, true, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TrophiesForLevel(c.level, c.isBonus, c.isBlind, c.isDaily), c.trophies) << c.level;
    }
    for (const int level : {7, 11, 17, 22, 27}) EXPECT_TRUE(IsClimbShownAt(level)) << level;
    // Levels right beside those above, 16 and 18 on both sides of 17, so a rule that is off by one
    // shows.
    for (const int level : {8, 12, 16, 18, 23}) EXPECT_FALSE(IsClimbShownAt(level)) << level;
}

// Validate does the typing itself: an accepted character is added to the text and returned, while
// a refused one returns 0 and leaves the text as it was. Here it goes to the end although the
// position passed is 0.
TEST(TierBoardNames, OnlyLettersAndDigitsAreTypedUpTo13Characters) {
    std::string text = "Abc";
    EXPECT_EQ(NameInputValidator::Validate(text, 0, U'!'), 0U);
    EXPECT_EQ(NameInputValidator::Validate(text, 0, U' '), 0U);
    EXPECT_EQ(text, "Abc");
    EXPECT_EQ(NameInputValidator::Validate(text, 0, U'9'), U'9');
    EXPECT_EQ(text, "Abc9");
    // Twelve characters, one short of the limit.
    text = "abcdefghijkl";
    EXPECT_EQ(NameInputValidator::Validate(text, 0, U'm'), U'm') << "the thirteenth still goes in";
    EXPECT_EQ(NameInputValidator::Validate(text, 0, U'n'), 0U);
}

}  // namespace
