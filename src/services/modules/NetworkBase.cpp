/*
 * Sends JSON requests and gives each caller the "data" of the reply as text, or the empty text on
 * failure. Post, Get and Put log the request with its secret masked and share Send. The reply goes
 * through Answer, which reads a small one at once and a larger one on a thread, then through
 * Deliver, which logs the outcome and calls back. A count of readings under way is kept for
 * IsReading.
 */
#include "services/modules/NetworkBase.h"

#include <chrono>
#include <future>
#include <memory>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/support/SaveLog.h"

namespace _KavriModules {
namespace {

// Masks the secret in text meant for the log. Both forms are needed: "A/B" stands in an address as
// "A%2FB", which a search for the plain text would miss.
std::string Hidden(std::string text, std::string_view secret) {
    if (secret.empty()) return text;
    // As it stands, and as it stands in an address.
    for (const std::string& form : {std::string(secret), platform::UrlEncode(secret)}) {
        for (size_t at = text.find(form); at != std::string::npos; at = text.find(form, at)) {
            text.replace(at, form.size(), Kavri::Masked(secret));
        }
    }
    return text;
}

// A value as it goes into a query. Booleans are written "True" and "False", unlike in JSON, and
// arrays and objects give the empty text.
std::string ValueText(const base::Json& value) {
    switch (value.GetKind()) {
        case base::Json::Kind::String: return value.AsString();
        case base::Json::Kind::Bool: return value.AsBool() ? "True" : "False";
        case base::Json::Kind::Null: return "null";
        case base::Json::Kind::Int:
        case base::Json::Kind::Real: return value.Dump();
        default: return "";
    }
}

/// Some ten times the largest page of a board: past it an answer is a fault or an attack. Reading even 2 MB in the
/// frame, as it arrives, lengthened the frame past 8 ms.
constexpr size_t kMostAnswerBytes = 256 << 10;
/// A larger answer is parsed on a thread, since parsing it would lengthen the frame.
constexpr size_t kMostBytesParsedInFrame = 64 << 10;

/// What an answer says. Reading it logs nothing, so that it may run on any thread.
struct Reading {
    // The "data" member as dumped JSON, so a string keeps its quotes. It is set only when the
    // reply counts as a success.
    std::optional<std::string> data;
    /// Why there is no data.
    std::string failure;
    // Kept apart from the failure so that Report can log it later, outside the reading thread.
    std::string parseError;
};

// Success takes two things: the HTTP response is Ok, and the body's own "statusCode" is the
// integer 200. The text "200" does not count.
Reading Read(const platform::HttpResponse& response) {
    if (!response.Ok()) return {.failure = response.error};
    // Filled in beforehand, so it stands for both a wrong status code and a body that does not
    // parse. Report ignores it once data is set.
    Reading reading{.failure = fmt::format("{} bytes, status {}", response.body.size(), response.status)};
    try {
        const base::Json reply = base::Json::Parse(response.body);
        const base::Json* status = reply.Find("statusCode");
        if (status && status->GetKind() == base::Json::Kind::Int && status->AsInt() == 200) {
            reading.data = reply["data"].Dump();
        }
    } catch (const base::JsonError& error) {
        reading.parseError = error.what();
    }
    return reading;
}

void Report(const Reading& reading, size_t bytes) {
    // The reply may hold tokens: only its size is logged.
    if (reading.data) return base::LogInfo("<color=#00ff00ff>Success</color>:{} bytes", bytes);
    if (!reading.parseError.empty()) base::LogInfo("{}", reading.parseError);
    base::LogInfo("<color=#ff0000ff>Failed</color>:{}", reading.failure);
}

void Deliver(const Reading& reading, size_t bytes, const NetworkBase::Done& onDone) {
    Report(reading, bytes);
    if (onDone) onDone(reading.data.value_or(""));
}

// PerWorld is asked by type, so the count has a type of its own.
struct ReadingsOffTheFrame {
    int count = 0;
};

int& ReadingsUnderWay() {
    return engine::PerWorld<ReadingsOffTheFrame>().count;
}

/// Looks once a frame whether the thread has read the answer.
void DeliverOnceRead(std::shared_ptr<std::future<Reading>> reading, size_t bytes, NetworkBase::Done onDone) {
    platform::TheDevice().mainThread.Post([reading = std::move(reading), bytes, onDone = std::move(onDone)]() mutable {
        // A wait of zero only asks whether the reading is done, so the main thread never blocks
        // here. If it is not, the same call is posted again.
        if (reading->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return DeliverOnceRead(std::move(reading), bytes, std::move(onDone));
        }
        // Counted down before the delivery, so that a callback which asks IsReading no longer
        // finds its own answer counted.
        --ReadingsUnderWay();
        Deliver(reading->get(), bytes, onDone);
    });
}

// Up to and including 65536 bytes the answer is read and delivered within this call. From 65537 up
// to the limit of 262144 it is read on a thread and delivered by a later post to the main thread.
void Answer(const platform::HttpResponse& response, NetworkBase::Done onDone) {
    if (response.body.size() <= kMostBytesParsedInFrame) return Deliver(Read(response), response.body.size(), onDone);
    ++ReadingsUnderWay();
    // The thread gets its own copy of the response, since the reference may not outlive this call.
    // A future cannot be copied, so a shared pointer carries it from post to post; letting go of
    // the last one would wait for the thread to end.
    auto reading =
        std::make_shared<std::future<Reading>>(std::async(std::launch::async, [response] { return Read(response); }));
    DeliverOnceRead(std::move(reading), response.body.size(), std::move(onDone));
}

void Send(platform::HttpMethod method, std::string url, std::string body, const NetworkBase::Headers& headers,
          NetworkBase::Done onDone) {
    platform::HttpRequest request{.method = method,
                                  .url = std::move(url),
                                  .body = std::move(body),
                                  .timeoutSeconds = NetworkBase::TIMEOUT,
                                  .mostAnswerBytes = kMostAnswerBytes};
    request.headers.emplace_back("Content-Type", "application/json");
    // The caller's headers are added after Content-Type and do not replace it.
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    platform::TheDevice().http.Send(
        std::move(request),
        [onDone = std::move(onDone)](const platform::HttpResponse& response) { Answer(response, onDone); });
}

}  // namespace

void NetworkBase::Post(const std::string& url, const std::optional<base::Json>& body, const Headers& headers,
                       Done onDone, std::string_view secret) {
    // A missing body is posted as the JSON text "null", whereas Put sends an empty body for it.
    const std::string json = body ? body->Dump() : "null";
    base::LogInfo("Post Request:\nUrl:{}\nBody:{}", Hidden(url, secret), Hidden(json, secret));
    Send(platform::HttpMethod::Post, url, json, headers, std::move(onDone));
}

void NetworkBase::Get(std::string url, const std::optional<base::Json>& body, const Headers& headers, Done onDone,
                      std::string_view secret) {
    // The body of a Get travels as the query, so the address passed in should not have one
    // already.
    if (body) url += Query(*body);
    base::LogInfo("Get Request:\nUrl:{}", Hidden(url, secret));
    Send(platform::HttpMethod::Get, std::move(url), "", headers, std::move(onDone));
}

void NetworkBase::Put(const std::string& url, const std::optional<base::Json>& body, const Headers& headers,
                      Done onDone, std::string_view secret) {
    const std::string json = body ? body->Dump() : "";
    base::LogInfo("Put Request:\nUrl:{}", Hidden(url, secret));
    base::LogInfo("Put Request Body:{}", Hidden(json, secret));
    Send(platform::HttpMethod::Put, url, json, headers, std::move(onDone));
}

// For example, {"page":2,"all":true} gives "?page=2&all=True".
std::string NetworkBase::Query(const base::Json& body) {
    if (!body.IsObject() || body.AsObject().empty()) return "";
    std::string query = "?";
    for (const auto& [name, value] : body.AsObject()) {
        query += platform::UrlEncode(name) + "=" + platform::UrlEncode(ValueText(value)) + "&";
    }
    // Takes off the last "&". The early return for an empty object keeps this from removing the
    // "?".
    query.pop_back();
    return query;
}

// Reads and logs in the calling thread whatever the size, so a large response holds up the caller.
std::string NetworkBase::ProcessResResult(const platform::HttpResponse& response) {
    const Reading reading = Read(response);
    Report(reading, response.body.size());
    return reading.data.value_or("");
}

// Counts only answers being read on a thread, not requests still waiting for their response.
bool NetworkBase::IsReading() {
    return ReadingsUnderWay() > 0;
}

}  // namespace _KavriModules
