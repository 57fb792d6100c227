/*
 * Sends requests to a web server inside the test process and checks both ends: what the server
 * received and what the callback or the game was given. Answer turns an asynchronous request into
 * a returned text by waiting for the transfer, running the completions and polling while a large
 * answer is parsed. The gift code and event tests start the whole game and only then point one of
 * its endpoints at the local server. What the route handlers record is read after the transfers
 * have been waited for.
 */
#include <chrono>
#include <mutex>
#include <thread>

#include "core/record/PlayerSecret.h"
#include "platform/Device.h"
#include "services/ServicesScenario.h"
#include "services/hub/ServiceData.h"
#include "services/modules/GiftCodeController.h"
#include "services/modules/GiftCodeModule.h"
#include "services/modules/InternalEvent.h"
#include "services/modules/NetworkBase.h"
#include "services/time/Endpoints.h"
#include "support/LoopbackServer.h"

using namespace Kavri;
using _KavriModules::NetworkBase;
using namespace std::chrono_literals;

class RestTest : public ServicesScenario {
protected:
    /// Sends, and runs the answer's callback; the text it was given.
    std::string Answer(const std::function<void(NetworkBase::Done)>& send) {
        // Stays unset until the callback runs, so a callback that never came can be told from one
        // that was given the empty text.
        std::optional<std::string> answer;
        send([&answer](const std::string& data) { answer = data; });
        platform::Device& device = platform::TheDevice();
        // The wait lets the transfer finish and RunCompletions then hands the answer to the
        // callback, so the two must come in this order.
        device.http.WaitForAnswers(20s);
        device.RunCompletions();
        // A large answer is parsed on a thread, and handed over on a later frame.
        for (const auto limit = std::chrono::steady_clock::now() + 20s;
             NetworkBase::IsReading() && std::chrono::steady_clock::now() < limit;) {
            // Each round leaves the parsing thread a millisecond and then runs the completions,
            // where the parsed text is delivered. The 20 seconds are counted afresh here and keep
            // a stuck parse from hanging the test.
            std::this_thread::sleep_for(1ms);
            device.RunCompletions();
        }
        EXPECT_TRUE(answer.has_value());
        // No case expects this placeholder, so a missing answer also fails the caller's comparison
        // instead of passing for the empty text.
        return answer.value_or("<none>");
    }
};

TEST_F(RestTest, OnlyAStatusCodeOf200GivesTheDataAndEveryOtherReplyTheEmptyText) {
    StartEmpty();
    // 200 << 10 is 204,800 characters and 300 << 10 is 307,200. The first comes through whole and
    // the second gives the empty text, so the accepted size ends between the two.
    const std::string large(200 << 10, 'x');
    const std::string tooLarge = fmt::format(R"({{"statusCode": 200, "data": "{}"}})", std::string(300 << 10, 'x'));
    LoopbackServer server([&](httplib::Server& routes) {
        // The handler copies only the pointer to the body, which works because each body passed
        // here is a string literal that lives as long as the program.
        auto reply = [&routes](const char* path, int status, const char* body) {
            routes.Get(path, [status, body](const httplib::Request&, httplib::Response& response) {
                response.status = status;
                response.set_content(body, "application/json");
            });
        };
        reply("/object", 200, R"({"statusCode": 200, "data": {"rank": 3, "name": "A"}})");
        reply("/text", 200, R"({"statusCode": 200, "data": "ok"})");
        reply("/none", 200, R"({"statusCode": 200})");
        reply("/refused", 200, R"({"statusCode": 400, "data": {"rank": 3}})");
        // The code is a text here and not a number, and that does not count as 200.
        reply("/quoted", 200, R"({"statusCode": "200", "data": 1})");
        // The body alone would be a success, so this route shows that the HTTP status has to be
        // 200 as well.
        reply("/broken", 500, R"({"statusCode": 200, "data": 1})");
        reply("/garbage", 200, "<html>no</html>");
        const std::string largeBody = fmt::format(R"({{"statusCode": 200, "data": "{}"}})", large);
        // The handler needs its own copy, because largeBody ends with this set-up function and the
        // request comes later. tooLarge is declared before the server and outlives it, so a
        // reference is enough there.
        routes.Get("/large", [largeBody](const httplib::Request&, httplib::Response& response) {
            response.set_content(largeBody, "application/json");
        });
        routes.Get("/too-large", [&tooLarge](const httplib::Request&, httplib::Response& response) {
            response.set_content(tooLarge, "application/json");
        });
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // The expected result is the empty text, so the request must give up before these
            // eleven seconds are over. They still fit into the 20 seconds that Answer waits.
            std::this_thread::sleep_for(11s);
            response.set_content(R"({"statusCode": 200, "data": 1})", "application/json");
        });
    });
    // The data is handed over as JSON text, so a string keeps its quotes, an object loses its
    // blanks and an absent field reads null. The table below holds plain pointers, so this text
    // needs a variable that lives through the loop.
    const std::string largeData = '"' + large + '"';
    const std::pair<const char*, const char*> cases[] = {
        {"/large", largeData.c_str()},
        {"/too-large", ""},
        {"/object", R"({"rank":3,"name":"A"})"},
        {"/text", R"("ok")"},
        {"/none", "null"},
        {"/refused", ""},
        {"/quoted", ""},
        {"/broken", ""},
        {"/garbage", ""},
        {"/slow", ""},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Answer([&](NetworkBase::Done done) { NetworkBase::Get(server.Url(path), {}, {}, std::move(done)); }),
                  expected);
    }
}

TEST_F(RestTest, RequestsCarryTheirBodyQueryAndHeaders) {
    StartEmpty();
    std::vector<std::string> seen;
    LoopbackServer server([&seen](httplib::Server& routes) {
        auto record = [&seen](const httplib::Request& request, httplib::Response& response) {
            // The parts are joined by single blanks, and an empty body or a missing header still
            // leaves its blank. That is why the expected lines below have double and trailing
            // blanks.
            seen.push_back(request.method + " " + request.target + " " + request.body + " " +
                           request.get_header_value("Content-Type") + " " + request.get_header_value("x-access-token"));
            response.set_content(R"({"statusCode": 200, "data": true})", "application/json");
        };
        routes.Get("/page", record);
        routes.Post("/page", record);
        routes.Put("/page", record);
    });
    const NetworkBase::Headers token{{"x-access-token", "t0k3n"}};
    Answer([&](auto done) {
        NetworkBase::Get(server.Url("/page"), base::Json::Parse(R"({"page": 1, "pageSize": 20, "all": true})"), token,
                         std::move(done));
    });
    Answer([&](auto done) { NetworkBase::Get(server.Url("/page"), base::Json::Parse("{}"), {}, std::move(done)); });
    Answer([&](auto done) { NetworkBase::Post(server.Url("/page"), std::nullopt, {}, std::move(done)); });
    Answer([&](auto done) { NetworkBase::Put(server.Url("/page"), std::nullopt, {}, std::move(done)); });
    ASSERT_EQ(seen.size(), 4u);
    // The members become query parameters in the order they were written, and the boolean true is
    // spelled True.
    EXPECT_EQ(seen[0], "GET /page?page=1&pageSize=20&all=True  application/json t0k3n");
    EXPECT_EQ(seen[1], "GET /page  application/json ");
    // Without a body, POST sends the word null while PUT sends nothing at all.
    EXPECT_EQ(seen[2], "POST /page null application/json ");
    EXPECT_EQ(seen[3], "PUT /page  application/json ");
}

TEST_F(RestTest, AGiftCodeIsSentEncodedAndItsRewardsApplied) {
    std::string target;
    LoopbackServer server([&target](httplib::Server& routes) {
        routes.Put(R"(/api/gift-codes/(.+)/use)", [&target](const httplib::Request& request,
                                                            httplib::Response& response) {
            // The raw target is kept because the path that the route is matched against is already
            // decoded and would no longer show %2F or %20.
            target = request.target;
            response.set_content(
                R"({"statusCode": 200, "data": {"rewards": {"isNoAds": true, "playerData": {"level": "25", "isTester": "true", "nope": "1", "hybridData": "x"}}}})",
                "application/json");
        });
    });
    StartGame();
    const_cast<std::string&>(Endpoints::Get().gameNetwork) = server.Url("");
    // Once trimmed, a code of one or two dots would be a step in the path and not a name, so no
    // address is made for it.
    EXPECT_FALSE(_KavriModules::GiftCodeModule::UrlFor(" .. "));
    EXPECT_FALSE(_KavriModules::GiftCodeModule::UrlFor("."));
    EXPECT_FALSE(Controllers::Get<GiftCodeController>()->UseGiftCode("  SPRING/26 2  "));
    platform::TheDevice().http.WaitForAnswers(20s);
    // The reply changes the game's data on a later frame, so the game has to run on a little after
    // the transfer has ended.
    Wait(0.1);
    // The outer blanks are trimmed, while the slash and the inner blank are encoded so that the
    // code stays a single step of the path.
    EXPECT_EQ(target, "/api/gift-codes/SPRING%2F26%202/use");
    EXPECT_TRUE(Pool::Get<ServiceData>().isNoAds);
    // The reply gives the level as the text "25" and the flag as "true", and both are converted.
    // The unknown field and the unusable hybridData beside them do not stop the others from being
    // applied.
    EXPECT_EQ(IDataExt::PlayerData().level, 25);
    EXPECT_TRUE(IDataExt::PlayerData().isTester);
    // The code reaches no log in the clear.
    Services().SaveLogToFile();
    EXPECT_EQ(platform::ReadFile(options.device.dataFolder / "log_non_encr.txt").value_or("").find("SPRING"),
              std::string::npos);
}

TEST_F(RestTest, TwoQuickEventsEachPostTheirOwnBody) {
    std::vector<std::string> names;
    std::mutex namesLock;
    LoopbackServer server([&](httplib::Server& routes) {
        routes.Post("/api/events", [&](const httplib::Request& request, httplib::Response& response) {
            // The server answers on threads of its own, both at once.
            const std::lock_guard lock(namesLock);
            names.push_back(base::Json::Parse(request.body)["eventName"].AsString());
            response.set_content(R"({"statusCode": 200, "data": null})", "application/json");
        });
    });
    StartGame();
    const_cast<std::string&>(Endpoints::Get().eventCollection) = server.Url("/api/events");
    // No frame is run between the two pushes, so if they shared one body, the same name would turn
    // up twice.
    InternalEvent::Push("first", base::Json::Parse(R"({"a": 1})"));
    InternalEvent::Push("second");
    Wait(0.1);
    platform::TheDevice().http.WaitForAnswers(20s);
    Wait(0.1);
    // Either request may arrive first, so the names are sorted before they are compared.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
}
