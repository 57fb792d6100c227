#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Log.h"

/// Collects the log lines of one level or worse. An exception that the frame loop catches fails the running test,
/// unless a LogCapture for LogLevel::Exception says that it is expected.
class LogCapture {
public:
    explicit LogCapture(base::LogLevel least = base::LogLevel::Error)
        : m_ExpectsExceptions(least == base::LogLevel::Exception),
          m_Listener([this, least](base::LogLevel level, std::string_view line) {
              if (level >= least) lines.emplace_back(line);
          }) {
        if (m_ExpectsExceptions) ++s_Expecting;
    }
    ~LogCapture() {
        if (m_ExpectsExceptions) --s_Expecting;
    }

    static bool AreExceptionsExpected() { return s_Expecting > 0; }

    bool Contains(std::string_view text) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;

private:
    static inline int s_Expecting = 0;
    bool m_ExpectsExceptions;
    base::LogListener m_Listener;
};
