/*
 * Checks what a feedback report sends, that secrets stay out of the logs, and how far the logs may
 * grow. AllLogs joins both log files and the lines in memory, so one search covers all three. The
 * feedback test first loads and shows an ad and tries the cheat password, so that the code
 * handling those secrets has run before the logs are searched.
 */
#include "devtools/CheatCode.h"
#include "platform/Device.h"
#include "services/ServicesScenario.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/hub/ServiceData.h"
#include "services/remote/ServicesConfig.h"
#include "services/support/SaveLog.h"
#include "services/tools/DeveloperKeys.h"
#include "support/LoopbackServer.h"

using namespace Kavri;

class SupportTest : public ServicesScenario {
protected:
    std::string AllLogs() const {
        std::string text;
        for (const char* file : {"log.txt", "log_non_encr.txt"}) {
            text += platform::ReadFile(options.device.dataFolder / file).value_or("");
        }
        for (const Logs& line : SaveLog::GetLog()) text += line.condition + "\n";
        return text;
    }
};

TEST_F(SupportTest, FeedbackPostsThePlainLogAndNoSecretReachesAnyLog) {
    std::string payload;
    bool hasFile = false;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Post("/hook", [&](const httplib::Request& request, httplib::Response& response) {
            // The report arrives as a form of several parts, with the JSON in one field and the
            // log as a file beside it.
            payload = request.get_file_value("payload_json").content;
            hasFile = request.has_file("file");
            response.set_content("{}", "application/json");
        });
    });
    StartGame();
    Services().config->discordWebhook = server.Url("/hook");
    PerWorld<LocalAdNetwork>().mode = AdsMode::Reward;
    WaitUntil([] { return Services().IsRewardLoaded(); });
    Services().ShowRewardAds({});
    Wait(1);
    const auto panel = CheatPanel();
    // Where there is no panel this step is left out. The result does not matter, only that the
    // password has passed through the code.
    if (panel) (void)panel->TryPassword(_KavriModules::CheatCode::GetOTPPassword());

    Services().SendEmail("", "");
    WaitUntil([&] { return !payload.empty(); });
    EXPECT_TRUE(hasFile);
    const base::Json sent = base::Json::Parse(payload);
    EXPECT_EQ(sent["content"].AsString(), "null");
    EXPECT_EQ(sent["embeds"].AsArray().size(), 4u);

    const std::string logs = AllLogs();
    // Shows that the logs were really filled; on empty logs the searches below would find nothing
    // and prove nothing.
    EXPECT_NE(logs.find("PlayerData:"), std::string::npos);
    const auto& ids = Services().config->ApplovinConfig.android;
    for (const std::string& secret :
         {DeveloperKeys::Get().logCipherKey, _KavriModules::CheatCode::GetOTPPassword(), ids.appID,
          Services().config->ApplovinConfig.ios.appID, Services().config->adjustConfig.androidID}) {
        EXPECT_EQ(logs.find(secret), std::string::npos) << secret;
    }
}

TEST_F(SupportTest, ALongLogIsCutToItsNewestPartAndTheFileKeepsToTheLimit) {
    StartGame();
    // Each line is 1 << 20 = 1,048,576 characters and a digit, so ten of them exceed the limit of
    // nine times that size.
    const std::string line(1 << 20, 'x');
    for (int i = 0; i < 10; ++i) SaveLog::AddLog({.condition = line + std::to_string(i)});
    SaveLog::AddLog({.condition = "the newest line"});
    Services().SaveLogToFile();
    const std::string plain = platform::ReadFile(options.device.dataFolder / "log_non_encr.txt").value_or("");
    EXPECT_LE(plain.size(), 9u * 1048576u);
    // The cut falls inside a line: dropping whole lines of this length would leave only about
    // eight of them, far below the limit.
    EXPECT_GT(plain.size(), 9u * 1048576u - 8);
    EXPECT_NE(plain.find("the newest line"), std::string::npos);
}

TEST_F(SupportTest, TheLogInMemoryKeepsOnlyItsNewestLines) {
    StartGame();
    for (size_t i = 0; i < 2 * SaveLog::kMaxLines; ++i) SaveLog::AddLog({.condition = std::to_string(i)});
    EXPECT_LE(SaveLog::GetLog().size(), SaveLog::kMaxLines);
    // Old lines may be dropped in blocks, but no more than a quarter of the limit may be missing
    // at the end.
    EXPECT_GE(SaveLog::GetLog().size(), SaveLog::kMaxLines * 3 / 4);
    EXPECT_EQ(SaveLog::GetLog().back().condition, std::to_string(2 * SaveLog::kMaxLines - 1));
}
