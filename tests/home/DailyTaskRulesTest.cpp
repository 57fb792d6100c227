/*
 * Checks the rules that count, unlock, pay and reset the daily and weekly tasks, without any
 * popup. Events go into the controller, which adds progress to the daily or weekly save record
 * according to the game's version field, and the tests read the same records from the pool. Time
 * is the fixture's `now`, which a test moves by hand. A weekly cycle has to be started before its
 * days, points or chests can be read, and StartWeek does this with small tables of known points.
 */
#include "core/framework/EventParam.h"
#include "core/record/RecordFixture.h"
#include "home/daily_task/DailyTaskController.h"

namespace Kavri {
namespace {

using base::DateTime;
using base::TimeSpan;

// Has no rewards: these tables serve for counting and points, and the test that claims tasks uses
// the shipped tables instead.
InfoTask Task(int id, TypeTask type, int count, int points = 0) {
    InfoTask task;
    task.id = id;
    task.typeTask = type;
    task.count = count;
    task.pointProgress = points;
    return task;
}

/// Days 1 to 7 each win 2 levels (20 points) and log in (30 points).
DailyTaskConfig WeekOfWinsAndLogIns() {
    DailyTaskConfig config;
    // Ids follow the day, so day 3 has tasks 30 and 31. Each day is worth 50 points and the week
    // 350.
    for (int day = 1; day <= 7; ++day)
        config.listTaskVer1Days.push_back(
            {.day = day,
             .listTask = {Task(day * 10, TypeTask::Win, 2, 20), Task(day * 10 + 1, TypeTask::Login, 1, 30)}});
    // One whole day reaches the first chest at 50. The second at 120 needs more than two days, and
    // the third at 300 needs six.
    config.milestoneConfigs = {{.pointRequired = 50}, {.pointRequired = 120}, {.pointRequired = 300}};
    return config;
}

// Keeps the save records and the controller side by side, so a test can send an event to one and
// read the result in the other.
class DailyTaskRules : public RecordFixture {
protected:
    // The members below are built before this body runs, so the controller is spawned first and
    // must read these settings when an event comes. The level is exactly the unlock level, so one
    // less switches counting off.
    DailyTaskRules() {
        game.isHaveDailyTask = true;
        game.isDailyTaskVer = 1;
        player.level = Pool::Get<DailyTaskConfig>().levelUnlock;
    }

    /// A weekly cycle begun on the fixture's day with the given tables.
    void StartWeek() {
        EnsureV1CycleInitialized(weekly, &week, true, now);
        // Until the popup has been opened once, weekly tasks other than log-ins don't count, so
        // the tests of counting need this cleared.
        weekly.isNeverOpenedPopup = false;
    }

    // Days count from 1 and the list from 0. The first task of the kind is read, and -1 tells a
    // day without that kind apart from one with no progress.
    int Progress(int day, TypeTask type) {
        for (const SaveTaskData& task : weekly.dayTasks.at(day - 1).listDataTask)
            if (task.typeTask == type) return task.curent;
        return -1;
    }

    DailyTaskConfig week = WeekOfWinsAndLogIns();
    // References to the pool's own records, the ones the controller changes, so there is nothing
    // to fetch again after an event.
    DailyTaskSaveData& daily = Pool::Get<DailyTaskSaveData>();
    DailyTaskV1SaveData& weekly = Pool::Get<DailyTaskV1SaveData>();
    DailyTaskController& tasks = engine::Spawn<DailyTaskController>(nullptr);
};

TEST_F(DailyTaskRules, EveryProgressEventCountsItsKindAndOnlyTheAmountCarriersReadP0) {
    struct Case {
        std::string_view event;
        TypeTask type;
        EventParam param;
        // What must be added, which need not be p0: a win raised with p0 = 5 still counts 1, while
        // 250 gold earned counts 250. Collected cards read p0 too, but count 1 when the event
        // carries none.
        int amount;
    };
    const Case cases[] = {
        {"DailyTask.ADD_PROGRESS_WIN", TypeTask::Win, {}, 1},
        {"DailyTask.ADD_PROGRESS_WIN", TypeTask::Win, {.p0 = 5}, 1},
        {"DailyTask.ADD_PROGRESS_HELP", TypeTask::Help, {}, 1},
        {"DailyTask.ADD_PROGRESS_LOGIN", TypeTask::Login, {}, 1},
        {"DailyTask.ADD_PROGRESS_BUY_IN_SHOP", TypeTask::BuyInShop, {}, 1},
        {"DailyTask.ADD_PROGRESS_EARN_GOLD", TypeTask::EarnGold, {.p0 = 250}, 250},
        {"DailyTask.ADD_PROGRESS_SPEND_GOLD", TypeTask::SpendGold, {.p0 = 90}, 90},
        {"DailyTask.ADD_PROGRESS_CLEAR_HIDDEN_BOTTLE", TypeTask::ClearHiddenBottle, {}, 1},
        {"DailyTask.ADD_PROGRESS_PLAY_MINUTES", TypeTask::PlayMinutes, {.p0 = 3}, 3},
        {"DailyTask.ADD_PROGRESS_COLLECT_CARD", TypeTask::CollectCard, {.p0 = 4}, 4},
        {"DailyTask.ADD_PROGRESS_COLLECT_CARD", TypeTask::CollectCard, {}, 1},
    };
    for (const Case& c : cases) {
        // An optional result, as an event name may belong to no kind of task.
        const std::optional<ProgressEvent> progress = ProgressEventOf(c.event);
        ASSERT_TRUE(progress) << c.event;
        EXPECT_EQ(progress->type, c.type) << c.event;
        EXPECT_EQ(ProgressAmount(*progress, c.param), c.amount) << c.event;
    }
    // The prefix is not enough: this event has the same one as the progress events but adds
    // nothing.
    EXPECT_FALSE(ProgressEventOf("DailyTask.UPDATE_NOTI"));
    EXPECT_FALSE(ProgressEventOf("GamePlay.LEVEL_WIN"));
}

TEST_F(DailyTaskRules, TheDailyListCountsFromTheFirstEventAtTheUnlockLevelAndNotBelowIt) {
    game.isDailyTaskVer = 0;
    // Two win tasks with targets 3 and 2, so two wins finish the second and leave the first open.
    daily.listDataTask = {{.max = 3, .typeTask = TypeTask::Win},
                          {.max = 100, .typeTask = TypeTask::EarnGold},
                          {.max = 2, .typeTask = TypeTask::Win}};
    // The weekly popup was never opened: that holds back weekly missions only.
    ASSERT_TRUE(weekly.isNeverOpenedPopup);

    // One level short, the event must be dropped and not saved up for later: the two wins below
    // give 2, not 3.
    --player.level;
    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_WIN", {});
    EXPECT_EQ(daily.listDataTask[0].curent, 0);

    ++player.level;
    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_WIN", {});
    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_WIN", {});
    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_EARN_GOLD", {.p0 = 150});
    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_EARN_GOLD", {.p0 = 30});
    EXPECT_EQ(daily.listDataTask[0].curent, 2);
    EXPECT_EQ(daily.listDataTask[2].curent, 2) << "both tasks of a kind progress";
    EXPECT_EQ(daily.listDataTask[1].curent, 180) << "progress runs on past the target";
    // 150 gold passes the target of 100 and the next 30 finds it already passed, so the order goes
    // up once for that task. The win task with target 2 adds the other.
    EXPECT_EQ(daily.dailyCompleteOrder, 2) << "the gold task completes once, the second win task once";

    game.isHaveDailyTask = false;
    // With the feature off the event changes nothing, though the level is still high enough.
    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_WIN", {});
    EXPECT_EQ(daily.listDataTask[0].curent, 2);
}

TEST_F(DailyTaskRules, WeeklyProgressWaitsForTheFirstOpeningButLogInsCountAndStartTheCycle) {
    ASSERT_TRUE(weekly.IsCycleNotStarted());
    // Before the first opening a win is not counted, and it must not start the week either, or
    // days would run out unseen.
    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_WIN", {});
    EXPECT_TRUE(weekly.IsCycleNotStarted());

    tasks.OnEventRaise("DailyTask.ADD_PROGRESS_LOGIN", {});
    // The week starts at the moment of the log-in, which makes today day 1.
    EXPECT_EQ(weekly.cycleStartTick, now.ticks);
    ASSERT_EQ(weekly.dayTasks.size(), 7u);
    EXPECT_EQ(weekly.GetCurrentCycleDay(now), 1);

    tasks.MarkPopupOpenedV1();
    EXPECT_FALSE(weekly.isNeverOpenedPopup);
    // The opening time is kept as well as the flag, because the dot and the popup on the home
    // screen depend on whether it was opened today.
    EXPECT_EQ(weekly.lastOpenedDateV1, now.ticks);
    EXPECT_FALSE(tasks.IsTaskCompletedV1(TypeTask::Win)) << "the shipped first day has work to do";
}

TEST_F(DailyTaskRules, AWinOnDayThreeFeedsDaysOneToThreeAndALogInOnlyDayThree) {
    StartWeek();
    // Two days after the start is day 3, as the start day is day 1.
    now = now.AddDays(2);
    weekly.dayTasks[0].listDataTask[0].curent = 2;  // day 1's wins are done

    // The win goes to all unlocked days. Day 1 goes from 2 to 3, past its target, while days 2 and
    // 3 go from 0 to 1.
    tasks.AddTaskProgress(TypeTask::Win, 1);
    // A log-in belongs to its own date, so an earlier day's log-in can't be made up for later.
    tasks.AddTaskProgress(TypeTask::Login, 1);
    EXPECT_EQ(Progress(1, TypeTask::Win), 3);
    EXPECT_EQ(Progress(2, TypeTask::Win), 1);
    EXPECT_EQ(Progress(3, TypeTask::Win), 1);
    EXPECT_EQ(Progress(4, TypeTask::Win), 0) << "a day still locked";
    EXPECT_EQ(Progress(1, TypeTask::Login), 0);
    EXPECT_EQ(Progress(2, TypeTask::Login), 0);
    EXPECT_EQ(Progress(3, TypeTask::Login), 1);
}

TEST_F(DailyTaskRules, TheCycleDayTurnsAtLocalMidnightAndTheWeekEndsAtExactlyZero) {
    // One second before midnight, so that a count by 24 hours and a count by dates give different
    // answers.
    now = DateTime::Of(2026, 3, 10, 23, 59, 59);
    StartWeek();
    EXPECT_EQ(weekly.GetCurrentCycleDay(now), 1);
    EXPECT_FALSE(weekly.IsTabUnlocked(2, now));
    const DateTime midnight = DateTime::Of(2026, 3, 11);
    // Just one second has passed since the start, yet it is day 2: days turn with the date.
    EXPECT_EQ(weekly.GetCurrentCycleDay(midnight), 2);
    EXPECT_TRUE(weekly.IsTabUnlocked(2, midnight));

    // Seven dates from 10 March on, so the week ends as 17 March begins, although the first day
    // lasted one second.
    const DateTime end = DateTime::Of(2026, 3, 17);
    EXPECT_EQ(weekly.GetCurrentCycleDay(end - TimeSpan::FromSeconds(1)), 7);
    EXPECT_DOUBLE_EQ(weekly.GetTimeRemainingV1(end - TimeSpan::FromSeconds(1.5)).TotalSeconds(), 1.5);
    // The time left stops at zero and doesn't go negative, however late it is asked.
    EXPECT_EQ(weekly.GetTimeRemainingV1(end).ticks, 0);
    EXPECT_EQ(weekly.GetTimeRemainingV1(end.AddDays(3)).ticks, 0);
    EXPECT_FALSE(weekly.ShouldResetCycle(end - TimeSpan::FromSeconds(1)));
    // The reset is due at the very moment the time left reaches zero, so there is no gap in which
    // the week is over but not renewed.
    EXPECT_TRUE(weekly.ShouldResetCycle(end));

    // A clock set back before the start: nothing unlocks and nothing resets.
    EXPECT_LE(weekly.GetCurrentCycleDay(now.AddDays(-2)), 0);
    // Two days before the start even the first tab is locked, as the cycle day is then zero or
    // less.
    EXPECT_FALSE(weekly.IsTabUnlocked(1, now.AddDays(-2)));
    EXPECT_FALSE(weekly.ShouldResetCycle(now.AddDays(-2)));
}

TEST_F(DailyTaskRules, AWeekEndedLongAgoStartsTheNextWeekTodayWrappingAfterTheLast) {
    // Data version 1 chooses listWeekVer2, so it is set before StartWeek fills the days from that
    // table.
    game.isDailyTaskDataVer = 1;
    week.listWeekVer2 = {{.week = 1, .listDays = week.listTaskVer1Days},
                         {.week = 2, .listDays = week.listTaskVer1Days}};
    StartWeek();
    EXPECT_EQ(weekly.currentWeek, 1);
    // Points and claims are planted in the old week, so the checks below show that the reset
    // clears them.
    weekly.cheatExpOffset = 40;
    weekly.dayTasks[0].listDataTask[0] = {.curent = 2, .max = 2, .isClaim = true, .typeTask = TypeTask::Win};

    // Ten days in, the week has been over for three. The new one begins today and not on the day
    // the old one ended, so the player gets all seven days.
    now = now.AddDays(10);
    EnsureV1CycleInitialized(weekly, &week, true, now);
    EXPECT_EQ(weekly.cycleStartTick, now.ticks);
    EXPECT_EQ(weekly.currentWeek, 2);
    EXPECT_EQ(weekly.absoluteWeek, 2);
    EXPECT_EQ(weekly.cheatExpOffset, 0);
    EXPECT_EQ(weekly.GetTotalClaimedQuestCount(), 0);
    ASSERT_EQ(weekly.milestones.size(), 3u);
    EXPECT_FALSE(weekly.milestones[0].isClaimed);

    now = now.AddDays(7);
    EnsureV1CycleInitialized(weekly, &week, true, now);
    // The position in the table wraps from 2 to 1, while the absolute week goes on counting to 3.
    EXPECT_EQ(weekly.currentWeek, 1) << "past the table's last week";
    EXPECT_EQ(weekly.absoluteWeek, 3);

    // Without a week table the cycle stays on week 1.
    game.isDailyTaskDataVer = 0;
    now = now.AddDays(7);
    EnsureV1CycleInitialized(weekly, &week, true, now);
    EXPECT_EQ(weekly.currentWeek, 1);
    // Without a table the absolute week also goes back to 1 and does not carry on from 3.
    EXPECT_EQ(weekly.absoluteWeek, 1);
}

TEST_F(DailyTaskRules, PointsFollowClaimsAndOpenTheChestsTheyReach) {
    StartWeek();
    EXPECT_EQ(GetTotalPointProgress(weekly, &week), 0);
    // The dot also shows on a day when the popup hasn't been opened. Marking it opened now leaves
    // claims and chests as the only reasons.
    weekly.lastOpenedDateV1 = now.ticks;
    EXPECT_FALSE(IsHaveNotiV1(weekly, &week, now));

    now = now.AddDays(1);
    // Day 1's win task brings 20 points and day 2's log-in 30. The points come from the tables, by
    // the task's position in its day, and not from the save.
    weekly.dayTasks[0].listDataTask[0] = {.curent = 2, .max = 2, .isClaim = true, .typeTask = TypeTask::Win};
    weekly.dayTasks[1].listDataTask[1] = {.curent = 1, .max = 1, .isClaim = true, .typeTask = TypeTask::Login};
    // The date moved on above, so the opening has to be marked again or the new day alone would
    // light the dot.
    weekly.lastOpenedDateV1 = now.ticks;
    EXPECT_EQ(GetTotalPointProgress(weekly, &week), 50);
    EXPECT_TRUE(IsHaveNotiV1(weekly, &week, now)) << "the first chest is reached";
    // Once the chest is claimed its points remain, but they no longer light the dot: the next
    // chest is at 120.
    weekly.milestones[0].isClaimed = true;
    EXPECT_FALSE(IsHaveNotiV1(weekly, &week, now));
    weekly.cheatExpOffset = 70;
    // The offset is added to the claimed points, 50 + 70 = 120, which reaches the second chest
    // exactly.
    EXPECT_EQ(GetTotalPointProgress(weekly, &week), 120);
    EXPECT_TRUE(IsHaveNotiV1(weekly, &week, now));

    // A claimed task past the day's definitions counts nothing.
    weekly.dayTasks[2].listDataTask.push_back({.curent = 9, .max = 1, .isClaim = true});
    // Day 3 defines two tasks, so the third saved entry has no definition to take points from and
    // must be passed over.
    EXPECT_EQ(GetTotalPointProgress(weekly, &week), 120);
    // Without tables there are no points to look up, so the total is zero whatever has been
    // claimed.
    EXPECT_EQ(GetTotalPointProgress(weekly, nullptr), 0);
}

TEST_F(DailyTaskRules, ATaskAndAChestArePaidOnceAndOnlyWhenReached) {
    game.isDailyTaskVer = 0;
    DailyTaskSaveData* list = nullptr;
    // Fills the pointer with the daily record and makes today's list, so the entries may be read
    // only after this succeeds.
    ASSERT_TRUE(tasks.TryEnsureDailyTaskSaveDataInitialized(list));
    const TypeTask first = list->listDataTask[0].typeTask;
    EXPECT_FALSE(tasks.ClaimTask(0)) << "not reached yet";
    // Adds the whole target in one step. The kind is read from the list, so the test holds
    // whatever task comes first.
    tasks.AddTaskProgress(first, list->listDataTask[0].max);
    // Gives back the task that was paid, with its rewards. An empty result means nothing was paid.
    const std::optional<InfoTask> paid = tasks.ClaimTask(0);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->typeTask, first);
    EXPECT_FALSE(paid->rewards.empty());
    EXPECT_FALSE(tasks.ClaimTask(0)) << "a second tap pays nothing";
    // An index past the list is refused like an unreached task and does not read outside it.
    EXPECT_FALSE(tasks.ClaimTask(99));

    game.isDailyTaskVer = 1;
    // The controller's own call, which uses the shipped tables. The weekly milestones claimed
    // below exist only after it.
    tasks.EnsureV1CycleInitialized();
    weekly.isNeverOpenedPopup = false;
    EXPECT_FALSE(tasks.ClaimMilestoneV1(0));
    // Lifts the points exactly to what the first chest asks, without claiming tasks, so reaching
    // the number is shown to be enough.
    weekly.cheatExpOffset = weekly.milestones.at(0).pointRequired;
    EXPECT_TRUE(tasks.ClaimMilestoneV1(0));
    EXPECT_FALSE(tasks.ClaimMilestoneV1(0));
    EXPECT_FALSE(tasks.ClaimTaskV1(2, 0)) << "tomorrow's tab is locked";
}

TEST_F(DailyTaskRules, TheDailyDotAndTheDayTurnAtMidnight) {
    game.isDailyTaskVer = 0;
    now = DateTime::Of(2026, 3, 10, 23, 59, 59);
    // Marks the list as today's. Otherwise the new date alone would light the dot and hide what
    // the tasks do.
    daily.SaveLastTime(now);
    // One task claimed and one not reached: nothing can be collected, so the dot stays off.
    daily.listDataTask = {{.curent = 1, .max = 1, .isClaim = true}, {.curent = 0, .max = 1}};
    daily.finalTask = FinalTaskOf(2);
    EXPECT_FALSE(daily.IsNewDate(now));
    EXPECT_FALSE(IsHaveNotiDaily(daily, now));
    EXPECT_DOUBLE_EQ(GetTimeLeftInDay(now), 1);
    EXPECT_TRUE(IsHaveNotiDaily(daily, DateTime::Of(2026, 3, 11))) << "a new date, with nothing to claim";

    daily.listDataTask[1] = {.curent = 1, .max = 1, .isClaim = true};
    // Both tasks are claimed, so the dot now comes from the unclaimed final chest alone.
    EXPECT_TRUE(IsHaveNotiDaily(daily, now)) << "the final chest waits";
    daily.finalTask.isClaim = true;
    EXPECT_FALSE(IsHaveNotiDaily(daily, now));
}

TEST_F(DailyTaskRules, TheHomeScreenAsksForThePopupAfterANewDaysWinOnly) {
    game.isDailyTaskVer = 0;
    EXPECT_TRUE(tasks.ShouldAutoShowPopupOnHome()) << "until the daily popup has opened once";
    tasks.MarkPopupOpenedInDay();
    // Together with the opening marked above, this makes the list today's, so a win today gives no
    // reason to show it again.
    daily.SaveLastTime(now);
    EXPECT_FALSE(tasks.ShouldAutoShowPopupOnHome());
    tasks.OnEventRaise("GamePlay.LEVEL_WIN", {});
    EXPECT_FALSE(tasks.ShouldAutoShowPopupOnHome()) << "the list is today's";
    now = now.AddDays(1);
    // The new date alone is not tested as enough: the request is made by a win on a day whose list
    // is not yet made.
    tasks.OnEventRaise("GamePlay.LEVEL_WIN", {});
    EXPECT_TRUE(tasks.ShouldAutoShowPopupOnHome());
    // Uses the request up, so coming home again without another win doesn't open the popup a
    // second time.
    tasks.ConsumeAutoShowPopupOnHome();
    EXPECT_FALSE(tasks.ShouldAutoShowPopupOnHome());

    game.isDailyTaskVer = 1;
    // Weekly missions wait for a win too, even though their popup has never been opened here.
    EXPECT_FALSE(tasks.ShouldAutoShowPopupOnHome());
    tasks.OnEventRaise("GamePlay.LEVEL_WIN", {});
    EXPECT_TRUE(tasks.ShouldAutoShowPopupOnHome());
    tasks.MarkPopupOpenedV1();
    tasks.OnEventRaise("GamePlay.LEVEL_WIN", {});
    EXPECT_FALSE(tasks.ShouldAutoShowPopupOnHome()) << "already opened today";
}

// Saves are read back by these names and numbers. Renaming `curent` or renumbering a kind of task
// would make existing saves load wrongly, so the spelling stays as it is.
TEST_F(DailyTaskRules, TheRecordsKeepTheirStoredNames) {
    const base::Json stored = ToJson(SaveTaskData{.curent = 4, .max = 5, .typeTask = TypeTask::EarnGold});
    EXPECT_EQ(stored["curent"].AsInt(), 4);
    EXPECT_EQ(stored["typeTask"].AsInt(), static_cast<int>(TypeTask::EarnGold));
    EXPECT_EQ(DailyTaskController::DAILY_TASK_SECRET, "DAILY_TASK_SECRET");
    EXPECT_EQ(DailyTaskController::DAILY_TASK_V1_SECRET, "DAILY_TASK_V1_SECRET");
}

}  // namespace
}  // namespace Kavri
