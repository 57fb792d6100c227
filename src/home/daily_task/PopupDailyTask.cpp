/*
 * Runs the daily task popup: it picks the day's list, binds the rows, drives the bar on top and
 * gives the final reward once the tasks are claimed. InitTask is the centre of it, called on Show,
 * at midnight and after the final reward's reveal. Rows report back through two callbacks: a
 * booked claim updates the top, and a landed reward tries the final one. The saved daily record is
 * the shared state, and listInfo holds the matching table entries by the same index.
 */
#include "home/daily_task/PopupDailyTask.h"

#include <algorithm>
#include <cmath>

#include "core/framework/Observer.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/util/CurrencyFormat.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/DailyTaskEvents.h"
#include "home/daily_task/DailyTaskTracking.h"
#include "home/daily_task/ItemDaillyTask.h"
#include "home/daily_task/TaskRewards.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Widgets.h"
#include "ui/reward/PopupRewardItem.h"

namespace Kavri {

namespace {

/// The all-claimed report: a task id and count of its own.
constexpr int kAllClaimedTaskId = 1000;
// Sent as it stands, whatever the number of tasks in the list.
constexpr int kAllClaimedCount = 6;
constexpr float kBarMinSeconds = 0.2f;
constexpr float kBarMaxSeconds = 0.55f;
constexpr float kBarSecondsPerFill = 0.35f;

Ref<DailyTaskController> Controller() {
    return Controllers::Get<DailyTaskController>();
}

DailyTaskSaveData& Daily() {
    return DailyTaskController::dailyTaskSaveData();
}

void Save() {
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();
}

}  // namespace

void PopupDailyTask::OnCreate() {
    BasePopup::OnCreate();
    for (const Ref<ItemDaillyTask>& item : listTask) {
        // The top moves as soon as a claim is booked, while the final reward waits for the row's
        // reward to land, so its reveal doesn't cover the flight.
        item->onClaimed = [this] { UpdateTaskTop(); };
        item->onRewardFlown = [this] { TryShowFinalRewardWhenReady(); };
        item->fxParent = GetNode();
        item->endAnimPos = chest;
    }
    // Progress made while the list shows (the gold of a claim counts toward a gold task) fills its row at once, so
    // that the row can be claimed without reopening.
    Observer::AddObserver(EventList::DailyTask::UPDATE_NOTI, this, [this] {
        if (IsShow()) RefreshRisenRows();
    });
}

// Binds again only the unclaimed rows whose saved progress is above the value last shown.
// SetDataTask then raises oldValue, so the next notice passes over them.
void PopupDailyTask::RefreshRisenRows() {
    const DailyTaskSaveData& data = Daily();
    const size_t shown = std::min({listTask.size(), listInfo.size(), data.listDataTask.size()});
    for (size_t i = 0; i < shown; ++i) {
        const SaveTaskData& record = data.listDataTask[i];
        const int max = std::max(listInfo[i].count, 0);
        const bool isRisen = std::clamp(record.curent, 0, max) > std::clamp(record.oldValue, 0, max);
        // A row in the middle of an animation is left alone, as a new binding would cut its fill
        // short. Its oldValue stays behind the new progress, so a later notice or binding still
        // picks up the rise.
        if (isRisen && !record.isClaim && !listTask[i]->IsAnimatingTask())
            listTask[i]->SetDataTask(listInfo[i], static_cast<int>(i));
    }
}

PopupDailyTask& PopupDailyTask::AddCallBack(Action action) {
    hideDone = std::move(action);
    return *this;
}

void PopupDailyTask::Show() {
    // The base goes first: the rows and the top bar animate only if they are active in the tree
    // when InitTask runs.
    BasePopup::Show();
    if (const Ref<DailyTaskController> controller = Controller()) controller->MarkPopupOpenedInDay();
    InitTask();
}

void PopupDailyTask::Hide() {
    BasePopup::Hide();
    animateTopProgressRoutine.Kill();
    if (hideDone) hideDone();
    if (const Ref<DailyTaskController> controller = Controller()) controller->RaiseDailyTaskDataChanged();
}

// The finished day is counted before the list is chosen, and the list is chosen before
// ResetDailyTask, which builds the record from it and wipes the old claims.
void PopupDailyTask::InitTask() {
    const DailyTaskConfig* config = DailyTaskController::dailyTaskConfig();
    if (!config || !Pool::HasRecord<DailyTaskSaveData>()) return;
    DailyTaskSaveData& data = Daily();
    const bool isNewList = data.IsNewDate() || data.listDataTask.empty();
    // A day counts once every task of its list was claimed, not merely completed.
    const bool isAllClaimed =
        !data.listDataTask.empty() && std::ranges::all_of(data.listDataTask, &SaveTaskData::isClaim);
    // A day is counted when the next list is due, not at its last claim. The tick test leaves out
    // a record that was never stamped with a date. If the first list was claimed whole, the count
    // goes from 0 to 1 and the tables are asked for day 2.
    if (isNewList && data.dateCurrentTick > 0 && isAllClaimed) ++data.completedDayCount;
    // The first day's list comes back every day until one list has been claimed whole.
    listInfo = data.completedDayCount <= 0 ? config->GetFirstTimeTaskInDay()
                                           : config->GetTaskInDay(std::max(data.completedDayCount + 1, 1));
    if (isNewList) ResetDailyTask();
    BindItems();
    UpdateTaskTop();
}

void PopupDailyTask::BindItems() {
    const DailyTaskSaveData& data = Daily();
    // A row shows only where both the day's tables and the saved list have its task: either may be shorter.
    const size_t shown = std::min({listTask.size(), listInfo.size(), data.listDataTask.size()});
    for (size_t i = 0; i < listTask.size(); ++i) {
        listTask[i]->SetActive(i < shown);
        if (i < shown) listTask[i]->SetDataTask(listInfo[i], static_cast<int>(i));
    }
}

// Needs listInfo to be set already. It stamps the date, so the list stops counting as new, and
// saves no more tasks than there are rows to show them.
void PopupDailyTask::ResetDailyTask() {
    DailyTaskSaveData& data = Daily();
    data.SaveLastTime();
    data.dailyCompleteOrder = 0;
    const size_t count = std::min(listTask.size(), listInfo.size());
    data.listDataTask = TasksOf(std::vector<InfoTask>(listInfo.begin(), listInfo.begin() + static_cast<long>(count)));
    data.finalTask = FinalTaskOf(count);
    data.isCompletedToday = false;
    m_IsFinalShowing = false;
}

void PopupDailyTask::UpdateTaskTop() {
    const DailyTaskSaveData& data = Daily();
    const size_t considered = std::min(listTask.size(), data.listDataTask.size());
    const int claimed = static_cast<int>(std::count_if(data.listDataTask.begin(),
                                                       data.listDataTask.begin() + static_cast<long>(considered),
                                                       [](const SaveTaskData& task) { return task.isClaim; }));
    // With two tasks claimed, the first two green marks show, and the blue ones from the third on.
    for (size_t i = 0; i < listGreenTop.size(); ++i) SetActive(listGreenTop[i], static_cast<int>(i) + 1 <= claimed);
    for (size_t i = 0; i < listBlueTop.size(); ++i) SetActive(listBlueTop[i], static_cast<int>(i) + 1 > claimed);

    float target = 0;
    // The claimed count is itself the index: entry 0 is the bar with nothing claimed, and counts
    // past the end use the last entry.
    if (!taskTopProgress.empty() && !data.listDataTask.empty())
        target = std::clamp(taskTopProgress[std::clamp<size_t>(claimed, 0, taskTopProgress.size() - 1)], 0.0f, 1.0f);
    animateTopProgressRoutine.Kill();
    // Read after the old run is stopped, so a second claim during the animation goes on from where
    // the bar stands.
    const float start = progressTaskTop->Value();
    const float distance = std::abs(target - start);
    if (GetNode().IsActiveInTree() && distance > 0.0001f) {
        // Longer moves take longer: a distance of 0.5 takes 0.2 + 0.35 * 0.5 = 0.375 seconds, and
        // a full bar takes the upper limit of 0.55.
        const float seconds =
            std::clamp(kBarMinSeconds + kBarSecondsPerFill * distance, kBarMinSeconds, kBarMaxSeconds);
        animateTopProgressRoutine = progressTaskTop->AnimateTo(target, seconds).Ease(Ease::Linear).RealTime();
    } else {
        progressTaskTop->SetValue(target);
    }
    SetActive(iconTick, data.finalTask.isClaim);

    // The flag keeps the report to one for each list, though this method runs again on later
    // bindings; ResetDailyTask clears it.
    if (claimed >= static_cast<int>(listTask.size()) && !data.isCompletedToday) {
        Daily().isCompletedToday = true;
        Services()->PushEvent(TrackingEvent::CompleteTask(kAllClaimedTaskId, kAllClaimedCount));
    }
    Activetime();
}

void PopupDailyTask::Activetime() {
    // Taken from the clock on each update of the top, which also corrects any drift of the
    // frame-by-frame countdown.
    timeValue = GetTimeLeftInDay(Time::Now());
    txtTimeRemain->SetText(CurrencyFormat::FormatClock(static_cast<int>(std::ceil(timeValue))));
}

void PopupDailyTask::OnUpdate(float delta) {
    if (!IsShow()) return;
    timeValue -= delta;
    if (timeValue <= 0) {
        // Midnight with the popup open: the new day's list comes in at once.
        timeValue = 0;
        // InitTask ends in Activetime, which sets timeValue afresh. Should the clock still be a
        // moment short of midnight, the old list stays and the countdown runs out once more.
        InitTask();
        return;
    }
    // Rounded up, so 0.4 seconds left still reads as one second.
    txtTimeRemain->SetText(CurrencyFormat::FormatClock(static_cast<int>(std::ceil(timeValue))));
}

bool PopupDailyTask::IsAllTasksCompleted() const {
    const DailyTaskSaveData& data = Daily();
    // Claims are tested, not progress. The empty check is needed because all_of is true for an
    // empty list.
    return !data.listDataTask.empty() && std::ranges::all_of(data.listDataTask, &SaveTaskData::isClaim);
}

bool PopupDailyTask::isHaveNoti() const {
    const Ref<DailyTaskController> controller = Controller();
    return controller && controller->IsHaveNoti();
}

// Books and pays the final reward, or returns nothing when it isn't due. The claim mark is set
// before the payment and both are saved before returning, so the reveal that follows only shows
// what the player already has.
std::optional<Reward> PopupDailyTask::HandleGetRewardFinalTask() {
    const DailyTaskConfig* config = DailyTaskController::dailyTaskConfig();
    if (!config || !Game().isHaveDailyTask || !Pool::HasRecord<DailyTaskSaveData>()) return std::nullopt;
    DailyTaskSaveData& data = Daily();
    const size_t considered = std::min(listTask.size(), data.listDataTask.size());
    if (data.listDataTask.empty() || data.finalTask.isClaim || m_IsFinalShowing) return std::nullopt;
    const bool isAllClaimed =
        std::all_of(data.listDataTask.begin(), data.listDataTask.begin() + static_cast<long>(considered),
                    [](const SaveTaskData& task) { return task.isClaim; });
    if (!isAllClaimed) return std::nullopt;
    const std::optional<Reward> reward = config->taskFinal.GetPrimaryReward();
    if (!reward) return std::nullopt;
    data.finalTask.isClaim = true;
    // Reported as gold whatever it is: the report's one position for the chest.
    Services()->PushEvent(TrackingEvent::GoldIn("reward_daily_task", reward->rewardAmount, "Free"));
    const ResourceType resource = GetResourceTypeFromBonus(reward->typeReward);
    PlayerData().hybridData.AddResource(resource, WalletAmountOf(reward->typeReward, reward->rewardAmount), true);
    Save();
    return reward;
}

// Called each time a row's reward has landed, and returns empty until the final one is due. The
// amount revealed goes through the same WalletAmountOf as the amount paid, so the two agree.
Ref<ScreenUI> PopupDailyTask::TryShowFinalRewardWhenReady() {
    const std::optional<Reward> reward = HandleGetRewardFinalTask();
    if (!reward) return {};
    m_IsFinalShowing = true;
    const Ref<PopupRewardItem> reveal = Screen<PopupRewardItem>();
    const std::vector<DataReward> shown{
        {GetResourceTypeFromBonus(reward->typeReward), WalletAmountOf(reward->typeReward, reward->rewardAmount)}};
    reveal->SetResource(shown, {.isAura = true, .isCoinFly = true, .isChest = false, .skin = "1"})
        .AddCallBack([this] {
            // Once the reveal is over, the popup is bound again if it still shows, which brings in
            // the tick of the claimed final task and, after midnight, the new day's list.
            m_IsFinalShowing = false;
            if (IsShow()) InitTask();
        })
        .Show();
    return reveal;
}

}  // namespace Kavri
