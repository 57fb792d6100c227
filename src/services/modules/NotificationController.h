#pragma once

#include "core/Kavri.h"

namespace _KavriModules {
class NotificationBehaviour;
}

namespace Kavri {

/// Starts the reminders once the player has come far enough, and asks for their permission then.
class NotificationController : public BaseController {
public:
    void BehaviourStart() override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void RequestNotification();
    static Ref<_KavriModules::NotificationBehaviour> NotificationBehaviour();

    /// Reminders start at this level.
    int m_LevelNoti = 4;

private:
    bool m_IsInitNoti = false;
};

}  // namespace Kavri
