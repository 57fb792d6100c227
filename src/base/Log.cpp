/*
 * Prints a line to standard error if the level and warning settings let it through, then calls the
 * listeners in the order they were created, whatever those settings say.
 */
#include "base/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "base/LogPrinting.h"

namespace base {
namespace {

LogLevel s_PrintedLevel = LogLevel::Info;
bool s_IsWarningPrinted = true;

bool IsPrinted(LogLevel level) {
    if (level < s_PrintedLevel) return false;
    // Turning warnings off matters only while the printed level is Warning: at Info they print
    // anyway, and above Warning they are already dropped.
    return level != LogLevel::Warning || s_IsWarningPrinted || s_PrintedLevel == LogLevel::Info;
}

std::vector<LogListener*>& Listeners() {
    static std::vector<LogListener*> listeners;
    return listeners;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    constexpr std::array kPrefixes = {"", "warning: ", "error: ", "exception: "};
    if (IsPrinted(level)) {
        std::fputs(fmt::format("{}{}\n", kPrefixes.at(static_cast<size_t>(level)), message).c_str(), stderr);
    }
    // A callback may create or destroy listeners, so the loop walks a copy and skips those no
    // longer registered.
    for (LogListener* listener : std::vector(Listeners())) {
        if (std::ranges::count(Listeners(), listener) != 0) listener->m_Callback(level, message);
    }
}

void SetPrintedLogLevel(LogLevel level) {
    s_PrintedLevel = level;
}

void SetWarningsPrinted(bool isPrinted) {
    s_IsWarningPrinted = isPrinted;
}

LogListener::LogListener(Callback callback) : m_Callback(std::move(callback)) {
    Listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(Listeners(), this);
}

}  // namespace base
