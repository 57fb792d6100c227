#include "support/Scenario.h"

namespace {

using base::Json;

/// A player on level 12 of a game with the gift box and the star chest on, inside the level.
class InLevelRewards : public Scenario {
protected:
    static constexpr int kLevel = 12;
    /// The first box of the shipped table that the shipped experiments choose, and its gold.
    static constexpr int kFirstNeed = 5;
    static constexpr int kFirstGold = 25;

    void StartLevel(std::string_view record) {
        StartOnLevel(kLevel, record);
        Do(R"(set Game {"isHaveStarChest": true})");
        EnterLevel();
    }

    /// Opens the full box's popup from its meter.
    void OpenGiftBox() {
        TapWhenReady("GiftBoxHolder/GiftBox");
        WaitUntil([this] { return CanTap("PopupGiftBox/Claim"); });
        Wait(0.5);
    }
};

TEST_F(InLevelRewards, AFullBoxIsClaimedOnceAndTheNextBoxIsKept) {
    StartLevel(fmt::format(R"({{"giftBoxPoints": {}}})", kFirstNeed));
    const int gold = Gold();
    OpenGiftBox();
    EXPECT_TRUE(ShowsText(std::to_string(kFirstGold)));
    Tap("PopupGiftBox/Claim");
    WaitUntil([this] { return !Shows("PopupGiftBox"); });
    EXPECT_EQ(Gold(), gold + kFirstGold);
    EXPECT_EQ(Player()["giftBoxLevel"].AsInt(), 2);
    EXPECT_EQ(Player()["giftBoxPoints"].AsInt(), 0);
    EXPECT_FALSE(Shows("PopupGiftBox"));

    Restart();
    Wait(1);
    EXPECT_EQ(Player()["giftBoxLevel"].AsInt(), 2);
    EXPECT_EQ(Gold(), gold + kFirstGold);
}

TEST_F(InLevelRewards, AnAdClaimPaysTheFactorAndASkippedAdLeavesTheChoice) {
    StartLevel(fmt::format(R"({{"giftBoxPoints": {}}})", kFirstNeed));
    const int gold = Gold();
    OpenGiftBox();
    Do("ads skip");
    Tap("PopupGiftBox/Ads");
    Wait(2.5);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(CanTap("PopupGiftBox/Claim")) << "the choice comes back after a skipped ad";

    Do("ads reward");
    Tap("PopupGiftBox/Ads");
    WaitUntil([this] { return !Shows("PopupGiftBox"); });
    EXPECT_EQ(Gold(), gold + kFirstGold * 3);
    EXPECT_EQ(Player()["giftBoxLevel"].AsInt(), 2);
}

TEST_F(InLevelRewards, BaggedColoursFillTheBoxAndCompletedTubesEarnStars) {
    StartLevel(R"({"giftBoxPoints": 0, "star": 0})");
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    const Json player = Player();
    // Each colour gives one point, however many of its tubes go into bags.
    EXPECT_GE(player["giftBoxPoints"].AsInt(), 2);
    EXPECT_LE(player["giftBoxPoints"].AsInt(), kFirstNeed);
    EXPECT_GT(player["star"].AsInt(), 0);
}

}  // namespace
