/*
 * Checks the tables of daily and weekly tasks from two sides. The shipped record, read from the
 * pool, must hold enough kinds, titles and points to be playable, and its JSON with one field
 * spoilt must be refused by LoadConfig. The other tests fill the `tasks` member by hand and ask it
 * for rows, draws, titles and icons, so they don't depend on the shipped numbers. The weekly
 * lookups also read the version fields of the fixture's game record, which a test sets before it
 * asks.
 */
#include <set>

#include "core/record/RecordFixture.h"
#include "core/state/ConfigFile.h"
#include "home/daily_task/DailyTaskConfig.h"
#include "platform/Files.h"

namespace Kavri {
namespace {

Reward Of(BonusDataReward type, int amount) {
    Reward reward;
    reward.typeReward = type;
    reward.rewardAmount = amount;
    return reward;
}

// Each task pays 10 gold, so it has a primary reward, and the tests vary just what a lookup
// chooses by: id, kind and points.
InfoTask Task(int id, TypeTask type, int points = 0) {
    InfoTask task;
    task.id = id;
    task.typeTask = type;
    task.count = 1;
    task.idIcon = 1;
    task.rewards = {Of(BonusDataReward::Gold, 10)};
    task.pointProgress = points;
    return task;
}

// Keeps the order of the list, so comparing ids checks the order of a draw as well as its content.
std::vector<int> Ids(const std::vector<InfoTask>& tasks) {
    std::vector<int> ids;
    for (const InfoTask& task : tasks) ids.push_back(task.id);
    return ids;
}

std::vector<InfoTask> AllWeeklyTasks(const std::vector<TaskDataVer1>& days) {
    std::vector<InfoTask> tasks;
    for (const TaskDataVer1& day : days) tasks.insert(tasks.end(), day.listTask.begin(), day.listTask.end());
    return tasks;
}

// Flattens weeks in order, and each week's days in order through AllWeeklyTasks, so one loop can
// check a whole table.
std::vector<InfoTask> AllTasks(const std::vector<WeekDataVer1>& weeks) {
    std::vector<InfoTask> tasks;
    for (const WeekDataVer1& week : weeks) {
        const std::vector<InfoTask> ofWeek = AllWeeklyTasks(week.listDays);
        tasks.insert(tasks.end(), ofWeek.begin(), ofWeek.end());
    }
    return tasks;
}

class DailyTaskConfigTest : public RecordFixture {
protected:
    // Built with no tables loaded, apart from the shipped record in the pool. A test sees just the
    // rows it adds, and what a lookup gives for an empty table can be checked first.
    DailyTaskConfig tasks;
};

TEST_F(DailyTaskConfigTest, TheShippedTablesAreInThePoolWithTheFeatureOffAndPlayable) {
    // The tables must load even while the feature is off, so this is asserted before the pool is
    // asked for them.
    ASSERT_FALSE(game.isHaveDailyTask);
    ASSERT_TRUE(Pool::HasRecord<DailyTaskConfig>());
    const DailyTaskConfig& shipped = Pool::Get<DailyTaskConfig>();
    // Compares addresses, not contents: the pool and Authored must hand out one and the same
    // record.
    EXPECT_EQ(&shipped, &Authored<DailyTaskConfig>());

    ASSERT_EQ(shipped.taskData.size(), 5u);
    for (const TaskData& row : shipped.taskData) EXPECT_EQ(row.listSlot.size(), 5u) << row.day;
    EXPECT_EQ(Ids(shipped.GetFirstTimeTaskInDay()), (std::vector<int>{101, 102, 103, 104, 105}));
    // Stops the test here if the list is empty, as front() on an empty vector is undefined.
    ASSERT_FALSE(shipped.taskFinal.rewards.empty());
    EXPECT_EQ(shipped.taskFinal.rewards.front().typeReward, BonusDataReward::Gold);
    // Gathers the kinds of all three difficulty pools together, since a day's slots may mix
    // difficulties.
    std::set<TypeTask> dailyKinds;
    for (const auto* pool : {&shipped.listTaskEasy, &shipped.listTaskNormal, &shipped.listTaskHard}) {
        for (const InfoTask& task : *pool) {
            dailyKinds.insert(task.typeTask);
            EXPECT_TRUE(task.GetPrimaryReward()) << task.id;
            EXPECT_NE(task.typeTask, TypeTask::Login) << task.id;
            EXPECT_NE(task.typeTask, TypeTask::CollectCard) << task.id;
        }
    }
    // A draw takes each kind once, so five slots can't be filled from fewer than five kinds.
    EXPECT_GE(dailyKinds.size(), 5u);
    // Day 6 lies past the five rows and is clamped to the last one, so it must still give five
    // tasks.
    for (int day = 1; day <= 6; ++day) EXPECT_EQ(shipped.GetTaskInDay(day).size(), 5u) << day;

    EXPECT_EQ(shipped.listTaskVer1Days.size(), 7u);
    // The tasks are held by value because flattening makes a new list, while the milestones refer
    // to the shipped record. The first two tables share one set of milestones, and the third has
    // its own.
    const struct {
        const char* name;
        std::vector<InfoTask> tasks;
        const std::vector<MilestoneConfig>& milestones;
        bool hasCards;
    } weekly[] = {{"listTaskVer1Days", AllWeeklyTasks(shipped.listTaskVer1Days), shipped.milestoneConfigs, false},
                  {"listWeekVer2", AllTasks(shipped.listWeekVer2), shipped.milestoneConfigs, false},
                  {"listWeekVer3", AllTasks(shipped.listWeekVer3), shipped.milestoneConfigsVer3, true}};
    for (const auto& [name, all, milestones, hasCards] : weekly) {
        std::set<TypeTask> kinds;
        for (const InfoTask& task : all) {
            kinds.insert(task.typeTask);
            EXPECT_GT(task.pointProgress, 0) << name << " " << task.id;
            // GetTileTask gives an empty text when it finds no title, so this catches a task whose
            // row would have no words.
            EXPECT_FALSE(shipped.GetTileTask(task.typeTask, task.count).empty()) << name << " " << task.id;
        }
        EXPECT_TRUE(kinds.contains(TypeTask::Login)) << name;
        EXPECT_TRUE(kinds.contains(TypeTask::PlayMinutes)) << name << ": minutes played count in every week table";
        // Checks both directions: the third table must have card tasks, and the other two must
        // have none.
        EXPECT_EQ(kinds.contains(TypeTask::CollectCard), hasCards) << name;
        ASSERT_EQ(milestones.size(), 3u) << name;
        EXPECT_GT(milestones.front().rewards.front().rewardAmount, 0) << name;
    }
    const struct {
        const std::vector<WeekDataVer1>& table;
        const std::vector<MilestoneConfig>& milestones;
    } tables[] = {{shipped.listWeekVer2, shipped.milestoneConfigs},
                  {shipped.listWeekVer3, shipped.milestoneConfigsVer3}};
    // Here the weeks stay apart, because points are earned towards the chests of one week and
    // can't be added up over the whole table.
    for (const auto& [table, milestones] : tables) {
        ASSERT_FALSE(table.empty());
        for (const WeekDataVer1& week : table) {
            ASSERT_EQ(week.listDays.size(), 7u) << week.week;
            int points = 0;
            for (const InfoTask& task : AllWeeklyTasks(week.listDays)) {
                // Card tasks are left out of the sum, so the points that remain can be earned
                // without finding a card.
                if (task.typeTask != TypeTask::CollectCard) points += task.pointProgress;
            }
            // One who plays every day but leaves a fifth of the work, and every card, still opens the last chest.
            EXPECT_GE(points * 4 / 5, milestones.back().pointRequired) << week.week;
        }
    }
    EXPECT_FALSE(shipped.helpPages.empty());
}

TEST_F(DailyTaskConfigTest, AFaultyValueIsRefusedNamingTheFileAndTheField) {
    // The faulty cases start from the shipped JSON, which loads, so a refusal can come from
    // nothing but the one field that a case replaces.
    const base::Json shipped =
        base::Json::Parse(*platform::ReadFile(platform::AssetFolder() / "config" / "DailyTaskConfig.json"));
    // A task that is well formed apart from what the caller passes, so the kind or the icon is the
    // one thing to refuse. Doubled braces are how fmt writes a literal brace.
    const auto task = [](TypeTask type, int idIcon) {
        return base::Json::Parse(fmt::format(
            R"({{"id": 1, "typeTask": {}, "count": 2, "idIcon": {}, "rewards": [{{"rewardAmount": 5, "typeReward": "Gold"}}]}})",
            static_cast<int>(type), idIcon));
    };
    // Wraps one task in a week with a single day, the smallest table that carries the task's kind
    // to the weekly check.
    const auto week = [&](TypeTask type) {
        return base::Json::Parse(
            fmt::format(R"([{{"week": 1, "listDays": [{{"day": 1, "listTask": [{}]}}]}}])", task(type, 1).Dump()));
    };
    const struct {
        const char* field;
        // Takes the place of the whole field, not of one entry. Some values are well formed and
        // break a rule between entries: milestones at 50 and then 40 points are refused because
        // the second asks for less than the first.
        base::Json value;
        // The text the error must contain. It is the table's name where the rule concerns the
        // table, and the inner field where a single value can't be read: kind 99 in listTaskEasy
        // is reported as typeTask.
        const char* named;
    } cases[] = {
        {"listTaskEasy", base::Json::Parse(R"([{"id": 1, "typeTask": 99, "count": 1, "idIcon": 1}])"), "typeTask"},
        {"listTaskEasy", base::Json::Parse(fmt::format("[{}]", task(TypeTask::Win, 99).Dump())), "listTaskEasy"},
        {"listTaskNormal", base::Json::Parse(fmt::format("[{}]", task(TypeTask::PlayMinutes, 1).Dump())),
         "listTaskNormal"},
        {"listTaskHard", base::Json::Parse(R"([{"id": 1, "typeTask": 0, "count": 1, "idIcon": 1,
                                "rewards": [{"rewardAmount": 3, "typeReward": "Card"}]}])"),
         "listTaskHard"},
        {"listWeekVer2", week(TypeTask::Lightbulb), "listWeekVer2"},
        {"listWeekVer3", week(TypeTask::Complete), "listWeekVer3"},
        {"taskData", base::Json::Parse("[]"), "taskData"},
        {"taskData", base::Json::Parse(R"([{"day": 1, "listSlot": ["Easy", "Tricky"]}])"), "taskData"},
        {"taskFinal", base::Json::Parse(R"({"rewards": []})"), "taskFinal"},
        {"milestoneConfigs",
         base::Json::Parse(R"([{"pointRequired": 50, "rewards": [{"rewardAmount": 5, "typeReward": "Gold"}]},
                               {"pointRequired": 40, "rewards": [{"rewardAmount": 5, "typeReward": "Gold"}]}])"),
         "milestoneConfigs"},
        {"listTileTask", base::Json::Parse(R"([{"id": 1, "typeTask": 0, "contentTask": ["Win"]}])"), "contentTask"},
        {"listTaskIcons", base::Json::Parse(R"(["icons/no_such_picture"])"), "listTaskIcons"},
        {"levelUnlock", base::Json(0), "levelUnlock"},
    };
    for (const auto& [field, value, named] : cases) {
        // A fresh copy for each case, so the fault of one case can't be what makes the next one
        // fail.
        base::Json changed = shipped;
        changed.Set(field, value);
        OverrideConfigFile(DailyTaskConfig::kFile, changed.Dump());
        try {
            (void)LoadConfig<DailyTaskConfig>(DailyTaskConfig::kFile);
            // Reached when the load did not throw. ADD_FAILURE records it and lets the remaining
            // cases run.
            ADD_FAILURE() << field << " " << value.Dump() << " was taken";
        } catch (const ConfigError& error) {
            // The view points into the error's own text, so it is used only inside this handler.
            const std::string_view message = error.what();
            EXPECT_NE(message.find("config/DailyTaskConfig.json"), std::string_view::npos) << message;
            EXPECT_NE(message.find(named), std::string_view::npos) << message;
        }
    }
    // Without this the last faulty text would still stand in for the file when the loop is done.
    OverrideConfigFile(DailyTaskConfig::kFile, std::nullopt);
}

TEST_F(DailyTaskConfigTest, ADaysSlotRowIsClampedIntoTheRows) {
    // With no rows at all the lookup still gives a row, for day 1 and without slots, so a caller
    // needs no check for a missing one.
    EXPECT_EQ(tasks.GetTaskData(3).day, 1);
    EXPECT_TRUE(tasks.GetTaskData(3).listSlot.empty());
    // The rows carry days 10, 20 and 30 to show that a row is found by its position and not by its
    // day field: day 2 gives the row marked 20.
    for (int day = 1; day <= 3; ++day) tasks.taskData.push_back({.day = day * 10, .listSlot = {TypeDifficult::Easy}});
    const struct {
        int day;
        int row;
    } cases[] = {{-4, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 30}, {400, 30}};
    // Day less one is held between the first and the last row. With three rows, day -4 gives the
    // first, marked 10, and day 400 the third, marked 30.
    for (const auto& [day, row] : cases) EXPECT_EQ(tasks.GetTaskData(day).day, row) << day;
}

TEST_F(DailyTaskConfigTest, ADaysDrawHasOneTaskAKindAndIsTheSameAllDay) {
    using enum TypeTask;
    using enum TypeDifficult;
    // Tasks 1 and 3 share the kind Win, as does the hard task 21, so once 21 is drawn neither of
    // them may follow.
    tasks.listTaskEasy = {Task(1, Win), Task(2, Tube), Task(3, Win)};
    tasks.listTaskNormal = {Task(11, Tube), Task(12, Help)};
    tasks.listTaskHard = {Task(21, Win)};
    // Five slots over three kinds give three tasks; the hard slots, whose only kind is taken, draw from every pool.
    tasks.taskData = {{.day = 1, .listSlot = {Hard, Easy, Hard, Normal, Normal}}};
    const base::DateTime morning = base::DateTime::Of(2026, 12, 31, 0, 5);
    const std::vector<InfoTask> list = tasks.GetTaskInDay(1, morning);
    // Win, Tube and Help are the only kinds in the pools, so the fourth and fifth slots find
    // nothing left and add nothing.
    ASSERT_EQ(list.size(), 3u);
    std::set<TypeTask> kinds;
    for (const InfoTask& task : list) kinds.insert(task.typeTask);
    EXPECT_EQ(kinds.size(), 3u);
    // The first slot is Hard and no kind is taken yet, so the pool's single task must come first
    // whatever the draw.
    EXPECT_EQ(list.front().id, 21);
    // Nearly 24 hours later but on the same date: the draw may depend on the date, never on the
    // time of day.
    EXPECT_EQ(Ids(tasks.GetTaskInDay(1, base::DateTime::Of(2026, 12, 31, 23, 59))), Ids(list));

    // The draw is the same on every device: these lists must not change between versions of the game.
    tasks.listTaskEasy = {Task(1, Win),      Task(2, Tube),     Task(3, Help),      Task(4, UseUndo),
                          Task(5, EarnGold), Task(6, WatchAds), Task(7, SpendGold), Task(8, BreakIce)};
    // Eight tasks of eight kinds for three slots, so the chosen ids now show the draw itself and
    // not the rule of one task a kind.
    tasks.taskData = {{.day = 1, .listSlot = {Easy, Easy, Easy}}};
    // The same day and month in two years. As 2028 is a leap year, its 31 December is day 366,
    // against day 365 in 2026.
    const struct {
        base::DateTime date;
        std::vector<int> ids;
    } pinned[] = {{base::DateTime::Of(2026, 12, 31), {1, 2, 6}}, {base::DateTime::Of(2028, 12, 31), {4, 2, 3}}};
    for (const auto& [date, ids] : pinned) EXPECT_EQ(Ids(tasks.GetTaskInDay(1, date)), ids) << date.Year();
    // Guards the opposite mistake, a draw that never changes. The ten days run from 31 December
    // into January, across a change of year.
    std::set<std::vector<int>> lists;
    for (int day = 0; day < 10; ++day) lists.insert(Ids(tasks.GetTaskInDay(1, morning.AddDays(day))));
    EXPECT_GT(lists.size(), 1u);

    // A row without slots means a day without tasks; the lookup must not fill it up from the
    // pools.
    tasks.taskData = {{.day = 1, .listSlot = {}}};
    EXPECT_TRUE(tasks.GetTaskInDay(1, morning).empty());
}

TEST_F(DailyTaskConfigTest, TheFirstDayTakesTasks101To105ElseTheFirstByIdOneAKind) {
    using enum TypeTask;
    EXPECT_TRUE(tasks.GetFirstTimeTaskInDay().empty());
    // Listed out of order and with kinds repeated, Win at 103 and 105 and Tube at 7 and 104. The
    // five fixed ids are taken all the same, sorted, so the rule of one task a kind does not apply
    // to them.
    tasks.listTaskEasy = {Task(105, Win),  Task(7, Tube),   Task(103, Win),
                          Task(101, Help), Task(104, Tube), Task(102, EarnGold)};
    EXPECT_EQ(Ids(tasks.GetFirstTimeTaskInDay()), (std::vector<int>{101, 102, 103, 104, 105}));

    // Removes task 101, the fourth entry. With one of the five fixed ids gone the whole fixed list
    // is given up, and the choice falls back to the lowest ids with one task a kind.
    tasks.listTaskEasy.erase(tasks.listTaskEasy.begin() + 3);
    tasks.listTaskEasy.push_back(Task(2, UseUndo));
    tasks.listTaskEasy.push_back(Task(9, WatchAds));
    tasks.listTaskEasy.push_back(Task(300, SpendGold));
    tasks.listTaskEasy.push_back(Task(400, BreakIce));
    // By id the list begins with 2 UseUndo, 7 Tube, 9 WatchAds, 102 EarnGold and 103 Win, five
    // different kinds. The list is then full, so 104, 105, 300 and 400 are not reached.
    EXPECT_EQ(Ids(tasks.GetFirstTimeTaskInDay()), (std::vector<int>{2, 7, 9, 102, 103}));
}

TEST_F(DailyTaskConfigTest, TheVersionSwitchesChooseTheWeekTableAndTheMilestones) {
    tasks.listWeekVer2 = {{.week = 2}};
    tasks.listWeekVer3 = {{.week = 3}};
    tasks.milestoneConfigs = {{.pointRequired = 10}};
    // In the week column 0 stands for no table. Data version 1 chooses listWeekVer2 and 2 chooses
    // listWeekVer3, while 0 and the unknown 3 choose neither and keep the common milestones.
    const struct {
        int dataVersion;
        int week;
        int milestone;
    } cases[] = {{0, 0, 10}, {1, 2, 10}, {2, 3, 30}, {3, 0, 10}};
    // The second pass leaves the third table's own milestones empty, and data version 2 must then
    // fall back to the common ones: 10 points in place of 30.
    for (const bool hasVer3Milestones : {true, false}) {
        tasks.milestoneConfigsVer3 = {};
        if (hasVer3Milestones) tasks.milestoneConfigsVer3 = {{.pointRequired = 30}};
        for (const auto& [dataVersion, week, milestone] : cases) {
            game.isDailyTaskDataVer = dataVersion;
            const std::vector<WeekDataVer1>* table = tasks.GetActiveWeekList();
            // The lookup gives a null pointer when no week table is active, so it is tested before
            // front() is used.
            EXPECT_EQ(table ? table->front().week : 0, week) << dataVersion;
            const int expected = hasVer3Milestones ? milestone : 10;
            EXPECT_EQ(tasks.GetActiveMilestones().front().pointRequired, expected) << dataVersion;
        }
    }
}

TEST_F(DailyTaskConfigTest, AWeeklyDayComesFromTheWeekTableElseTheDefaultDaysElseTheDraw) {
    using enum TypeTask;
    // The id serves as the day too, and tells in the results which table a task came from.
    const auto day = [](int id) { return TaskDataVer1{.day = id, .listTask = {Task(id, Win)}}; };
    // Ids read as 1, week, day: 112 is week 1, day 2. Day 113 is there but has no tasks, which
    // must count as missing.
    tasks.listWeekVer2 = {{.week = 1, .listDays = {day(111), day(112), {.day = 113}}},
                          {.week = 2, .listDays = {day(121), day(122)}}};
    tasks.listTaskVer1Days = {day(1), day(2), day(3)};
    // Task 900 is found in the daily pool alone, so seeing it proves that the lookup went through
    // to the draw.
    tasks.listTaskEasy = {Task(900, Tube)};
    tasks.taskData = {{.day = 1, .listSlot = {TypeDifficult::Easy}}};
    game.isDailyTaskDataVer = 1;
    const struct {
        int version;
        int week;
        int dayIndex;
        int id;
    } cases[] = {
        {1, 1, 1, 111}, {1, 1, 2, 112}, {1, 2, 2, 122}, {1, 5, 9, 122}, {1, 0, 0, 111},  // clamped into the table
        {1, 1, 3, 3},                                                                    // an empty day
        {0, 2, 2, 2},   {0, 1, 7, 3},                                                    // not in weekly mode
    };
    // Week 5, day 9 is clamped to the last week and its last day, 122. The empty third day of week
    // 1 gives default day 3 instead. Outside weekly mode the default days are used at once, and
    // day 7 is clamped to the third.
    for (const auto& [version, week, dayIndex, id] : cases) {
        game.isDailyTaskVer = version;
        EXPECT_EQ(Ids(tasks.GetTaskInDayVer1(week, dayIndex)), std::vector<int>{id})
            << version << " " << week << " " << dayIndex;
    }
    game.isDailyTaskVer = 1;
    // Data version 0 switches the week table off and the next line empties the default days, so
    // just the draw is left to answer.
    game.isDailyTaskDataVer = 0;
    tasks.listTaskVer1Days = {};
    EXPECT_EQ(Ids(tasks.GetTaskInDayVer1(1, 4)), std::vector<int>{900});
}

TEST_F(DailyTaskConfigTest, TitlesFillInTheirCountAndPlural) {
    using enum TypeTask;
    EXPECT_EQ(tasks.GetTileTask(Win, 3), "");
    // The first text is for counts up to 1 and the second for larger ones. The two Win texts
    // differ by an exclamation mark, so a result shows which was chosen.
    tasks.listTileTask = {{.id = 1, .typeTask = Tube, .contentTask = {"Fill a tube", "Fill {count} tube(s)"}},
                          {.id = 2, .typeTask = Win, .contentTask = {"Win {count} level(s)", "Win {count} level(s)!"}}};
    const struct {
        TypeTask type;
        int count;
        const char* title;
    } cases[] = {{Tube, 1, "Fill a tube"}, {Tube, 12, "Fill 12 tubes"}, {Win, 0, "Win 0 level"},
                 {Win, 1, "Win 1 level"},  {Win, 2, "Win 2 levels!"},   {EarnGold, 500, "Fill a tube"}};
    // Tube at 12 takes the second text, fills in the number and turns "(s)" into "s". Win at 0
    // takes the first text and drops the "(s)". EarnGold has no row of its own and gets the first
    // row's first text, even at 500.
    for (const auto& [type, count, title] : cases) {
        EXPECT_EQ(DailyTaskConfig::GetTileTaskContent(tasks.GetTileTask(type, count), count), title)
            << base::EnumName(type) << " " << count;
    }
    // Each placeholder and each plural mark is replaced, not just the first, and also at the very
    // start of the text.
    EXPECT_EQ(DailyTaskConfig::GetTileTaskContent("(s){count}(s) {count}", 2), "s2s 2");
}

TEST_F(DailyTaskConfigTest, RewardsGiveTheirIconAndTheirPrimaryAndCards) {
    EXPECT_EQ(tasks.GetIconTask(0), "");
    tasks.listRewardIcons = {"icons/coin",    "icons/heart_unlimited", "icons/undo",
                             "icons/shuffle", "icons/add_tube",        "icons/card"};
    const struct {
        int type;
        const char* icon;
    } cases[] = {{-1, ""}, {0, "icons/coin"}, {2, "icons/undo"}, {8, "icons/card"}, {6, ""}, {9, ""}};
    // The number is not simply an index into the six icons: 8 gives the last one, the card, while
    // 6 and 9 give an empty text, as does a negative number.
    for (const auto& [type, icon] : cases) EXPECT_EQ(tasks.GetIconTask(type), icon) << type;

    InfoTask task;
    // The primary reward is the first that is neither a card nor of amount zero. The card and the
    // zero gold are passed over, so Undo wins although 50 gold comes later. The cards add up from
    // both entries, 2 + 3 = 5.
    task.rewards = {Of(BonusDataReward::Card, 2), Of(BonusDataReward::Gold, 0), Of(BonusDataReward::Undo, 1),
                    Of(BonusDataReward::Card, 3), Of(BonusDataReward::Gold, 50)};
    ASSERT_TRUE(task.GetPrimaryReward());
    EXPECT_EQ(task.GetPrimaryReward()->typeReward, BonusDataReward::Undo);
    EXPECT_EQ(task.GetCardAmount(), 5);
    // With cards alone there is no primary reward, so callers must test the result before reading
    // it.
    task.rewards = {Of(BonusDataReward::Card, 2)};
    EXPECT_FALSE(task.GetPrimaryReward());
}

}  // namespace
}  // namespace Kavri
