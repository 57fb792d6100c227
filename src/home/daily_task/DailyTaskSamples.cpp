// The daily tasks' and weekly missions' popups, a task's row and the home button.
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "home/daily_task/ButtonDailyTask.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/ItemDaillyTask.h"
#include "home/daily_task/PopupDailyTask.h"
#include "home/daily_task/PopupDailyTaskV1.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

// Both globals are set before a popup or icon is built; the week's samples pass 1 and the day's
// passes 0.
void TurnOn(int version) {
    IDataExt::Game().isHaveDailyTask = true;
    IDataExt::Game().isDailyTaskVer = version;
}

/// A week begun two days ago, its first day claimed in part and its second under way.
void PrepareWeek(int pointsOffset) {
    // The old record is replaced whole, so the days walked below come from the controller's two
    // set-up calls and not from an earlier sample. The start tick and the points offset are
    // written before those calls, which therefore run on a cycle that began at yesterday's
    // midnight.
    TurnOn(1);
    DailyTaskV1SaveData& week = DailyTaskController::dailyTaskV1SaveData();
    week = {};
    week.isNeverOpenedPopup = false;
    week.cycleStartTick = Time::Now().Date().AddDays(-1).ticks;
    week.cheatExpOffset = pointsOffset;
    const Ref<DailyTaskController> controller = Controllers::Get<DailyTaskController>();
    controller->EnsureV1CycleInitialized();
    controller->InitMilestonesV1();
    for (DayTasksData& day : week.dayTasks) {
        for (size_t i = 0; i < day.listDataTask.size(); ++i) {
            SaveTaskData& task = day.listDataTask[i];
            // Every task of day 1 is full: the first two are claimed and the others wait to be
            // claimed.
            if (day.dayIndex == 1) task.curent = task.max, task.isClaim = i < 2;
            // Day 2 has its first task full and the rest at half, rounded down, so a max of 5
            // gives 2. Setting oldValue to the same number leaves the row no rise to animate, and
            // it opens at rest.
            if (day.dayIndex == 2) task.curent = i == 0 ? task.max : task.max / 2, task.oldValue = task.curent;
        }
    }
}

/// Today's list, two tasks claimed and one ready.
void PrepareDay() {
    // This only empties the record. PopupDailyTask::InitTask takes the empty list for a new one
    // and fills it on Show; ProgressDay adds the claims afterwards.
    TurnOn(0);
    DailyTaskSaveData& daily = DailyTaskController::dailyTaskSaveData();
    daily = {};
    daily.isNeverOpenedPopup = false;
}

// Works on the saved list, so it must run after the popup has built one; on an empty list it does
// nothing. Tasks 1 and 2 end up claimed, task 3 full but unclaimed, and later ones at half.
void ProgressDay() {
    DailyTaskSaveData& daily = DailyTaskController::dailyTaskSaveData();
    for (size_t i = 0; i < daily.listDataTask.size(); ++i) {
        SaveTaskData& task = daily.listDataTask[i];
        task.curent = i < 3 ? task.max : task.max / 2;
        task.oldValue = task.curent;
        task.isClaim = i < 2;
    }
}

}  // namespace

void AddDailyTaskSamples(Samples& samples) {
    samples.push_back({"PopupDailyTaskV1",
                       Stage::Home,
                       [] {
                           PrepareWeek(0);
                           Screen<PopupDailyTaskV1>()->Show();
                       },
                       {},
                       1.5f});
    samples.push_back({"PopupDailyTaskV1.Chest",
                       Stage::Home,
                       [] {
                           // Differs from the sample above only in the 120 written to
                           // cheatExpOffset.
                           PrepareWeek(120);
                           Screen<PopupDailyTaskV1>()->Show();
                       },
                       {},
                       1.5f});
    samples.push_back({"PopupDailyTaskV1.Locked",
                       Stage::Home,
                       [] {
                           PrepareWeek(0);
                           const Ref<PopupDailyTaskV1> popup = Screen<PopupDailyTaskV1>();
                           popup->Show();
                           // The tab is clicked after Show, so the click acts on a popup that is
                           // already up.
                           popup->OnTabClicked(5);
                       },
                       {},
                       1.5f});
    samples.push_back({"PopupDailyTask",
                       Stage::Home,
                       [] {
                           PrepareDay();
                           const Ref<PopupDailyTask> popup = Screen<PopupDailyTask>();
                           popup->Show();
                           // Show has just created the day's list. The second InitTask finds it
                           // filled, keeps it, and binds the rows again to the changed progress.
                           ProgressDay();
                           popup->InitTask();
                       },
                       {},
                       1.2f});
    samples.push_back({"ButtonDailyTask", Stage::Home, [] {
                           PrepareWeek(0);
                           Ref<ButtonDailyTask> icon;
                           Gallery::Exhibit(Make<ButtonDailyTask>().Scale(2).Bind(icon));
                           // The reference is empty until Bind fills it during Exhibit, so the
                           // check has to come last.
                           icon->CheckState();
                       }});
}

}  // namespace Kavri
