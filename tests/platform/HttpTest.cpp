/*
 * Sends real requests to servers on the loopback address and checks what arrives there and what
 * comes back. Most tests go through Fetch, which sends one request, waits for it and lets Poll
 * deliver the answer; the callback test drives Send and Poll itself. The Echo route turns a
 * request into text, so that a single comparison covers its method, query, header and body.
 * Redirects and oversized answers need servers of their own, which those tests start beside the
 * fixture's.
 */
#include "platform/Http.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Writes "METHOD|q|X-Key|body", then a bracket for each uploaded part. A missing parameter or
// header reads as empty text, so a bare PUT gives "PUT|||".
void Echo(const httplib::Request& request, httplib::Response& response) {
    response.body = request.method + "|" + request.get_param_value("q") + "|" + request.get_header_value("X-Key") +
                    "|" + request.body;
    for (const auto& [name, part] : request.files) {
        response.body += fmt::format("[{} {} {} {}]", name, part.filename, part.content_type, part.content);
    }
}

class HttpTest : public testing::Test {
protected:
    // Send must not call back by itself: the answer is delivered by Poll, on the caller's thread.
    // The callback writes to a local variable, so it has to run before this returns; if it has
    // not, value() throws.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside the call";
        http.WaitForAnswers(20s);
        http.Poll();
        EXPECT_FALSE(http.IsBusy());
        return answer.value();
    }

    // Holds back the /slow route until a test sets it. Being declared before the server, it is
    // destroyed after it, while a handler may still be waiting. A promise gives out its future
    // only once, so a test can ask for /slow a single time.
    std::promise<void> release;
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get("/echo", Echo).Post("/echo", Echo).Put("/echo", Echo);
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response&) { release.get_future().wait(); });
    }};
    Http http;
};

TEST_F(HttpTest, SendsEachMethodWithItsHeadersAndBytes) {
    const std::string url = server.Url("/echo");
    // The length is given because the text has a zero byte in the middle, which must survive the
    // trip.
    const std::string binary("a\0b", 3);
    // Unencoded, the "&" would end the parameter and the "+" would be read as a space.
    EXPECT_EQ(Fetch({.url = url + "?q=" + UrlEncode("é &=+"), .headers = {{"X-Key", "7"}}}).body, "GET|é &=+|7|");
    EXPECT_EQ(Fetch({.method = HttpMethod::Post, .url = url, .body = binary}).body, "POST|||" + binary);
    EXPECT_EQ(Fetch({.method = HttpMethod::Put, .url = url}).body, "PUT|||");

    const HttpResponse form =
        Fetch({.method = HttpMethod::Post,
               .url = url,
               .form = {{"file", binary, "text/plain", "log.txt"}, {"payload", "{}", "application/json"}}});
    EXPECT_TRUE(form.Ok());
    // The payload part has no file name, hence the two spaces after its name.
    EXPECT_EQ(form.body, "POST|||[file log.txt text/plain " + binary + "][payload  application/json {}]");
}

TEST_F(HttpTest, EveryFailureIsAnsweredWithAnError) {
    // A server that answers with an error keeps its status, unlike the requests below, which get
    // no answer and report status 0.
    const HttpResponse missing = Fetch({.url = server.Url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());

    // These fail at different points: no address, a scheme that is not HTTP, a port where nothing
    // is expected to listen, a header value whose line break would make a second header, and a
    // server slower than the time allowed.
    const HttpRequest unanswered[] = {
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = "http://127.0.0.1:1/"},
        {.url = server.Url("/echo"), .headers = {{"X-Key", "7\r\nX-Other: 8"}}},
        {.url = server.Url("/slow"), .timeoutSeconds = 0.1},
    };
    for (const HttpRequest& request : unanswered) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Ok()) << request.url;
        EXPECT_EQ(response.status, 0) << request.url;
    }
    // The client gave up on /slow long ago, but its handler still waits. This lets it return
    // before the server is taken down.
    release.set_value();
}

TEST_F(HttpTest, ACallbackMayThrowOrSendAgain) {
    const LogCapture log(base::LogLevel::Exception);
    int answers = 0;
    // An empty request fails without any network, so its answer is ready for the next Poll and no
    // waiting is needed.
    http.Send({}, [](const HttpResponse&) { throw std::runtime_error("oops"); });
    http.Send({}, [&](const HttpResponse&) { http.Send({}, [&](const HttpResponse&) { ++answers; }); });
    http.Poll();
    EXPECT_TRUE(log.Contains("oops"));
    // The request sent from inside a callback is answered by the following Poll, not by the one
    // that is running.
    EXPECT_EQ(answers, 0);
    http.Poll();
    EXPECT_EQ(answers, 1);
}

/// What a server elsewhere was sent, each request as "METHOD|token|body".
class Elsewhere {
public:
    // Returns a copy under the lock, since the server's threads may be adding to the list.
    std::vector<std::string> Seen() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Seen;
    }
    std::string Url() const { return m_Server.Url("/"); }

private:
    void Record(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(m_Mutex);
        m_Seen.push_back(request.method + "|" + request.get_header_value("x-access-token") + "|" + request.body);
        response.body = "elsewhere";
    }

    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Seen;
    // Declared last, so that the mutex and the list exist before a request can come in and are
    // still there while the server stops. The routes keep a pointer to this object, so it must
    // stay where it is.
    LoopbackServer m_Server{[this](httplib::Server& routes) {
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            Record(request, response);
        };
        routes.Get("/", record).Post("/", record).Put("/", record);
    }};
};

TEST_F(HttpTest, ATokenOrABodyNeverFollowsARedirectToAnotherHost) {
    const Elsewhere elsewhere;
    // Takes both the status and the target from the query, so one route serves every row of the
    // table.
    const auto moved = [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.get_param_value("status"));
        response.set_header("Location", request.get_param_value("to"));
    };
    const LoopbackServer mover([&](httplib::Server& routes) {
        routes.Get("/moved", moved).Post("/moved", moved).Put("/moved", moved).Get("/echo", Echo).Post("/echo", Echo);
        routes.Get("/loop",
                   [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
    });
    // The target is an address itself and has to be encoded to fit into the query as one value.
    const auto movedTo = [&](int status, const std::string& to) {
        return mover.Url(fmt::format("/moved?status={}&to={}", status, UrlEncode(to)));
    };
    const std::pair<std::string, std::string> token{"x-access-token", "secret"};
    const std::pair<std::string, std::string> json{"Content-Type", "application/json"};
    const struct {
        const char* what;
        HttpRequest request;
        std::string answer;  ///< Empty where it fails.
        // Everything seen since the first row, not by this row alone: one server serves the whole
        // table. The last row therefore expects two GETs, one of them from the row before, and the
        // order of the rows matters.
        std::vector<std::string> seenElsewhere;
    } cases[] = {
        {"a token to the same host",
         {.url = movedTo(307, mover.Url("/echo")), .headers = {{"X-Key", "7"}}},
         "GET||7|",
         {}},
        {"a body to the same host",
         {.method = HttpMethod::Post, .url = movedTo(308, mover.Url("/echo")), .body = "b"},
         "POST|||b",
         {}},
        {"a token", {.url = movedTo(307, elsewhere.Url()), .headers = {token}}, "", {}},
        {"a token, as a POST turns GET",
         {.method = HttpMethod::Post, .url = movedTo(302, elsewhere.Url()), .headers = {json, token}},
         "",
         {}},
        {"a login in the body",
         {.method = HttpMethod::Post,
          .url = movedTo(307, elsewhere.Url()),
          .headers = {json},
          .body = R"({"playerId":"me"})"},
         "",
         {}},
        {"a login in a body put",
         {.method = HttpMethod::Put, .url = movedTo(301, elsewhere.Url()), .body = "me"},
         "",
         {}},
        {"a POST that turns GET",
         {.method = HttpMethod::Post, .url = movedTo(303, elsewhere.Url()), .headers = {json}, .body = "me"},
         "elsewhere",
         {"GET||"}},
        {"a plain GET", {.url = movedTo(302, elsewhere.Url())}, "elsewhere", {"GET||", "GET||"}},
    };
    // Statuses 307 and 308 repeat the method and the body, so a POST with a body is stopped at
    // another host. A POST answered with 303 becomes a GET without its body and may go on, while
    // one answered with 302 is still stopped if it carries a token. A PUT keeps its body even on
    // 301.
    for (const auto& [what, request, answer, seenElsewhere] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.Ok(), !answer.empty()) << what << ": " << response.error;
        EXPECT_EQ(response.body, answer) << what;
        EXPECT_EQ(elsewhere.Seen(), seenElsewhere) << what;
    }
    // The route leads to itself, so only a limit on the number of redirects ends the request.
    const HttpResponse loop = Fetch({.url = mover.Url("/loop")});
    EXPECT_EQ(loop.error, "Too many redirects");
}

TEST_F(HttpTest, AnAnswerPastItsSizeFailsAndIsLoggedOnce) {
    constexpr size_t kMost = 1 << 20;
    const std::string large(3 * kMost, 'x');
    // The first route announces its length before the body. The chunked one does not, so there the
    // client finds out only by counting what arrives.
    const LoopbackServer hostile([&](httplib::Server& routes) {
        routes.Get("/sized", [&](const httplib::Request&, httplib::Response& response) { response.body = large; });
        routes.Get("/chunked", [&](const httplib::Request&, httplib::Response& response) {
            // Called again with the bytes sent so far as the offset: 3 MiB in pieces of 64 KiB
            // makes 48 writes, and the call after them ends the answer.
            response.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
                if (offset >= large.size()) return sink.done(), true;
                return sink.write(large.data() + offset, std::min<size_t>(64 << 10, large.size() - offset));
            });
        });
    });
    for (const char* path : {"/sized", "/chunked"}) {
        const LogCapture log;
        const HttpResponse response = Fetch({.url = hostile.Url(path), .mostAnswerBytes = kMost});
        EXPECT_FALSE(response.Ok()) << path;
        EXPECT_TRUE(response.body.empty()) << path;
        EXPECT_EQ(response.error, "The answer is larger than 1048576 bytes") << path;
        EXPECT_EQ(log.lines.size(), 1U) << path;
        // An answer of exactly the permitted size is still accepted.
        EXPECT_TRUE(Fetch({.url = hostile.Url(path), .mostAnswerBytes = large.size()}).Ok()) << path;
    }
}

}  // namespace
}  // namespace platform
