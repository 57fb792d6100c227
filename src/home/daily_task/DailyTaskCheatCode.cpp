// The daily tasks' and weekly missions' entries on the testers' panel.
#include <algorithm>

#include "core/Kavri.h"
#include "devtools/CheatCode.h"
#include "home/daily_task/DailyTaskConfig.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/DailyTaskFeature.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

namespace {

using CheatInput::Entry;

// Bounds the day typed for a weekly cheat before it becomes an index.
constexpr int kDaysInCycle = 7;

// Lifts progress to the target and leaves isClaim alone, so a task already claimed stays claimed.
void CompleteAll(std::vector<SaveTaskData>& tasks) {
    for (SaveTaskData& task : tasks) task.curent = task.max;
}

/// Runs `change` on the controller, then has the task views brought up to date; refuses when there is none.
void WithController(Entry& entry, const std::function<bool(DailyTaskController&)>& change) {
    const Ref<DailyTaskController> controller = Controllers::Get<DailyTaskController>();
    if (!controller) return CheatInput::Refuse(entry, "the daily tasks have no controller");
    // A change that returns false has left the record as it was, so the views get no signal. The
    // change runs before this function returns, which lets callers capture locals and the entry by
    // reference.
    if (change(*controller)) controller->RaiseDailyTaskDataChanged();
}

/// Completes the first weekly mission of that id, at its place in the record's day.
bool CompleteMissionById(Entry& entry, int id) {
    const DailyTaskConfig* config = DailyTaskController::dailyTaskConfig();
    if (!config || config->listTaskVer1Days.empty()) {
        CheatInput::Refuse(entry, "there are no weekly missions");
        return false;
    }
    for (size_t day = 0; day < config->listTaskVer1Days.size(); ++day) {
        const std::vector<InfoTask>& missions = config->listTaskVer1Days[day].listTask;
        const auto found = std::ranges::find(missions, id, &InfoTask::id);
        if (found == missions.end()) continue;
        std::vector<DayTasksData>& days = DailyTaskController::dailyTaskV1SaveData().dayTasks;
        // The table and the record are linked by position: the third mission of the table's second
        // day is dayTasks[1].listDataTask[2] in the record.
        const auto place = static_cast<size_t>(found - missions.begin());
        // The record can hold fewer days or missions than the table, so both indexes are checked
        // before either is used.
        if (day >= days.size() || place >= days[day].listDataTask.size()) {
            CheatInput::Refuse(entry, fmt::format("mission {} is not in this week's record", id));
            return false;
        }
        SaveTaskData& task = days[day].listDataTask[place];
        task.curent = task.max;
        LogInfo("V1 Complete Task By ID: Completed mission {}", id);
        return true;
    }
    LogWarning("V1 Complete Task By ID: Mission ID {} not found in config", id);
    return false;
}

}  // namespace

// The entries capture nothing when they are registered. Each looks up the controller and the save
// record at the moment it is used, so a record replaced in the meantime is not written through an
// old reference.
void DailyTaskFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    CheatInput::AddField(panel, "Complete Daily Task Complete (Selected Type)", 1, [](Entry& entry) {
        std::vector<SaveTaskData>& tasks = DailyTaskController::dailyTaskSaveData().listDataTask;
        // The upper bound is held at 1 or more, so an empty list still gives a proper range of 1
        // to 1, and the check for an empty list can then answer with its own message.
        const auto place = CheatInput::Int(entry, 1, std::max(1, static_cast<int>(tasks.size())));
        if (!place) return;
        if (tasks.empty()) return CheatInput::Refuse(entry, "there are no daily tasks today");
        WithController(entry, [&tasks, place](DailyTaskController&) {
            // Testers count from 1 and the list from 0: typing 3 completes tasks[2].
            SaveTaskData& task = tasks[static_cast<size_t>(*place - 1)];
            task.curent = task.max;
            return true;
        });
    });
    panel.AddCheatCodeButton("Complete All Daily Task", [](Entry& entry) {
        WithController(entry, [](DailyTaskController&) {
            CompleteAll(DailyTaskController::dailyTaskSaveData().listDataTask);
            return true;
        });
    });
    panel.AddCheatCodeButton("Complete All Weekly Task Today", [](Entry& entry) {
        WithController(entry, [&entry](DailyTaskController&) {
            DailyTaskV1SaveData& weekly = DailyTaskController::dailyTaskV1SaveData();
            const int day = weekly.GetCurrentCycleDay(Time::Now());
            // The cycle day counts from 1. This entry does not set a cycle up first, so an empty
            // record is refused here too: with no days stored, even day 1 is past the end.
            if (day < 1 || day > static_cast<int>(weekly.dayTasks.size())) {
                CheatInput::Refuse(entry, "no weekly cycle runs today");
                return false;
            }
            for (SaveTaskData& task : weekly.dayTasks[static_cast<size_t>(day - 1)].listDataTask) {
                // Clearing the claim as well opens missions that were already claimed, which
                // CompleteAll does not do.
                task.isClaim = false;
                task.curent = task.max;
            }
            return true;
        });
    });
    panel.AddCheatCodeButton("Reset Daily Task Data", [](Entry&) {
        const Ref<DailyTaskController> controller = Controllers::Get<DailyTaskController>();
        // A missing controller and a failed reset end in the same warning, and the views are told
        // only after a reset that worked.
        if (!controller || !controller->ResetDailyTaskDataCheat()) {
            return LogWarning("Reset Daily Task Data: DailyTask controller is not ready");
        }
        controller->RaiseDailyTaskDataChanged();
    });
    CheatInput::AddField(panel, "V1 Add Exp Chest", 50, [](Entry& entry) {
        const auto points = CheatInput::Int(entry);
        if (!points) return;
        WithController(entry, [points](DailyTaskController& controller) {
            controller.EnsureV1CycleInitialized();
            // The points go into an offset of their own and leave the missions' progress alone.
            // They add up over repeated uses: 50 entered twice raises the offset by 100.
            DailyTaskController::dailyTaskV1SaveData().cheatExpOffset += *points;
            return true;
        });
    });
    CheatInput::AddField(panel, "V1 Complete All Task In Day", 1, [](Entry& entry) {
        const auto day = CheatInput::Int(entry);
        if (!day) return;
        WithController(entry, [&entry, day](DailyTaskController& controller) {
            controller.EnsureV1CycleInitialized();
            // A day out of range is pulled to the nearest end: 0 becomes day 1, at index 0, and 12
            // becomes day 7, at index 6. The size check below is still needed, because the record
            // may hold fewer than seven days.
            const auto index = static_cast<size_t>(std::clamp(*day - 1, 0, kDaysInCycle - 1));
            std::vector<DayTasksData>& days = DailyTaskController::dailyTaskV1SaveData().dayTasks;
            if (index >= days.size()) {
                CheatInput::Refuse(entry, "this week's record has no such day");
                return false;
            }
            CompleteAll(days[index].listDataTask);
            return true;
        });
    });
    CheatInput::AddField(panel, "V1 Complete Task By ID", 101, [](Entry& entry) {
        const auto id = CheatInput::Int(entry);
        if (!id) return;
        WithController(entry, [&entry, id](DailyTaskController& controller) {
            controller.EnsureV1CycleInitialized();
            // The result is passed on as the change's own answer, so an id that is not found
            // raises no refresh.
            return CompleteMissionById(entry, *id);
        });
    });
}

}  // namespace Kavri
