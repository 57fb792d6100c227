/*
 * Holds the calendar, cycle and progress rules of the two stored records. Days are compared by
 * calendar date, so a new one begins at midnight and not 24 hours after the last. The functions
 * that take a time work on it alone, so one caller can use a single moment for several answers.
 * Fresh lists come from TasksOf and FinalTaskOf, and AddProgressToTasks then advances them.
 */
#include "home/daily_task/DailyTaskRecords.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Kavri {

namespace {

using base::DateTime;
using base::TimeSpan;

bool IsSameDate(DateTime a, DateTime b) {
    return a.Date().ticks == b.Date().ticks;
}

}  // namespace

bool DailyTaskSaveData::IsNewDate() const {
    return IsNewDate(engine::Time::Now());
}

bool DailyTaskSaveData::IsNewDate(DateTime now) const {
    return dateCurrentTick <= 0 || !IsSameDate(GetLastDateTime(), now);
}

void DailyTaskSaveData::SaveLastTime() {
    SaveLastTime(engine::Time::Now());
}

bool DailyTaskV1SaveData::IsNewDay(DateTime now) const {
    return lastOpenedDateV1 <= 0 || !IsSameDate(DateTime{lastOpenedDateV1}, now);
}

int DailyTaskV1SaveData::GetCurrentCycleDay(DateTime now) const {
    if (IsCycleNotStarted()) return 0;
    // Both times are cut to their dates before subtracting. A cycle started at 23:00 is on day 2
    // at 01:00 the next morning, although only two hours have passed.
    const TimeSpan between = now.Date() - DateTime{cycleStartTick}.Date();
    return static_cast<int>(between.ticks / TimeSpan::kTicksPerDay) + 1;
}

bool DailyTaskV1SaveData::IsTabUnlocked(int day, DateTime now) const {
    return !IsCycleNotStarted() && GetCurrentCycleDay(now) >= day;
}

// Day 7 still belongs to the cycle; day 8 is the first that ends it.
bool DailyTaskV1SaveData::ShouldResetCycle(DateTime now) const {
    return !IsCycleNotStarted() && GetCurrentCycleDay(now) > kDaysInCycle;
}

void DailyTaskV1SaveData::ResetCycle(DateTime now, const std::vector<WeekDataVer1>* weeks, bool isWeekly) {
    // Tested before cycleStartTick is overwritten below, since it needs to know whether a cycle
    // had run. With 4 weeks in the table, week 4 is followed by week 1, while absoluteWeek goes on
    // to 5.
    if (!IsCycleNotStarted() && isWeekly && weeks && !weeks->empty()) {
        ++currentWeek;
        if (currentWeek > static_cast<int>(weeks->size())) currentWeek = 1;
        ++absoluteWeek;
    } else {
        currentWeek = 1;
        absoluteWeek = 1;
    }
    cycleStartTick = now.ticks;
    cheatExpOffset = 0;
    dayTasks.clear();
    for (int day = 1; day <= kDaysInCycle; ++day) dayTasks.push_back({.dayIndex = day});
    milestones.clear();
}

int DailyTaskV1SaveData::GetTotalClaimedQuestCount() const {
    int claimed = 0;
    for (const DayTasksData& day : dayTasks)
        claimed += static_cast<int>(std::ranges::count(day.listDataTask, true, &SaveTaskData::isClaim));
    return claimed;
}

TimeSpan DailyTaskV1SaveData::GetTimeRemainingV1(DateTime now) const {
    if (IsCycleNotStarted()) return {};
    // The end is a midnight, so the first day is usually a short one: a cycle started at 15:00 has
    // 6 days and 9 hours left at that moment.
    const DateTime end = DateTime{cycleStartTick}.Date().AddDays(kDaysInCycle);
    const TimeSpan left = end - now;
    return left.ticks > 0 ? left : TimeSpan{};
}

double GetTimeLeftInDay(DateTime now) {
    return TimeSpan::FromDays(1).TotalSeconds() - now.TimeOfDay().TotalSeconds();
}

int AddProgressToTasks(std::vector<SaveTaskData>& tasks, TypeTask type, int amount) {
    int completed = 0;
    for (SaveTaskData& task : tasks) {
        if (task.typeTask != type) continue;
        const int old = task.curent;
        task.curent += amount;
        // Counts only the step across the target. With max 3, going from 2 to 4 completes the
        // task, and going from 4 to 5 later does not complete it again.
        if (old < task.max && task.curent >= task.max) ++completed;
    }
    return completed;
}

bool IsAllDailyTasksCompleted(const DailyTaskSaveData& data) {
    return !data.listDataTask.empty() && std::ranges::all_of(data.listDataTask, &SaveTaskData::IsReached);
}

bool IsHaveNotiDaily(const DailyTaskSaveData& data, DateTime now) {
    if (data.IsNewDate(now)) return true;
    const std::vector<SaveTaskData>& tasks = data.listDataTask;
    if (tasks.empty()) return false;
    if (std::ranges::any_of(tasks, [](const SaveTaskData& task) { return task.IsReached() && !task.isClaim; }))
        return true;
    // From here on the dot can only be for the chest, which needs every task claimed, not just
    // reached.
    if (!std::ranges::all_of(tasks, &SaveTaskData::isClaim)) return false;
    // A chest without a stored count falls back to 3 tasks.
    const int needed = data.finalTask.max > 0 ? data.finalTask.max : 3;
    return static_cast<int>(tasks.size()) >= needed && !data.finalTask.isClaim;
}

std::vector<SaveTaskData> TasksOf(const std::vector<InfoTask>& definitions) {
    std::vector<SaveTaskData> tasks;
    for (const InfoTask& definition : definitions)
        tasks.push_back({.curent = 0, .max = definition.count, .isClaim = false, .typeTask = definition.typeTask});
    return tasks;
}

SaveTaskData FinalTaskOf(size_t taskCount) {
    // The count becomes the chest's target, so it must be taken from the finished list; an empty
    // list gives 0.
    return {.max = static_cast<int>(taskCount), .typeTask = TypeTask::Complete};
}

}  // namespace Kavri
