// The log: every line goes to standard error and to the listeners.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace base {

enum class LogLevel { Info, Warning, Error, Exception };

void Log(LogLevel level, std::string_view message);

/// Lines below this level still reach the listeners, but are not printed.
void SetPrintedLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it exists.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log(LogLevel, std::string_view);
    Callback m_Callback;
};

}  // namespace base
