#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Put };

/// One part of a multipart form.
struct FormPart {
    std::string name;
    std::string bytes;
    std::string contentType;
    std::string fileName;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// If there are any, they are the body.
    std::vector<FormPart> form;
    double timeoutSeconds = 30;
    /// An answer past it is cut off, and fails.
    size_t mostAnswerBytes = 16 << 20;
};

struct HttpResponse {
    /// 0 if no answer came.
    int status = 0;
    std::string body;
    /// What went wrong, in words: no connection, a time-out, or a status of 400 and above.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Requests that never hold up a frame. Only http and https are spoken, and certificates are verified. A redirect is
/// followed within the same scheme, host and port; one to another is followed only where the request would carry
/// nothing of its own there (no header but its content type, and no body), and fails otherwise, so that a token or a
/// login never leaves the host that it was meant for.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// The callback runs once, on a later frame, whatever happens. An empty address fails and sends nothing.
    void Send(HttpRequest request, Callback onDone = {});
    bool IsBusy() const { return !m_Transfers.empty(); }
    /// Moves the transfers on, and runs the callbacks of those that have ended.
    void Poll();
    /// Moves the transfers on until all have ended or the time is up. Their callbacks are left for Poll().
    void WaitForAnswers(std::chrono::milliseconds limit);

private:
    class Transfer;
    bool Advance();

    void* m_Multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace platform
