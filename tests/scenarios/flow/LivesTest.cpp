/*
 * Checks how lives refill with time, while the game runs and across restarts with the clock moved.
 * Each test writes the wallet, lets time pass and reads it back; after a restart the record has to
 * be waited for first.
 */
#include "support/Scenario.h"

namespace {

using base::Json;

class LivesTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        WaitForRecord();
    }

    void WaitForRecord() {
        WaitUntil([this] { return harness->Run("get PlayerData")["ok"].AsBool(); });
    }

    Json Wallet() { return Do("get PlayerData")["value"]["hybridData"]; }
    int Lives() { return Wallet()["DictResource"]["Live"].AsInt(); }
    void SetWallet(int lives, int refillLeft, int unlimited = 0) {
        Do(fmt::format(
            R"(set PlayerData {{"hybridData": {{"DictResource": {{"Live": {}, "UnlimitedLive": {}}}, "timeRefillLeft": {}}}}})",
            lives, unlimited, refillLeft));
    }
};

TEST_F(LivesTest, ATickRefillsALifeBelowTheMaximumAndHoldsStillAtIt) {
    SetWallet(3, 2);
    Wait(2.2);
    EXPECT_EQ(Lives(), 4);
    EXPECT_GT(Wallet()["timeRefillLeft"].AsInt(), 1000);

    SetWallet(5, 40);
    Wait(3.1);
    // At five lives the countdown stands still, so its 40 seconds are untouched after three.
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Wallet()["timeRefillLeft"].AsInt(), 40);
}

TEST_F(LivesTest, TimeAwayRefillsAndAClockSetBackGrantsNothing) {
    SetWallet(1, 100);
    // The first life comes after 100 seconds and the second 1200 later, so 1330 seconds turn one
    // life into three, with 30 to spare.
    Restart(base::TimeSpan::FromSeconds(100 + 1200 + 30));
    WaitForRecord();
    EXPECT_EQ(Lives(), 3);

    // Unlimited lives run out while away, and leave the lives full.
    SetWallet(2, 100, 10);
    Restart(base::TimeSpan::FromSeconds(60));
    WaitForRecord();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Wallet()["DictResource"]["UnlimitedLive"].AsInt(), 0);

    SetWallet(2, 500);
    Restart(base::TimeSpan::FromSeconds(-3 * 3600));
    WaitForRecord();
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Wallet()["DictResource"]["UnlimitedLive"].AsInt(), 0);
    EXPECT_LE(Wallet()["timeRefillLeft"].AsInt(), 500);
}

}  // namespace
