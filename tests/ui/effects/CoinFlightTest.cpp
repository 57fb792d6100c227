#include <algorithm>

#include "core/record/PlayerSecret.h"
#include "core/util/CurrencyFormat.h"
#include "engine/Engine.h"
#include "support/Scenario.h"
#include "ui/effects/EffectCoinClaim.h"
#include "ui/effects/GroupFx.h"
#include "ui/screen/UIGroup.h"

namespace {

using namespace Kavri;

/// Flights over the home screen, into a counter of the test's own.
class CoinFlightTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(2);
        counter = Spawn<Text>(TheWorld().Root());
        target = Spawn<Component>(TheWorld().Root()).GetNode();
        IDataExt::PlayerData().hybridData.AddResource(ResourceType::Gold, 1000);
    }

    Ref<GroupFxCoin> Coins() { return Screen<GroupFxCoin>(); }
    bool IsBlocking() { return Coins()->blockClick->IsActiveInTree(); }

    Ref<Text> counter;
    Ref<Node> target;
};

TEST_F(CoinFlightTest, CountsUpToTheWalletAndLowersItsBlocker) {
    int done = 0;
    Coins()->RunFXAddCoin(
        25, {0, 0}, [&] { ++done; }, counter, target);
    EXPECT_TRUE(IsBlocking());
    // Ten icons of 2 each: the counter starts 25 below the wallet, and only the end shows the remainder.
    EXPECT_EQ(counter->GetText(), "975");
    Wait(2);
    EXPECT_EQ(counter->GetText(), "1000");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsBlocking());
}

TEST_F(CoinFlightTest, ACounterOnlyEverMovesTowardsTheWallet) {
    // What the counter shows as the flight of 25 to a wallet of 1000 starts, and the least it shows on the way: a
    // grant that the counter already shows is never taken back to be counted again.
    const std::initializer_list<std::pair<std::string, int>> cases{{"1000", 1000}, {"990", 990}, {"900", 975}};
    for (const auto& [shown, least] : cases) {
        counter->SetText(shown);
        Coins()->RunFXAddCoin(25, {0, 0}, {}, counter, target);
        std::vector<int> counts;
        for (int frame = 0; frame < 120; ++frame) {
            counts.push_back(CurrencyFormat::ReadMoney(counter->GetText()).value_or(-1));
            Wait(1.0 / 60);
        }
        EXPECT_EQ(std::ranges::min(counts), least) << shown;
        EXPECT_TRUE(std::ranges::is_sorted(counts)) << shown;
        EXPECT_EQ(counts.back(), 1000) << shown;
    }
}

TEST_F(CoinFlightTest, ASecondFlightReplacesTheFirstWhichNeverCallsBack) {
    int first = 0;
    int second = 0;
    Coins()->RunFXAddCoin(
        10, {0, 0}, [&] { ++first; }, counter, target);
    Wait(0.1);
    Coins()->RunFXAddCoin(
        10, {0, 0}, [&] { ++second; }, counter, target);
    Wait(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(IsBlocking());
}

TEST_F(CoinFlightTest, NothingToFlyCallsBackAtOnceAndAStoppedFlightUnblocks) {
    int done = 0;
    Coins()->RunFXAddCoin(
        0, {0, 0}, [&] { ++done; }, counter, target);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsBlocking());

    Coins()->RunFXAddCoin(
        10, {0, 0}, [&] { ++done; }, counter, target);
    Coins()->DisableEffect();
    Wait(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsBlocking());
}

TEST(CoinFlightPath, EndsOnItsTargetAndScattersByIconOrder) {
    EXPECT_EQ(CoinFlightPoint({10, 20}, {300, 500}, 1), Vec2(300, 500));
    EXPECT_EQ(CoinFlightPoint({10, 20}, {300, 500}, 0), Vec2(10, 20));
    EXPECT_EQ(HelperFlightPoint({10, 20}, {300, 500}, 2), Vec2(300, 500));
    EXPECT_FLOAT_EQ(ScatterSeconds(0.3f, 0, 10), 0.2f);
    EXPECT_FLOAT_EQ(ScatterSeconds(0.3f, 9, 10), 0.74f);
}

}  // namespace
