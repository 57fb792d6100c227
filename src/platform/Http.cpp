/*
 * Carries out HTTP requests with libcurl's multi interface, on the thread that calls, without
 * blocking unless WaitForAnswers() is used. Send() stores a Transfer and starts it; Poll() lets
 * libcurl work through Advance(), which hands each finished handle to Transfer::End(). That either
 * marks the transfer as ended or sends it off again after a redirect. Poll() then takes the ended
 * transfers out of the list and runs their callbacks. A request refused before it starts takes the
 * same way, so its callback also waits for Poll().
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "base/Guarded.h"
#include "base/Log.h"

namespace platform {

namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kMostRedirects = 5;

// A line break would end the header early and begin another line of the request.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// "scheme://host:port", with the port spelled out, or the empty text for an address that does not read.
std::string OriginOf(const char* url) {
    CURLU* parsed = curl_url();
    std::string origin;
    if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK) {
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            // The flag fills in a port that the address leaves out, such as 443 for https, so that
            // both spellings compare as equal.
            if (curl_url_get(parsed, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
                origin.clear();
                break;
            }
            origin += origin.empty() ? "" : part == CURLUPART_HOST ? "://" : ":";
            origin += text;
            curl_free(text);
        }
    }
    curl_url_cleanup(parsed);
    // Scheme and host do not depend on case. The parameter is unsigned because tolower() is
    // undefined for negative values.
    std::ranges::transform(origin, origin.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return origin;
}

bool IsContentType(const std::pair<std::string, std::string>& header) {
    return std::ranges::equal(header.first, std::string_view("content-type"),
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

}  // namespace

/// One request, from its sending until its callback has run.
class Http::Transfer {
public:
    Transfer(HttpRequest request, Callback onDone) : m_Request(std::move(request)), m_OnDone(std::move(onDone)) {}
    ~Transfer() {
        // The handle leaves the multi handle before it is destroyed, and the form and headers it
        // points to are freed after it. A transfer that never started has only null pointers here,
        // which libcurl accepts.
        if (m_Handle) curl_multi_remove_handle(m_Multi, m_Handle);
        curl_easy_cleanup(m_Handle);
        curl_mime_free(m_Form);
        curl_slist_free_all(m_Headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Start(CURLM* multi) {
        m_Multi = multi;
        m_Handle = curl_easy_init();
        curl_easy_setopt(m_Handle, CURLOPT_URL, m_Request.url.c_str());
        curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, by Redirect(), which knows what the request carries.
        curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 0L);
        // This refuses an answer by its declared length; Receive() counts the bytes that really
        // come.
        curl_easy_setopt(m_Handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_Request.mostAnswerBytes));
        // 2.5 seconds become 2500. To libcurl, 0 means no time limit.
        curl_easy_setopt(m_Handle, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeoutSeconds * 1000));
        curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a transfer waits for its name look-up.
        curl_easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);
        // Advance() gets from the handle back to its Transfer this way, so a Transfer must keep
        // its address while it runs.
        curl_easy_setopt(m_Handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        SetHeaders();
        if (m_Request.method != HttpMethod::Get) SetBody();
        curl_multi_add_handle(multi, m_Handle);
    }

    void Fail(std::string error) {
        m_Response.error = std::move(error);
        m_HasEnded = true;
    }

    void End(CURLcode result) {
        // Tested first, since a transfer that Receive() stopped comes back as a mere write error.
        if (m_IsTooLarge || result == CURLE_FILESIZE_EXCEEDED) return FailTooLarge();
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
        m_Response.status = static_cast<int>(status);
        const char* location = nullptr;
        // libcurl has already resolved a relative address against the request's own. It stays null
        // if the answer names none, and the answer then ends as an ordinary one.
        curl_easy_getinfo(m_Handle, CURLINFO_REDIRECT_URL, &location);
        if (IsRedirect(status) && location) return Redirect(status, location);
        // The body is kept, so the callback can still read what the server said about the error.
        if (status >= kFirstErrorStatus) return Fail(fmt::format("HTTP {}", status));
        m_HasEnded = true;
    }

    bool HasEnded() const { return m_HasEnded; }
    const HttpRequest& Request() const { return m_Request; }

    void Answer() const {
        // Calling an empty std::function would throw.
        if (m_OnDone) base::Guarded([this] { m_OnDone(m_Response); });
    }

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        std::string& body = transfer.m_Response.body;
        const size_t received = size * count;
        // Anything else than the count given ends the transfer.
        if (received > transfer.m_Request.mostAnswerBytes - body.size()) {
            transfer.m_IsTooLarge = true;
            return 0;
        }
        body.append(bytes, received);
        return received;
    }

    void FailTooLarge() {
        m_Response.body = {};
        Fail(fmt::format("The answer is larger than {} bytes", m_Request.mostAnswerBytes));
        // Only the origin is logged, which leaves out the path and the query.
        base::LogError("{} gave up: {}", OriginOf(m_Request.url.c_str()), m_Response.error);
    }

    /// Sends the request again, to where the answer says, if it may go there.
    void Redirect(long status, const char* location) {
        // The fifth redirect is still followed, and the sixth fails.
        if (++m_Redirects > kMostRedirects) return Fail("Too many redirects");
        // As browsers do: 303 always asks with GET, and 301 and 302 do when they answer a POST.
        const bool isNowGet = m_Request.method == HttpMethod::Get || status == 303 ||
                              (m_Request.method == HttpMethod::Post && status != 307 && status != 308);
        if (OriginOf(location) != OriginOf(m_Request.url.c_str())) {
            // A content type only describes a body, and a GET sends none.
            const bool carriesNothing = isNowGet && std::ranges::all_of(m_Request.headers, IsContentType);
            if (!carriesNothing)
                return Fail(
                    "Refused a redirect to another host, which would be sent the request's own headers or body");
            // The content type is dropped too. The list itself is still freed by the destructor.
            curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, nullptr);
        }
        // Set only after the origins are compared, which needs the former address. The next
        // redirect is judged against this one.
        m_Request.url = location;
        // A POST answered with 302 goes on as a GET without its body; a PUT answered with 302
        // stays a PUT.
        if (isNowGet) {
            m_Request.method = HttpMethod::Get;
            // A "PUT" set by SetBody() would otherwise still be sent as the method's name.
            curl_easy_setopt(m_Handle, CURLOPT_CUSTOMREQUEST, nullptr);
            curl_easy_setopt(m_Handle, CURLOPT_HTTPGET, 1L);
        }
        // Otherwise the redirect's own body would stand before the real answer and count towards
        // its limit.
        m_Response = {};
        // A finished handle stays in the multi handle until it is removed, and adding it anew is
        // what starts it again.
        curl_multi_remove_handle(m_Multi, m_Handle);
        curl_easy_setopt(m_Handle, CURLOPT_URL, m_Request.url.c_str());
        curl_multi_add_handle(m_Multi, m_Handle);
    }

    void SetHeaders() {
        // The empty value stops libcurl from sending "Expect: 100-continue" and waiting for the
        // server's consent before a larger body.
        m_Headers = curl_slist_append(m_Headers, "Expect:");
        for (const auto& [name, value] : m_Request.headers) {
            m_Headers = curl_slist_append(m_Headers, fmt::format("{}: {}", name, value).c_str());
        }
        // libcurl keeps the pointer and copies nothing, so the list lives as long as the handle.
        curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    }

    void SetBody() {
        // The body options below make the request a POST; this changes just the method's name.
        if (m_Request.method == HttpMethod::Put) curl_easy_setopt(m_Handle, CURLOPT_CUSTOMREQUEST, "PUT");
        if (!m_Request.form.empty()) return SetForm();
        // The explicit size lets the body contain zero bytes. The bytes are not copied, so
        // m_Request.body must stay unchanged while the transfer runs.
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDS, m_Request.body.data());
    }

    void SetForm() {
        m_Form = curl_mime_init(m_Handle);
        for (const FormPart& field : m_Request.form) {
            curl_mimepart* part = curl_mime_addpart(m_Form);
            curl_mime_name(part, field.name.c_str());
            // Copies the bytes, and takes their size so that zero bytes pass.
            curl_mime_data(part, field.bytes.data(), field.bytes.size());
            if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        }
        curl_easy_setopt(m_Handle, CURLOPT_MIMEPOST, m_Form);
    }

    HttpRequest m_Request;
    Callback m_OnDone;
    HttpResponse m_Response;
    bool m_HasEnded = false;
    bool m_IsTooLarge = false;
    int m_Redirects = 0;
    CURLM* m_Multi = nullptr;
    CURL* m_Handle = nullptr;
    curl_slist* m_Headers = nullptr;
    curl_mime* m_Form = nullptr;
};

Http::Http() = default;

Http::~Http() {
    // The transfers go first, because their destructors still use the multi handle.
    m_Transfers.clear();
    if (!m_Multi) return;
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

void Http::Send(HttpRequest request, Callback onDone) {
    // Stored before the checks, so that Poll() finds refused requests too. The reference outlasts
    // growth of the vector, since the Transfer itself is on the heap.
    Transfer& transfer = *m_Transfers.emplace_back(std::make_unique<Transfer>(std::move(request), std::move(onDone)));
    if (transfer.Request().url.empty()) return transfer.Fail("No address is set");
    if (std::ranges::any_of(transfer.Request().headers, HasLineBreak))
        return transfer.Fail("A header has a line break");
    if (!m_Multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
    }
    transfer.Start(m_Multi);
}

/// Whether any transfer is still under way.
bool Http::Advance() {
    if (!m_Multi) return false;
    int running = 0;
    curl_multi_perform(m_Multi, &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &queued)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value: a redirect removes the handle, after which the message
        // may no longer be read.
        static_cast<Transfer*>(transfer)->End(message->data.result);
    }
    // A redirect is a transfer under way again.
    return std::ranges::any_of(m_Transfers, [](const auto& transfer) { return !transfer->HasEnded(); });
}

void Http::Poll() {
    if (!IsBusy()) return;
    Advance();
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : m_Transfers) {
        // Moved out before a callback runs, since a callback may call Send() and so change
        // m_Transfers. The null pointers left behind are erased below.
        if (transfer->HasEnded()) ended.push_back(std::move(transfer));
    }
    std::erase(m_Transfers, nullptr);
    for (const auto& transfer : ended) transfer->Answer();
}

void Http::WaitForAnswers(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    // Advance() runs at least once for a waiting request, even with a limit of 0. It is false once
    // all have ended, though Poll() has yet to answer them.
    while (IsBusy() && Advance()) {
        // Rounded up, so that a remaining 0.4 ms waits for 1 ms instead of counting as no time
        // left.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return;
        curl_multi_poll(m_Multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // Works byte by byte: a space becomes %20, and "é" in UTF-8 becomes %C3%A9. The test
        // against 0x80 keeps the locale from adding letters.
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != text.npos;
        encoded += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace platform
