#include "core/record/PlayerSecret.h"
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
