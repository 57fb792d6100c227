/*
 * Schedules and cancels local reminders through the device's notification service. The base class
 * logs each call and adds a test entry to the debug panel; the Android class calls the base first
 * and then does the real work. Init has to come before the first reminder, because it registers
 * the channel that reminders are sent on.
 */
#include "services/modules/BaseNotification.h"

#include "base/Log.h"
#include "core/framework/CheatPanel.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/tools/CheatInput.h"

namespace _KavriModules {

std::string BaseNotification::GameName() {
    return platform::TheDevice().info.productName;
}

void BaseNotification::Init() {
    base::LogWarning("Notification: Init");
    if (const auto panel = ICheatPanel::Find()) {
        // The button's callback holds a bare pointer to this object, so the object has to live as
        // long as the button can be pressed.
        panel->AddCheatCodeButtonWithInput("Send Test Notification",
                                           [this](ICheatPanel::CheatCodeParam& entry) {
                                               // A time before now would never come.
                                               const auto seconds = Kavri::CheatInput::Int(entry, 0);
                                               // Input that gives no number leaves the earlier time
                                               // in place.
                                               if (!seconds) return;
                                               m_CheatCodeShowNotificationTime = *seconds;
                                           },
                                           {{.label = "Second", .value = 10}});
    }
}

void BaseNotification::CancelAllNotification() {
    base::LogWarning("Notification: CancelAllNotification");
}

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, base::TimeSpan) {
    base::LogWarning("Notification: ScheduleNotification");
}

// The Android class does not override this: it asks for permission in its Init.
void BaseNotification::RequestAuthorization() {
    base::LogWarning("Notification: RequestAuthorization");
}

void AndroidNotification::Init() {
    BaseNotification::Init();
    platform::Notifications& device = platform::TheDevice().notifications;
    device.RequestPermission();
    // Drops the reminders of earlier runs at each start, so those still wanted have to be
    // scheduled again after Init.
    device.CancelAll();
    // Since Android 8 a notification needs a registered channel to be shown, so this id and the
    // one in ScheduleNotification have to stay the same.
    device.RegisterChannel({.id = std::string(NOTIFICATION_CHANNEL_ID),
                            .name = GameName() + " Notification Channel",
                            .description = "Generic Notification Channel",
                            .importance = platform::NotificationImportance::High});
}

void AndroidNotification::CancelAllNotification() {
    BaseNotification::CancelAllNotification();
    platform::TheDevice().notifications.CancelAll();
}

void AndroidNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                               base::TimeSpan timeSpan) {
    BaseNotification::ScheduleNotification(title, message, timeSpan);
    // The span counts from now: 10 seconds asked for at 12:00:00 fire at 12:00:10.
    platform::TheDevice().notifications.Schedule({.channel = std::string(NOTIFICATION_CHANNEL_ID),
                                                  .title = title,
                                                  .text = message,
                                                  .smallIcon = "small_icon",
                                                  .largeIcon = "large_icon",
                                                  .fireTime = engine::Time::Now() + timeSpan});
}

}  // namespace _KavriModules
