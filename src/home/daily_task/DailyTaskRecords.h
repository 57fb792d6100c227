// The daily tasks' two stored records, the daily version's and the weekly missions', with their calendar rules. Both
// always exist side by side; only the active version's screens use theirs.
#pragma once

#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Record.h"
#include "home/daily_task/DailyTaskConfig.h"

namespace Kavri {

/// The progress of one task.
struct SaveTaskData {
    /// Grows past `max` without bound. The stored spelling is the one older saves carry.
    int curent = 0;
    int max = 0;
    bool isClaim = false;
    TypeTask typeTask = TypeTask::Win;
    /// The progress the task's row last showed, where its fill starts.
    int oldValue = 0;
    FIELDS(curent, max, isClaim, typeTask, oldValue)

    bool IsCompleted() const { return curent == max; }
    bool IsReached() const { return curent >= max; }
};

/// The daily version: one list a calendar day, and a chest for claiming all of it.
struct DailyTaskSaveData {
    static constexpr std::string_view kKey = "DAILY_TASK_SECRET";

    bool isMigrated = false;
    /// When the current list was made; 0 for never.
    int64_t dateCurrentTick = 0;
    bool isNeverOpenedPopup = true;
    std::vector<SaveTaskData> listDataTask;
    /// Its `max` is the number of tasks, `isClaim` whether the chest was claimed.
    SaveTaskData finalTask;
    /// List days whose every task was claimed; it chooses the day's slot row.
    int completedDayCount = 0;
    /// Tasks completed since the list was made.
    int dailyCompleteOrder = 0;
    /// The all-claimed report was sent for the current list.
    bool isCompletedToday = false;
    FIELDS(isMigrated, dateCurrentTick, isNeverOpenedPopup, listDataTask, finalTask, completedDayCount,
           dailyCompleteOrder, isCompletedToday)

    bool IsNewDate() const;
    bool IsNewDate(base::DateTime now) const;
    base::DateTime GetLastDateTime() const { return {dateCurrentTick}; }
    void SaveLastTime();
    void SaveLastTime(base::DateTime now) { dateCurrentTick = now.ticks; }
};

/// One day of weekly missions.
struct DayTasksData {
    /// 1 to 7.
    int dayIndex = 0;
    std::vector<SaveTaskData> listDataTask;
    /// Of kind Complete, its `max` the number of tasks; nothing claims it.
    SaveTaskData finalTask;
    FIELDS(dayIndex, listDataTask, finalTask)
};

struct MilestoneSaveData {
    /// Copied from the tables as the cycle starts.
    int pointRequired = 0;
    bool isClaimed = false;
    FIELDS(pointRequired, isClaimed)
};

/// Weekly missions: a cycle of seven days, each with its list, and a point bar with chests.
struct DailyTaskV1SaveData {
    static constexpr std::string_view kKey = "DAILY_TASK_V1_SECRET";
    static constexpr int kDaysInCycle = 7;

    /// From 1, into the active week table.
    int currentWeek = 1;
    /// The cycle being played, counted from 1.
    int absoluteWeek = 1;
    /// When the cycle started; 0 or less for none.
    int64_t cycleStartTick = 0;
    bool isNeverOpenedPopup = true;
    /// Day 1 first.
    std::vector<DayTasksData> dayTasks;
    /// In the order of the tables.
    std::vector<MilestoneSaveData> milestones;
    /// Points that the testers' tools add; 0 at each cycle start.
    int cheatExpOffset = 0;
    /// When the weekly popup last opened; 0 for never.
    int64_t lastOpenedDateV1 = 0;
    FIELDS(currentWeek, absoluteWeek, cycleStartTick, isNeverOpenedPopup, dayTasks, milestones, cheatExpOffset,
           lastOpenedDateV1)

    /// The popup has not opened on this calendar day.
    bool IsNewDay(base::DateTime now) const;
    /// 0 before a cycle starts; the start's calendar day is day 1. 0 or less for a start in the future.
    int GetCurrentCycleDay(base::DateTime now) const;
    bool IsTabUnlocked(int day, base::DateTime now) const;
    bool ShouldResetCycle(base::DateTime now) const;
    bool IsCycleNotStarted() const { return cycleStartTick <= 0; }
    /// The next week of the table when a cycle had started, weekly missions are on and there is a table; week 1
    /// otherwise. The cycle starts now, with seven empty days and no chests.
    void ResetCycle(base::DateTime now, const std::vector<WeekDataVer1>* weeks, bool isWeekly);
    int GetTotalClaimedQuestCount() const;
    /// Zero before a cycle starts and once it has ended; else until midnight at the start of its eighth day.
    base::TimeSpan GetTimeRemainingV1(base::DateTime now) const;
};

/// Seconds left until local midnight, 0 at midnight itself.
double GetTimeLeftInDay(base::DateTime now);

/// Adds to every task of the kind, in list order; the number of tasks that reached their target by this.
int AddProgressToTasks(std::vector<SaveTaskData>& tasks, TypeTask type, int amount);

/// Every task claimed, and a list to claim.
bool IsAllDailyTasksCompleted(const DailyTaskSaveData& data);

/// The dot on the daily version's button.
bool IsHaveNotiDaily(const DailyTaskSaveData& data, base::DateTime now);

/// Fresh tasks from a day's definitions.
std::vector<SaveTaskData> TasksOf(const std::vector<InfoTask>& definitions);
SaveTaskData FinalTaskOf(size_t taskCount);

}  // namespace Kavri
