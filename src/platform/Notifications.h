#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

namespace platform {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    base::DateTime fireTime;
};

/// Stands in for a phone's local notifications: it keeps what a phone would have been asked to show.
class Notifications {
public:
    void RequestPermission() { ++permissionRequests; }
    /// Replaces a channel of the same id.
    void RegisterChannel(NotificationChannel channel) {
        std::erase_if(channels, [&](const NotificationChannel& other) { return other.id == channel.id; });
        channels.push_back(std::move(channel));
    }
    void Schedule(Notification notification) { scheduled.push_back(std::move(notification)); }
    void CancelAll() { scheduled.clear(); }

    int permissionRequests = 0;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
};

}  // namespace platform
