/*
 * Loads the reminder list and creates the platform notifier on first use, and books the reminders
 * from them. Each registration starts over: it cancels what was booked, then schedules the list in
 * order.
 */
#include "services/modules/NotificationBehaviour.h"

#include "core/state/ConfigFile.h"

namespace _KavriModules {

const Kavri::NotificationData* NotificationBehaviour::Data() {
    // The flag goes up before the load, so a failed load is not tried again: later calls return
    // null without another warning.
    if (!std::exchange(m_IsDataLoaded, true)) {
        try {
            m_Data = Kavri::AuthoredShared<Kavri::NotificationData>("NotificationData");
        } catch (const Kavri::ConfigError& error) {
            base::LogWarning("No reminders: {}", error.what());
        }
    }
    return m_Data.get();
}

BaseNotification& NotificationBehaviour::Notification() {
    if (!m_Notification) m_Notification = std::make_unique<AndroidNotification>();
    return *m_Notification;
}

void NotificationBehaviour::Init() {
    Notification().Init();
    m_IsInit = true;
}

void NotificationBehaviour::RegisterNotification() {
    const Kavri::NotificationData* data = Data();
    // Before Init, nothing is cancelled either, so earlier bookings stay.
    if (!data || !m_IsInit) return;
    BaseNotification& notification = Notification();
    notification.CancelAllNotification();
    const std::string title = BaseNotification::GameName();
    // A non-zero number of seconds adds one extra reminder, ahead of the listed ones.
    if (const int seconds = notification.CheatCodeShowNotificationTime(); seconds != 0) {
        notification.ScheduleNotification(title, data->RandomMessage(), base::TimeSpan::FromSeconds(seconds));
    }
    for (size_t i = 0; i < data->listInfo.size(); ++i) {
        notification.ScheduleNotification(title, data->GetMessage(i), data->GetTimeSpan(i));
    }
}

}  // namespace _KavriModules
