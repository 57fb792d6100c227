/*
 * Plays the daily tasks through whole game starts and checks what the save holds afterwards. Each
 * test brings a player past the unlock level, then acts through the controller and reads two
 * pooled records, the weekly one and the daily one. Restarts, a kill and days added to the clock
 * come between the acts, so a value that still holds must have come from the save. The accessors
 * look their object up at each call, so they can be used again after a restart.
 */
#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "core/state/Game.h"
#include "home/daily_task/DailyTaskController.h"
#include "support/Scenario.h"

namespace {

using Kavri::DailyTaskController;
using Kavri::DailyTaskSaveData;
using Kavri::DailyTaskV1SaveData;
using Kavri::Pool;
using Kavri::TypeTask;

/// A player past the tasks' unlock level, with the shipped weekly missions.
class DailyTaskSaves : public Scenario {
protected:
    // The start date is fixed so that the days counted later do not depend on the machine's clock.
    // The level goes into the save first and the game starts again, so the second start already
    // finds it reached.
    void StartPastUnlock() {
        options.device.simulatedStart = base::DateTime::Of(2026, 12, 26, 12);
        Start();
        WaitUntilSaveLoaded();
        Do(R"(set PlayerData {"level": 30})");
        Restart();
        WaitUntilSaveLoaded();
        Wait(1);
    }

    static DailyTaskController& Tasks() { return *Kavri::Controllers::Get<DailyTaskController>(); }
    static DailyTaskV1SaveData& Weekly() { return Pool::Get<DailyTaskV1SaveData>(); }
    static DailyTaskSaveData& Daily() { return Pool::Get<DailyTaskSaveData>(); }

    // Days count from 1 while the list counts from 0, and a day outside the list throws. The
    // answer -1 means the day has no win task, which differs from a task with 0 wins.
    static int WinsOnDay(int day) {
        for (const Kavri::SaveTaskData& task : Weekly().dayTasks.at(day - 1).listDataTask)
            if (task.typeTask == TypeTask::Win) return task.curent;
        return -1;
    }
};

TEST_F(DailyTaskSaves, TheGamesStartCountsALogInThatStartsTheWeekAndBothRecordsSurviveARestart) {
    StartPastUnlock();
    ASSERT_TRUE(Pool::Get<Kavri::Game>().isHaveDailyTask);
    ASSERT_EQ(Pool::Get<Kavri::Game>().isDailyTaskVer, 1);
    const int64_t started = Weekly().cycleStartTick;
    ASSERT_GT(started, 0) << "the log-in at the start began the cycle";
    ASSERT_EQ(Weekly().dayTasks.size(), 7u);
    ASSERT_GE(WinsOnDay(1), 0) << "the shipped first day has a win task";

    Tasks().MarkPopupOpenedV1();
    Tasks().AddTaskProgress(TypeTask::Win, 1);
    Daily().completedDayCount = 4;
    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Weekly().cycleStartTick, started);
    EXPECT_FALSE(Weekly().isNeverOpenedPopup);
    EXPECT_EQ(WinsOnDay(1), 1);
    EXPECT_EQ(Daily().completedDayCount, 4);
    EXPECT_TRUE(Daily().isMigrated);

    // A claim once saved survives a kill, and it pays nothing more.
    Tasks().AddTaskProgress(TypeTask::Win, 100);
    const auto& day1 = Weekly().dayTasks[0].listDataTask;
    // The position is kept, not the reference, because the list is looked up afresh after the
    // kill.
    const size_t win = std::ranges::find(day1, TypeTask::Win, &Kavri::SaveTaskData::typeTask) - day1.begin();
    ASSERT_TRUE(Tasks().ClaimTaskV1(1, win));
    Tasks().RaiseDailyTaskDataChanged();
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_TRUE(Weekly().dayTasks[0].listDataTask[win].isClaim);
    EXPECT_FALSE(Tasks().ClaimTaskV1(1, win));
    EXPECT_GT(Tasks().GetTotalPointProgress(), 0);
}

TEST_F(DailyTaskSaves, AWeekAwayStartsANewCycleAtTheNextStart) {
    StartPastUnlock();
    const int64_t started = Weekly().cycleStartTick;
    ASSERT_GT(started, 0);
    Restart(base::TimeSpan::FromDays(3));
    WaitUntilSaveLoaded();
    Wait(1);
    EXPECT_EQ(Weekly().cycleStartTick, started);
    // The start day is day 1, so three days later is day 4.
    EXPECT_EQ(Weekly().GetCurrentCycleDay(Kavri::Time::Now()), 4);

    // Five more days make eight since the start, past the seven-day cycle, so the count is back at
    // day 1.
    Restart(base::TimeSpan::FromDays(5));
    WaitUntilSaveLoaded();
    Wait(1);
    EXPECT_GT(Weekly().cycleStartTick, started);
    EXPECT_EQ(Weekly().GetCurrentCycleDay(Kavri::Time::Now()), 1);
    EXPECT_EQ(Weekly().GetTotalClaimedQuestCount(), 0);
}

}  // namespace
