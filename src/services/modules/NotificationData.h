#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Record.h"

namespace Kavri {

enum class NotificationTimeType { Second, Hour, Day };
ENUM_NAMES(NotificationTimeType, Second, Hour, Day)

struct NotificationInfo {
    /// Empty for a random one of the pool.
    std::string message;
    float time = 0;
    NotificationTimeType timeType = NotificationTimeType::Day;
    FIELDS(message, time, timeType)
};

/// The reminders, in order, and the pool of messages for those that have none. From config/NotificationData.json.
struct NotificationData {
    std::vector<std::string> listMgs;
    std::vector<NotificationInfo> listInfo;
    FIELDS(listMgs, listInfo)

    void Validate() const;
    std::string RandomMessage() const;
    std::string GetMessage(size_t id) const;
    base::TimeSpan GetTimeSpan(size_t id) const;
};

}  // namespace Kavri
