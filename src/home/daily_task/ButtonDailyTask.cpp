/*
 * Keeps the home screen's tasks button up to date. CheckState decides whether it shows at all,
 * OnUpdate refreshes the countdown and the dot, and a tap opens the weekly or the daily popup.
 * Which of the two versions runs is asked of DailyTaskController at each use, so the button holds
 * no mode of its own.
 */
#include "home/daily_task/ButtonDailyTask.h"

#include <cmath>

#include "core/record/PlayerSecret.h"
#include "core/util/CurrencyFormat.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/PopupDailyTask.h"
#include "home/daily_task/PopupDailyTaskV1.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

Ref<DailyTaskController> Controller() {
    return Controllers::Get<DailyTaskController>();
}

}  // namespace

void NotiDailyTask::SetActiveNoti() {
    const Ref<DailyTaskController> controller = Controller();
    // Without a controller the dot counts as having nothing to show and is hidden.
    const bool isShown = controller && controller->IsHaveNoti();
    // The button calls this on every update, so the node is touched only when the answer differs
    // from what it shows.
    if (GetNode().IsActiveSelf() != isShown) GetNode().SetActive(isShown);
}

void ButtonDailyTask::OnCreate() {
    OnTap(btnDailyTask, this, [this] { OnClickDailyTask(); });
}

void ButtonDailyTask::CheckState() {
    const Ref<DailyTaskController> controller = Controller();
    if (!controller || !controller->IsUnlocked()) return SetActive(false);
    SetActive(true);
    SetActive(lockObj, false);
    btnDailyTask->SetInteractable(true);
    SetActive(upIcon, false);
    if (addItemeffect) SetActive(addItemeffect->GetNode(), false);
    Activetime();
}

void ButtonDailyTask::OnClickDailyTask() {
    const bool isWeekly = DailyTaskController::IsWeekly();
    if (isWeekly) {
        Screen<PopupDailyTaskV1>()->Show();
    } else {
        Screen<PopupDailyTask>()->Show();
    }
    Services()->PushEvent(TrackingEvent::ClickButton(isWeekly ? "weekly_mission" : "daily_task"));
    PlayerData().Vibrate(HapticType::Selection);
}

void ButtonDailyTask::Activetime() {
    const base::DateTime now = Time::Now();
    const double left = DailyTaskController::IsWeekly()
                            ? DailyTaskController::dailyTaskV1SaveData().GetTimeRemainingV1(now).TotalSeconds()
                            : GetTimeLeftInDay(now);
    // Rounding up keeps the last moment visible: 0.2 seconds left reads as 1, and 0 appears once
    // the time has run out.
    const int seconds = static_cast<int>(std::ceil(left));
    // The text is rebuilt once a second, not on every update. The starting -1 matches no remaining
    // time from 0 up, so the first call writes it.
    if (seconds == m_ShownSeconds) return;
    m_ShownSeconds = seconds;
    txtTimeRemain->SetText(CurrencyFormat::FormatCountdown(seconds));
}

void ButtonDailyTask::OnUpdate(float /*delta*/) {
    Activetime();
    if (notiDailyTask) notiDailyTask->SetActiveNoti();
}

}  // namespace Kavri
