#pragma once

#include <memory>

#include "core/framework/BaseBehaviour.h"
#include "services/modules/BaseNotification.h"
#include "services/modules/NotificationData.h"

namespace _KavriModules {

/// Schedules the whole set of reminders afresh each time the app is paused or quits.
class NotificationBehaviour : public Kavri::BaseBehaviour {
public:
    void Init();
    void RegisterNotification();
    /// None if the resource is missing.
    const Kavri::NotificationData* Data();
    BaseNotification& Notification();
    bool IsInit() const { return m_IsInit; }

private:
    bool m_IsInit = false;
    std::shared_ptr<Kavri::NotificationData> m_Data;
    bool m_IsDataLoaded = false;
    std::unique_ptr<BaseNotification> m_Notification;
};

}  // namespace _KavriModules
