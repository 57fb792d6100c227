#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"

namespace platform {
struct HttpResponse;
}

namespace _KavriModules {

/// One JSON request to the makers' endpoints, answered with the "data" of their standard reply ({"statusCode": 200,
/// "data": ...}) as compact JSON text, or with the empty text on any failure. The answer comes on a later frame. No
/// retry, no cache; a secret in the address or body never reaches the log. An answer past 256 kB fails, and one past 64
/// kB is parsed off the frame.
class NetworkBase {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Done = std::function<void(const std::string& data)>;

    static constexpr double TIMEOUT = 10;

    /// A missing body is sent as the four letters null.
    static void Post(const std::string& url, const std::optional<base::Json>& body, const Headers& headers, Done onDone,
                     std::string_view secret = {});
    /// The body's top-level members become the query.
    static void Get(std::string url, const std::optional<base::Json>& body, const Headers& headers, Done onDone,
                    std::string_view secret = {});
    /// A missing body is sent empty.
    static void Put(const std::string& url, const std::optional<base::Json>& body, const Headers& headers, Done onDone,
                    std::string_view secret = {});

    /// "?page=1&pageSize=20" for {"page": 1, "pageSize": 20}; nothing for no members.
    static std::string Query(const base::Json& body);
    static std::string ProcessResResult(const platform::HttpResponse& response);
    /// Whether a large answer is being parsed on a thread; it is handed over on a later frame.
    static bool IsReading();
};

}  // namespace _KavriModules
