/*
 * Ties the reminder module to the player's level and to the app's pause and quit. A start at the
 * threshold initialises the module, a later win asks for permission, and leaving the app books the
 * reminders.
 */
#include "services/modules/NotificationController.h"

#include "core/framework/EventList.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "services/modules/NotificationBehaviour.h"

namespace Kavri {

Ref<_KavriModules::NotificationBehaviour> NotificationController::NotificationBehaviour() {
    return Pool::Find<_KavriModules::NotificationBehaviour>();
}

void NotificationController::BehaviourStart() {
    const auto module = NotificationBehaviour();
    if (!module || PlayerData().level < m_LevelNoti) return;
    module->Init();
    m_IsInitNoti = true;
}

void NotificationController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN) RequestNotification();
}

void NotificationController::RequestNotification() {
    const auto module = NotificationBehaviour();
    // One level higher than at start: with m_LevelNoti at 4, the start initialises from level 4,
    // but a win asks from level 5.
    if (!module || PlayerData().level < m_LevelNoti + 1) return;
    // Covers a player who was below the threshold at start.
    if (!m_IsInitNoti) module->Init();
    module->Notification().RequestAuthorization();
    m_IsInitNoti = true;
}

// The module is no receiver of its own, so the controller hands it the pause and the quit.
void NotificationController::BehaviourPauseApp(bool isPause) {
    if (const auto module = NotificationBehaviour(); module && isPause) module->RegisterNotification();
}

void NotificationController::BehaviourQuitApp() {
    if (const auto module = NotificationBehaviour()) module->RegisterNotification();
}

}  // namespace Kavri
