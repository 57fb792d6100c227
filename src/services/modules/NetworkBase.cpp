#include "services/modules/NetworkBase.h"

#include "base/Log.h"
#include "platform/Device.h"
#include "services/support/SaveLog.h"

namespace _KavriModules {
namespace {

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

void Send(platform::HttpMethod method, std::string url, std::string body, const NetworkBase::Headers& headers,
          NetworkBase::Done onDone) {
    platform::HttpRequest request{
        .method = method, .url = std::move(url), .body = std::move(body), .timeoutSeconds = NetworkBase::TIMEOUT};
    request.headers.emplace_back("Content-Type", "application/json");
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    platform::TheDevice().http.Send(std::move(request),
                                    [onDone = std::move(onDone)](const platform::HttpResponse& response) {
                                        const std::string data = NetworkBase::ProcessResResult(response);
                                        if (onDone) onDone(data);
                                    });
}

}  // namespace

void NetworkBase::Post(const std::string& url, const std::optional<base::Json>& body, const Headers& headers,
                       Done onDone, std::string_view secret) {
    const std::string json = body ? body->Dump() : "null";
    base::LogInfo("Post Request:\nUrl:{}\nBody:{}", Hidden(url, secret), Hidden(json, secret));
    Send(platform::HttpMethod::Post, url, json, headers, std::move(onDone));
}

void NetworkBase::Get(std::string url, const std::optional<base::Json>& body, const Headers& headers, Done onDone,
                      std::string_view secret) {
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

std::string NetworkBase::Query(const base::Json& body) {
    if (!body.IsObject() || body.AsObject().empty()) return "";
    std::string query = "?";
    for (const auto& [name, value] : body.AsObject()) {
        query += platform::UrlEncode(name) + "=" + platform::UrlEncode(ValueText(value)) + "&";
    }
    query.pop_back();
    return query;
}

std::string NetworkBase::ProcessResResult(const platform::HttpResponse& response) {
    if (response.Ok()) {
        try {
            const base::Json reply = base::Json::Parse(response.body);
            const base::Json* status = reply.Find("statusCode");
            if (status && status->GetKind() == base::Json::Kind::Int && status->AsInt() == 200) {
                // The reply may hold tokens: only its size is logged.
                base::LogInfo("<color=#00ff00ff>Success</color>:{} bytes", response.body.size());
                return reply["data"].Dump();
            }
        } catch (const base::JsonError& error) {
            base::LogInfo("{}", error.what());
        }
        base::LogInfo("<color=#ff0000ff>Failed</color>:{} bytes, status {}", response.body.size(), response.status);
        return "";
    }
    base::LogInfo("<color=#ff0000ff>Failed</color>:{}", response.error);
    return "";
}

}  // namespace _KavriModules
