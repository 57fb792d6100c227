/*
 * Runs the mediation module against a local ad network and a local bidder. Begin builds and
 * initialises a module, Load asks for one format and waits for the answer, and Sent and Bidder
 * then show what reached the network and how many bids were asked for. The network and the bidder
 * belong to the current world, so their modes must be set after the world has started and before
 * the load they should affect.
 */
#include <algorithm>
#include <optional>

#include "engine/scene/World.h"
#include "services/ads/ApplovinModule.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/ads/LocalBidder.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

using namespace Kavri;

namespace {

// Fills both platforms with the same ids, so the outcome does not depend on which of the two the
// module reads.
AdsConfig BothPlatforms(AdsPlatformConfig ids) {
    AdsConfig config;
    config.android = config.ios = std::move(ids);
    return config;
}

}  // namespace

/// The mediation module on its own, on a device with nothing else running.
class AdMediationTest : public Scenario {
protected:
    void SetUp() override { StartEmpty(); }

    // Replaces any earlier module and expects the ready callback within 0.1 seconds. The
    // interstitial and reward ids are padded with spaces, yet the tests look them up as "inter"
    // and "reward", so the module has to trim them. Empty bidding ids give a module that loads
    // without bids.
    void Begin(const AdsPlatformConfig& bidding) {
        ads.emplace();
        ads->Init(
            BothPlatforms({"key", " inter ", "banner", "reward "}), AmazonConfig{BothPlatforms(bidding)}, true, false,
            [this](bool isReady) { isInit = isReady; }, nullptr);
        Wait(0.1);
        ASSERT_TRUE(isInit);
    }
    /// Loads the format and waits for its answer.
    AdsEventArgs Load(AdsEnum format) {
        std::optional<AdsEventArgs> answer;
        ads->Load(format, [&answer](const AdsEventArgs& args) { answer = args; });
        WaitUntil([&answer] { return answer.has_value(); }, 2);
        // An answer that never came counts as FAIL, so a load that hangs shows up in the test as a
        // failed one.
        return answer.value_or(AdsEventArgs::FAIL);
    }
    static std::string Sent(const std::string& unit, const char* name) {
        return engine::PerWorld<LocalAdNetwork>().LocalExtraParameter(unit, name);
    }
    static LocalBidder& Bidder() { return engine::PerWorld<LocalBidder>(); }

    std::optional<ApplovinModule> ads;
    bool isInit = false;
};

TEST_F(AdMediationTest, ABidGoesFirstOnlyWithTheBiddersIdAndASlotAndNeverHoldsTheLoadBack) {
    struct Case {
        const char* name;
        AdsPlatformConfig bidding;
        bool isFailing;
        std::string response;
        std::string error;
    };
    const AdsPlatformConfig full{"bid-app", "bid-inter", "bid-banner", "bid-reward"};
    const Case cases[] = {
        {"no bidder", {"", "bid-inter", "bid-banner", "bid-reward"}, false, "", ""},
        {"no slot for interstitials", {"bid-app", "", "bid-banner", "bid-reward"}, false, "", ""},
        {"a bid", full, false, "bid bid-inter 320x480", ""},
        {"no fill, and the ad loads all the same", full, true, "", "no fill"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The module goes before Start replaces the world it was running in.
        ads.reset();
        Start();  // a fresh device and world for each
        Begin(row.bidding);
        Bidder().isFailing = row.isFailing;
        EXPECT_TRUE(Load(AdsEnum::INTERSTITIAL).isSuccess);
        // A request is expected when the row names a response or an error: "no fill" still costs
        // one request, while the rows without a bidder id or slot cost none.
        EXPECT_EQ(Bidder().requestCount, row.response.empty() && row.error.empty() ? 0 : 1);
        EXPECT_EQ(Sent("inter", ApplovinModule::kBidResponse), row.response);
        EXPECT_EQ(Sent("inter", ApplovinModule::kBidError), row.error);
    }
}

TEST_F(AdMediationTest, OnlyTheFirstFullScreenLoadsOfARunBidWhileEveryBannerDoes) {
    Begin({"bid-app", "bid-inter", "bid-banner", "bid-reward"});
    EXPECT_EQ(ads->GetInfo(AdsEnum::INTERSTITIAL), "inter");
    EXPECT_EQ(ads->GetInfo(AdsEnum::REWARD), "reward");

    EXPECT_TRUE(Load(AdsEnum::INTERSTITIAL).isSuccess);
    EXPECT_TRUE(Load(AdsEnum::REWARD).isSuccess);
    EXPECT_EQ(Bidder().requestCount, 2);
    EXPECT_EQ(Sent("reward", ApplovinModule::kBidResponse), "bid bid-reward 320x480");

    // Shown and loaded again: no second bid for either.
    ads->Show(AdsEnum::INTERSTITIAL, nullptr);
    Wait(0.2);
    EXPECT_TRUE(Load(AdsEnum::INTERSTITIAL).isSuccess);
    // Still 2, one for the first interstitial and one for the first rewarded ad.
    EXPECT_EQ(Bidder().requestCount, 2);

    // A banner's load waits for its bid, every time; the answer of one that is replaced is dropped.
    int answers = 0;
    ads->Load(AdsEnum::BANNER_BOTTOM, [&answers](const AdsEventArgs&) { ++answers; });
    EXPECT_EQ(answers, 0);
    // The callbacks add different amounts to tell them apart: 10 means only the second was
    // answered, 11 would mean both. The replaced load has still asked for its bid, so the count
    // goes from 2 to 4.
    ads->Load(AdsEnum::BANNER_BOTTOM, [&answers](const AdsEventArgs&) { answers += 10; });
    Wait(0.1);
    EXPECT_EQ(answers, 10);
    EXPECT_EQ(Bidder().requestCount, 4);
    EXPECT_EQ(Sent("banner", ApplovinModule::kBidResponse), "bid bid-banner 320x50");
}

TEST_F(AdMediationTest, FailedLoadsRetryThreeTimesInARunAndALoadUnderWayAnswersOnlyTheLastAsker) {
    Begin({});
    engine::PerWorld<LocalAdNetwork>().mode = AdsMode::Fail;
    LogCapture log(base::LogLevel::Info);
    for (int load = 0; load < 4; ++load) {
        EXPECT_FALSE(Load(AdsEnum::INTERSTITIAL).isSuccess);
        Wait(0.2);
    }
    const auto reloads = std::ranges::count_if(log.lines, [](const std::string& line) {
        return line.find("Reload full ad after failed to load:") != line.npos;
    });
    // Four loads fail but only three reloads are logged, so the limit is shared by the loads of
    // the run and does not start afresh with each.
    EXPECT_EQ(reloads, 3);

    engine::PerWorld<LocalAdNetwork>().mode = AdsMode::Show;
    int first = 0;
    int second = 0;
    ads->Load(AdsEnum::INTERSTITIAL, [&first](const AdsEventArgs&) { ++first; });
    ads->Load(AdsEnum::INTERSTITIAL, [&second](const AdsEventArgs&) { ++second; });
    Wait(0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdMediationTest, TheTestersVerboseSwitchLogsEveryEventOfTheNetwork) {
    for (const bool isVerbose : {false, true}) {
        SCOPED_TRACE(isVerbose);
        ads.reset();
        Start();
        // Written after Start, which brings a fresh device, and before Begin, so the module is
        // initialised with the switch in place.
        platform::TheDevice().store.SetInt(ApplovinModule::APPLOVIN_VERBOSE_LOGGING, isVerbose ? 1 : 0);
        LogCapture log(base::LogLevel::Info);
        Begin({});
        EXPECT_TRUE(Load(AdsEnum::INTERSTITIAL).isSuccess);
        EXPECT_EQ(log.Contains("Ads: loaded inter"), isVerbose);
    }
}
