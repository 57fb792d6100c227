#pragma once

#include <string>

#include "base/DateTime.h"

namespace _KavriModules {

/// Local reminders, on any platform: this base only logs.
class BaseNotification {
public:
    static constexpr std::string_view NOTIFICATION_CHANNEL_ID = "notification_channel";

    virtual ~BaseNotification() = default;
    virtual void Init();
    virtual void CancelAllNotification();
    virtual void ScheduleNotification(const std::string& title, const std::string& message, base::TimeSpan timeSpan);
    virtual void RequestAuthorization();

    /// Seconds until the test reminder, set on the debug panel; 0 for none.
    int CheatCodeShowNotificationTime() const { return m_CheatCodeShowNotificationTime; }
    static std::string GameName();

protected:
    int m_CheatCodeShowNotificationTime = 0;
};

/// The phone's own notifications, on their channel.
class AndroidNotification : public BaseNotification {
public:
    void Init() override;
    void CancelAllNotification() override;
    void ScheduleNotification(const std::string& title, const std::string& message, base::TimeSpan timeSpan) override;
};

}  // namespace _KavriModules
