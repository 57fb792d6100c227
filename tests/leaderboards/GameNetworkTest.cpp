// The game network's client against a real server on this machine: what each operation sends, a login that fails in
// every way before it succeeds, and what never reaches the log.
#include <chrono>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "leaderboards/rest/LeaderboardModule.h"
#include "platform/Device.h"
#include "services/ServicesScenario.h"
#include "services/time/Endpoints.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Kavri;
using _KavriModules::LeaderboardModule;
using namespace std::chrono_literals;

// The retry test searches the log for this token and the player id below, so both must be strings
// that no ordinary log line would contain.
constexpr const char* kToken = "tok-93f1c2e8a7";
constexpr const char* kPlayerId = "player-5d2a9b71";

// Runs the game against a loopback server that writes down what it receives. The handlers run on
// the server's threads while the test runs on its own, so the mutex guards the recorded requests
// and the login counter.
class GameNetwork : public ServicesScenario {
protected:
    void SetUp() override {
        server.emplace([this](httplib::Server& routes) {
            // This route must be registered before the catch-all POST below: httplib takes the
            // first pattern that matches, and the wide one matches the login path too.
            routes.Post("/api/auth/login-custom", [this](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard lock(mutex);
                Record(request);
                // The nth login gets the nth scripted reply, and logins past the end of the list
                // succeed. With one reply of "500", the first login fails and the second gets
                // GoodLogin.
                const size_t attempt = logins++;
                const std::string reply = attempt < loginReplies.size() ? loginReplies[attempt] : GoodLogin();
                // The mutex stays held through the sleep, so Seen and other requests wait it out.
                // The body sent afterwards is the bare word, which is not JSON either.
                if (reply == "slow") std::this_thread::sleep_for(11s);
                if (reply == "500") response.status = 500;
                response.set_content(reply, "application/json");
            });
            // Answers everything but the login with one fixed body, whose data object the tests'
            // callbacks recognise.
            const auto record = [this](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard lock(mutex);
                Record(request);
                response.set_content(R"({"statusCode": 200, "data": {"ok": true}})", "application/json");
            };
            routes.Get(R"(/api/.*)", record);
            routes.Post(R"(/api/.*)", record);
            routes.Put(R"(/api/.*)", record);
        });
        StartGame();
        LeaderboardModule::Reset();
        // Points the client at the loopback server. This has to happen before a test calls Login,
        // and the server has to be running by then for its address to be known.
        const_cast<std::string&>(Endpoints::Get().gameNetwork) = server->Url("");
    }

    static std::string LoginWith(std::string_view token, std::string_view userId) {
        return fmt::format(
            R"({{"statusCode": 200, "data": {{"accessToken": "{}", "userInfo": {{"country": "VN", "userId": "{}"}}}}}})",
            token, userId);
    }

    static std::string GoodLogin() { return LoginWith(kToken, "u7"); }

    // Writes one line of method, target, body and token, parted by single spaces. An empty body
    // therefore leaves two spaces before the token, and a missing token leaves a trailing space.
    // The target is kept as sent, with its query and percent escapes. The caller must hold the
    // mutex.
    void Record(const httplib::Request& request) {
        seen.push_back(request.method + " " + request.target + " " + request.body + " " +
                       request.get_header_value("x-access-token"));
    }

    /// Runs frames until the requests have been answered and their answers handed over.
    void Settle(double seconds = 0.1) {
        // The wait for the network comes first, since the frames run afterwards are what hand the
        // answers to the callbacks. Its limit of 30 s leaves room for the slow reply's 11 s.
        platform::TheDevice().http.WaitForAnswers(30s);
        Wait(seconds);
    }

    // Returns a copy made under the lock, so a test can sort and compare it while the server may
    // still be recording.
    std::vector<std::string> Seen() {
        const std::lock_guard lock(mutex);
        return seen;
    }

    // Drops the login's own request from the record, so a test sees only what it sends itself. The
    // login counter is not reset.
    void LogIn() {
        LeaderboardModule::Login(kPlayerId, "fizzora-test");
        Settle();
        ASSERT_TRUE(LeaderboardModule::IsLogin());
        const std::lock_guard lock(mutex);
        seen.clear();
    }

    std::mutex mutex;
    std::vector<std::string> seen;
    std::vector<std::string> loginReplies;
    size_t logins = 0;
    // Declared last so that it is destroyed first, while the mutex and the lists its handlers use
    // still exist.
    std::optional<LoopbackServer> server;
};

TEST_F(GameNetwork, EveryOperationSendsItsMethodPathQueryBodyAndToken) {
    LogIn();
    EXPECT_EQ(LeaderboardModule::CountryCode(), "VN");
    EXPECT_EQ(LeaderboardModule::UserId(), "u7");
    int answered = 0;
    // The server sends the object with a space after the colon and the match has none: the
    // callback gets the data object alone, written out again compactly, not the raw response.
    const auto done = [&answered](const std::string& data) {
        if (data == R"({"ok":true})") ++answered;
    };
    LeaderboardModule::UpdatePlatformId("p2");
    LeaderboardModule::GetProfile(done);
    LeaderboardModule::UpdateProfile(done);
    LeaderboardModule::SubmitScore("Level", 100);
    LeaderboardModule::GetGlobalLB("Level", 1, 100, done);
    LeaderboardModule::GetCountryLB("Level", 2, 50, done);
    LeaderboardModule::GetGlobalAroundMe("Level", 10, done);
    LeaderboardModule::GetCountryAroundMe("Level", 5, done);
    LeaderboardModule::JoinLeaderBoardGroup("Level", "weekly", done);
    LeaderboardModule::CreateClan("Fizz", "we pour", "open", 30, 12, "trophy", "b1", done);
    LeaderboardModule::SearchClan("fi zz", "open", 1, 20, done);
    LeaderboardModule::GetClan("c1", true, done);
    LeaderboardModule::GetClan("c1", false, done);
    LeaderboardModule::GetCurrentClan(done);
    // The slash in this id must reach the server as %2F, or it would split the id into two path
    // segments. The space in "m 9" below becomes %20 likewise.
    LeaderboardModule::UpdateClanInfo("c/2", "Fizz", "d", "closed", "level", "b2", 20, 5, done);
    LeaderboardModule::LeaveClan("c1", done);
    LeaderboardModule::GetClanMember("c1", done);
    // This call and the next send the same request, which is why the expected list holds that line
    // twice.
    LeaderboardModule::RequestJoinMember("c1", done);
    LeaderboardModule::GetRequestJoinClan("c1", done);
    LeaderboardModule::CreateClanChat("c1", "hi", done);
    LeaderboardModule::CreateRequestLive("c1", 5, done);
    LeaderboardModule::UpdateRequestLive("c1", "m 9", 2, 5, done);
    Settle();
    std::vector<std::string> seenNow = Seen();
    // Requests may arrive in another order than they were made, so both lists are sorted before
    // the comparison.
    std::ranges::sort(seenNow);
    const std::string t = kToken;
    std::vector<std::string> expected{
        "PUT /api/auth/account {\"playerId\":\"p2\"} " + t,
        "GET /api/auth/profile  " + t,
        "PUT /api/auth/profile  " + t,
        "POST /api/leaderboards/submit {\"keyName\":\"Level\",\"value\":100,\"country\":\"VN\"} " + t,
        "GET /api/leaderboards/global?keyName=Level&country=VN&page=1&pageSize=100  " + t,
        "GET /api/leaderboards/country?keyName=Level&country=VN&page=2&pageSize=50  " + t,
        "GET /api/leaderboards/global/around-me?keyName=Level&country=VN&size=10  " + t,
        "GET /api/leaderboards/country/around-me?keyName=Level&country=VN&size=5  " + t,
        "GET /api/leaderboard-groups/join?keyName=Level&type=weekly  " + t,
        "POST /api/clans {\"name\":\"Fizz\",\"description\":\"we pour\",\"type\":\"open\",\"scoreType\":\"trophy\","
        "\"badge\":\"b1\",\"maxMembers\":30,\"requireLevel\":12} " +
            t,
        "GET /api/clans?search=fi%20zz&type=open&page=1&pageSize=20  " + t,
        "GET /api/clans/c1?includeMembers=True  " + t,
        "GET /api/clans/c1?includeMembers=False  " + t,
        "GET /api/auth/my-clan  " + t,
        "PUT /api/clans/c%2F2 {\"name\":\"Fizz\",\"description\":\"d\",\"type\":\"closed\",\"scoreType\":\"level\","
        "\"badge\":\"b2\",\"maxMembers\":20,\"requireLevel\":5} " +
            t,
        "PUT /api/clans/c1/leave  " + t,
        "GET /api/clans/c1/members  " + t,
        "POST /api/clans/c1/join-request null " + t,
        "POST /api/clans/c1/join-request null " + t,
        "POST /api/clans/c1/chats {\"type\":\"string\",\"content\":{\"msg\":\"hi\"}} " + t,
        "POST /api/clans/c1/chats {\"type\":\"request-live\",\"content\":{\"msg\":\"\",\"current\":0,\"max\":5}} " + t,
        "PUT /api/clans/c1/chats/m%209 "
        "{\"type\":\"request-live\",\"content\":{\"msg\":\"\",\"current\":2,\"max\":5}} " +
            t,
    };
    std::ranges::sort(expected);
    EXPECT_EQ(seenNow, expected);
    // There are 22 calls, and UpdatePlatformId and SubmitScore take no callback, which leaves 20.
    EXPECT_EQ(answered, 20) << "all but the two that are only started";
}

TEST_F(GameNetwork, AnUnknownCountryIsLeftOutOfTheScoreAndTheQueries) {
    // The same reply as LoginWith builds, but without the country field.
    loginReplies = {fmt::format(
        R"({{"statusCode": 200, "data": {{"accessToken": "{}", "userInfo": {{"userId": "u7"}}}}}})", kToken)};
    LogIn();
    ASSERT_EQ(LeaderboardModule::CountryCode(), std::nullopt);
    LeaderboardModule::SubmitScore("Level", 100);
    LeaderboardModule::GetGlobalAroundMe("Level", 10, {});
    Settle();
    std::vector<std::string> seenNow = Seen();
    std::ranges::sort(seenNow);
    const std::string t = kToken;
    EXPECT_EQ(seenNow, (std::vector<std::string>{
                           "GET /api/leaderboards/global/around-me?keyName=Level&size=10  " + t,
                           "POST /api/leaderboards/submit {\"keyName\":\"Level\",\"value\":100} " + t,
                       }));
}

TEST_F(GameNetwork, IdsThatWouldLeaveTheirPlaceInThePathSendNothing) {
    LogIn();
    std::vector<std::string> answers;
    const auto done = [&answers](const std::string& data) { answers.push_back(data); };
    // Percent-encoding leaves dots as they are, so "/api/clans/.." would resolve to "/api", and an
    // empty id would name the whole collection.
    LeaderboardModule::GetClan("..", true, done);
    LeaderboardModule::LeaveClan(".", done);
    LeaderboardModule::GetClanMember("", done);
    // The clan id is fine here; the message id alone is enough to hold the request back.
    LeaderboardModule::UpdateRequestLive("c1", "..", 1, 2, done);
    Settle();
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(answers, (std::vector<std::string>(4, ""))) << "each answered, empty, on a later frame";
}

TEST_F(GameNetwork, NothingIsSentBeforeALoginOrToAnEmptyHost) {
    std::vector<std::string> lines;
    // Declared after the list it writes to, so it goes away before the list does.
    const base::LogListener listener([&lines](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::optional<std::string> answer;
    LeaderboardModule::SubmitScore("Level", 100);
    LeaderboardModule::GetProfile([&answer](const std::string& data) { answer = data; });
    Settle();
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(answer, "");
    // SubmitScore has no callback, so its log line is the only sign that it was turned down.
    EXPECT_TRUE(std::ranges::count(lines, "Not logged in") == 2);

    const_cast<std::string&>(Endpoints::Get().gameNetwork).clear();
    LeaderboardModule::Login(kPlayerId, "fizzora-test");
    Settle();
    EXPECT_TRUE(Seen().empty());
    EXPECT_FALSE(LeaderboardModule::IsLogin());
}

TEST_F(GameNetwork, ALoginRetriesEveryFiveSecondsThroughEveryBadAnswerAndLogsNoSecret) {
    std::vector<std::string> lines;
    const base::LogListener listener([&lines](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The first six fail as answers: refused, a server error, broken JSON, no token, data of the
    // wrong type, too late. The rest parse but carry unfit values: a token that is too long, has a
    // line break or a null character, a user id too long or with a line break, and a body of over
    // 300 KB. The token becomes a header's value, where a line break would begin another header.
    loginReplies = {
        R"({"statusCode": 401, "data": null})",
        "500",
        "{ not json",
        R"({"statusCode": 200, "data": {"userInfo": {}}})",
        R"({"statusCode": 200, "data": 7})",
        "slow",
        LoginWith(std::string(5000, 't'), "u7"),
        LoginWith("tok\\r\\nX-Other: 1", "u7"),
        LoginWith("tok\\u0000", "u7"),
        LoginWith(kToken, std::string(200, '7')),
        LoginWith(kToken, "u7\\n"),
        LoginWith(std::string(300 << 10, 't'), "u7"),
    };
    LeaderboardModule::Login(kPlayerId, "fizzora-test");
    for (size_t attempt = 1; attempt <= loginReplies.size(); ++attempt) {
        Settle();
        EXPECT_FALSE(LeaderboardModule::IsLogin()) << attempt;
        // Waits just past the retry delay, so the next attempt has been sent when the loop comes
        // round to Settle.
        Wait(LeaderboardModule::kRetrySeconds + 0.2);
    }
    Settle();
    EXPECT_TRUE(LeaderboardModule::IsLogin());
    // Twelve bad replies and the good one make 13 logins from a single call.
    EXPECT_EQ(logins, loginReplies.size() + 1);
    // The line ends in a space because a login carries no token.
    EXPECT_EQ(Seen().back(),
              "POST /api/auth/login-custom {\"playerId\":\"player-5d2a9b71\",\"gameCode\":\"fizzora-test\","
              "\"platform\":\"ios\"} ");
    EXPECT_EQ(LeaderboardModule::Header(), (LeaderboardModule::Headers{{"x-access-token", kToken}}));

    // Logged in, a new login replaces the token's header rather than adding one.
    LeaderboardModule::Login(kPlayerId, "fizzora-test");
    Settle();
    EXPECT_EQ(LeaderboardModule::Header().size(), 1U);

    // Without any lines the loop below would pass having checked nothing.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kPlayerId), std::string::npos) << line;
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
}

TEST_F(GameNetwork, ASecondLoginEndsTheWaitOfTheFirst) {
    loginReplies = {"500"};
    // This login is answered with the 500 and is waiting to retry when the second one starts.
    LeaderboardModule::Login(kPlayerId, "a");
    Settle();
    LeaderboardModule::Login(kPlayerId, "b");
    Settle();
    EXPECT_TRUE(LeaderboardModule::IsLogin());
    // Three retry delays give a leftover retry ample time to show up as a third login.
    Wait(LeaderboardModule::kRetrySeconds * 3);
    Settle();
    EXPECT_EQ(logins, 2U) << "the first loop's retry never comes";
}

}  // namespace
