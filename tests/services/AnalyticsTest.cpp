/*
 * Checks what each push carries and where it ends up. Events are read in two ways: the harness
 * hands out the pushes made since it was last asked, and Outbox reads the lines written for a
 * single service. Because asking for events also empties them, a test discards those of the
 * start-up first and should gather what it needs from one call.
 */
#include "core/record/HybridData.h"
#include "platform/Device.h"
#include "services/ServicesScenario.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/analytics/TrackingEvent.h"

using namespace Kavri;

class AnalyticsTest : public ServicesScenario {
protected:
    /// The last push of that name since the previous call.
    base::Json LastPush(std::string_view name) {
        base::Json found;
        const base::Json answer = Do("events");
        for (const base::Json& event : answer["analytics"].AsArray()) {
            // No break on a match, so a later push overwrites an earlier one; with no match the
            // result stays null.
            if (event["name"].AsString() == name) found = event["params"];
        }
        return found;
    }
    /// The value and resource of each push of that name since the previous call, as "value resource".
    std::vector<std::string> Pushes(std::string_view name) {
        std::vector<std::string> found;
        for (const base::Json& event : Do("events")["analytics"].AsArray()) {
            if (event["name"].AsString() != name) continue;
            found.push_back(event["params"]["value"].AsString() + " " + event["params"]["resource_type"].AsString());
        }
        return found;
    }
    std::string Outbox(std::string_view service) const {
        // A service that has not written anything has no file, which reads as an empty string.
        return platform::ReadFile(options.device.dataFolder / "outbox" / (std::string(service) + ".jsonl"))
            .value_or("");
    }
};

TEST_F(AnalyticsTest, EveryPushCarriesTheCommonParametersAndItsCountLastsAcrossRuns) {
    StartGame();
    Do("events");
    Services().PushEvent(TrackingEvent::ClickButton("shop"));
    Services().PushEvent(TrackingEvent::ClickButton("shop"));
    base::Json params = LastPush("click_btn");
    // The second click counts 2. After the restart a click on another button counts 3, so the
    // count is kept per event name and not per button, and it is saved.
    EXPECT_EQ(params["count"].AsInt(), 2);
    EXPECT_EQ(params["btn_name"].AsString(), "shop");
    EXPECT_EQ(params["level_dailychallenge"].AsString(), "");
    EXPECT_EQ(params["Dx"].AsInt(), 1);
    EXPECT_TRUE(params.Find("cumulative_revenue"));
    EXPECT_FALSE(params.Find("position"));
    EXPECT_EQ(params["remote_ab_name"].AsString(), "Default");

    Restart();
    WaitUntilSaveLoaded();
    Services().PushEvent("click_btn", "home", 1);
    EXPECT_EQ(LastPush("click_btn")["count"].AsInt(), 3);
}

// A space and a hyphen each become an underscore, so "level up-now" is sent as "level_up_now". The
// last check compares the first and last position of the name in the social outbox: they differ
// only if it was written at least twice.
TEST_F(AnalyticsTest, TheAnalyticsServiceGetsCleanNamesAndOnceOnlyEventsOnce) {
    StartGame();
    Wait(61);
    Services().PushEvent("level up-now", 1);
    Services().PushEvent("tutorial_complete_unique", 1);
    Services().PushEvent("tutorial_complete_unique", 1);
    const std::string sent = Outbox("analytics");
    EXPECT_NE(sent.find(R"("event":"level_up_now")"), std::string::npos);
    size_t once = 0;
    for (size_t at = sent.find("tutorial_complete_unique"); at != std::string::npos;
         at = sent.find("tutorial_complete_unique", at + 1)) {
        ++once;
    }
    EXPECT_EQ(once, 1u);
    const auto& marks = Pool::Get<AnalyticSaveData>().listParam;
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back().eventName, "tutorial_complete_unique");
    // The social network still hears both.
    EXPECT_NE(Outbox("social").rfind("tutorial_complete_unique"), Outbox("social").find("tutorial_complete_unique"));
}

TEST_F(AnalyticsTest, EveryChangeOfMoneyIsReportedWithTheAmountAskedAndOtherResourcesAreNot) {
    StartGame();
    Do("events");
    HybridData wallet;
    wallet.AddResource(ResourceType::Gold, 50, false);
    // The spend is far larger than the 50 just added. The wallet stops at 0, but the report keeps
    // the -1000 that was asked for.
    wallet.AddResource(ResourceType::Gold, -1000, false);
    wallet.AddResource(ResourceType::Currency2, 3, false);
    wallet.AddResource(ResourceType::Live, 1, false);
    wallet.AddResource(ResourceType::Undo, 2, false);
    // Gold and Currency2 count as money; the Live and Undo changes leave no push.
    EXPECT_EQ(Pushes("virtual_resource_transaction"),
              (std::vector<std::string>{"50 Gold", "-1000 Gold", "3 Currency2"}));
    EXPECT_EQ(wallet.Peek(ResourceType::Gold), 0) << "the spend is clamped, the report is not";
}
