/*
 * Checks how ad revenue and event counts become milestone events, and how a file of lines keeps to
 * its size. The first test feeds revenue straight into a ServiceData and records what it pushes;
 * the second runs the game with a stored count one short of the milestone.
 */
#include "platform/Device.h"
#include "platform/JsonLinesFile.h"
#include "services/ServicesScenario.h"
#include "services/hub/ServiceData.h"
#include "support/TemporaryFolder.h"

using namespace Kavri;

TEST(RevenueMilestones, EachCentMilestoneFiresOnceWithTheRevenueSinceItsLastFiring) {
    ServiceData data;
    std::vector<std::pair<std::string, float>> pushed;
    data.Init(std::nullopt, [&pushed](std::string_view name, float value) { pushed.emplace_back(name, value); });
    data.OnAdRevenue(AdsEnum::INTERSTITIAL, 0.012f);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].first, "rev_all_ad_1_cent");
    EXPECT_FLOAT_EQ(pushed[0].second, 0.012f);
    EXPECT_FLOAT_EQ(data.revInterNReward, 0.012f);
    EXPECT_FLOAT_EQ(data.revBannerAd, 0);

    pushed.clear();
    data.OnAdRevenue(AdsEnum::REWARD, 0.04f);
    // The total is now 0.012 + 0.04 = 0.052. The one cent event reports the 0.04 gained since it
    // last fired, while the five cent event fires for the first time and reports the whole 0.052.
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[0].first, "rev_all_ad_1_cent");
    EXPECT_NEAR(pushed[0].second, 0.04f, 1e-6);
    EXPECT_EQ(pushed[1].first, "rev_all_ad_5_cent");
    EXPECT_NEAR(pushed[1].second, 0.052f, 1e-6);
}

class CountMilestonesTest : public ServicesScenario {};

TEST_F(CountMilestonesTest, TheFifthInterstitialReportsTheInterstitialRevenueSinceInstall) {
    StartGame();
    platform::TheDevice().store.SetInt("EventCount.show_full_ad", 4);
    Pool::Get<ServiceData>().revInterAd = 0.03f;
    // Asking for the events also empties the list, so the later answer holds only what came after
    // this point.
    Do("events");
    Services().PushEvent("show_full_ad", 1);
    const base::Json answer = Do("events");
    float reported = -1;
    for (const base::Json& event : answer["analytics"].AsArray()) {
        if (event["name"].AsString() == "rev_inter_5") reported = static_cast<float>(event["params"]["count"].AsInt());
    }
    EXPECT_EQ(reported, 1);
    EXPECT_FLOAT_EQ(Pool::Get<ServiceData>().dictMilestoneInter[5], 0.03f);
}

TEST(Outbox, AFileOfLinesKeepsToItsSizeByDroppingItsOlderHalf) {
    TemporaryFolder folder;
    platform::JsonLinesFile file(folder.Path() / "outbox" / "x.jsonl", 1000);
    // With their line ends these come to 10 * 8 + 90 * 9 + 100 * 10 = 1,890 bytes, well past the
    // limit of 1,000.
    for (int i = 0; i < 200; ++i) file.Append(fmt::format(R"({{"n":{}}})", i));
    const std::string text = platform::ReadFile(file.Path()).value_or("");
    EXPECT_LE(text.size(), 1000u);
    EXPECT_NE(text.find(R"({"n":199})"), std::string::npos);
    EXPECT_EQ(text.find(R"({"n":0})"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}
