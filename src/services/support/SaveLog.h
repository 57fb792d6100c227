#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// One captured log line. The numbers of `type` are stored: error 0, assert 1, warning 2, log 3, exception 4.
struct Logs {
    std::string condition;
    std::string stackTrace;
    int type = 3;
    std::string dateTime;
    FIELDS(condition, stackTrace, type, dateTime)
};

/// The last log lines of this run, for the support log: the oldest quarter goes once there are kMaxLines, so that a
/// long session does not hold every line it ever logged.
struct SaveLog {
    static constexpr size_t kMaxLines = 2000;

    static std::vector<Logs>& listLogs();
    static void AddLog(Logs record);
    static const std::vector<Logs>& GetLog() { return listLogs(); }
};

/// "ab***" for a secret of any length: enough to tell two apart in a log, and no more.
std::string Masked(std::string_view secret);

}  // namespace Kavri
