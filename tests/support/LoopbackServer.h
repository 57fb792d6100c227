#pragma once

// The packaged library was compiled with these, and its classes' layout depends on them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <string>
#include <thread>

/// A real HTTP server on a free port of this machine. Its handlers run on other threads.
class LoopbackServer {
public:
    /// `route` adds the handlers.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& route) {
        route(m_Server);
        m_Server.set_keep_alive_max_count(1);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        m_Server.stop();
        m_Thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};
