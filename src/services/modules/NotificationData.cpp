/*
 * Checks the authored reminders and turns an entry's index into its text and delay. An entry
 * without its own message draws one from the shared pool.
 */
#include "services/modules/NotificationData.h"

#include "engine/scene/World.h"

namespace Kavri {

void NotificationData::Validate() const {
    // The pool may be empty as long as each reminder has its own message.
    const bool needsPool =
        std::ranges::any_of(listInfo, [](const NotificationInfo& info) { return info.message.empty(); });
    base::Require(!needsPool || !listMgs.empty(), "listMgs", "must not be empty while a reminder has no message");
}

std::string NotificationData::RandomMessage() const {
    if (listMgs.empty()) return "";
    return listMgs[static_cast<size_t>(engine::Random().Range(0, static_cast<int>(listMgs.size())))];
}

std::string NotificationData::GetMessage(size_t id) const {
    // An index past the end throws std::out_of_range, here and in GetTimeSpan.
    const std::string& own = listInfo.at(id).message;
    return own.empty() ? RandomMessage() : own;
}

base::TimeSpan NotificationData::GetTimeSpan(size_t id) const {
    const NotificationInfo& info = listInfo.at(id);
    switch (info.timeType) {
        case NotificationTimeType::Second: return base::TimeSpan::FromSeconds(info.time);
        case NotificationTimeType::Hour: return base::TimeSpan::FromHours(info.time);
        // Covers Day: a time of 2 becomes two days.
        default: return base::TimeSpan::FromDays(info.time);
    }
}

}  // namespace Kavri
