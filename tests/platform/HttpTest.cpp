#include "platform/Http.h"

#include <gtest/gtest.h>

#include <future>

#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

void Echo(const httplib::Request& request, httplib::Response& response) {
    response.body = request.method + "|" + request.get_param_value("q") + "|" + request.get_header_value("X-Key") +
                    "|" + request.body;
    for (const auto& [name, part] : request.files) {
        response.body += fmt::format("[{} {} {} {}]", name, part.filename, part.content_type, part.content);
    }
}

class HttpTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside the call";
        http.WaitForAnswers(20s);
        http.Poll();
        EXPECT_FALSE(http.IsBusy());
        return answer.value();
    }

    std::promise<void> release;
    LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get("/echo", Echo).Post("/echo", Echo).Put("/echo", Echo);
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response&) { release.get_future().wait(); });
    }};
    Http http;
};

TEST_F(HttpTest, SendsEachMethodWithItsHeadersAndBytes) {
    const std::string url = server.Url("/echo");
    const std::string binary("a\0b", 3);
    EXPECT_EQ(Fetch({.url = url + "?q=" + UrlEncode("é &=+"), .headers = {{"X-Key", "7"}}}).body, "GET|é &=+|7|");
    EXPECT_EQ(Fetch({.method = HttpMethod::Post, .url = url, .body = binary}).body, "POST|||" + binary);
    EXPECT_EQ(Fetch({.method = HttpMethod::Put, .url = url}).body, "PUT|||");

    const HttpResponse form =
        Fetch({.method = HttpMethod::Post,
               .url = url,
               .form = {{"file", binary, "text/plain", "log.txt"}, {"payload", "{}", "application/json"}}});
    EXPECT_TRUE(form.Ok());
    EXPECT_EQ(form.body, "POST|||[file log.txt text/plain " + binary + "][payload  application/json {}]");
}

TEST_F(HttpTest, EveryFailureIsAnsweredWithAnError) {
    const HttpResponse missing = Fetch({.url = server.Url("/missing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());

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
    release.set_value();
}

TEST_F(HttpTest, ACallbackMayThrowOrSendAgain) {
    const LogCapture log(base::LogLevel::Exception);
    int answers = 0;
    http.Send({}, [](const HttpResponse&) { throw std::runtime_error("oops"); });
    http.Send({}, [&](const HttpResponse&) { http.Send({}, [&](const HttpResponse&) { ++answers; }); });
    http.Poll();
    EXPECT_TRUE(log.Contains("oops"));
    EXPECT_EQ(answers, 0);
    http.Poll();
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace platform
