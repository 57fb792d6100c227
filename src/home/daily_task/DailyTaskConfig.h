// The daily tasks' and weekly missions' authored tables, and the lists of tasks that each day gets from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "core/state/Reward.h"

namespace Kavri {

class RandomPro;

/// What a task counts. Stored as its number, in the saves and in the tables.
enum class TypeTask {
    Win,
    Daily,
    Lightbulb,
    Item,
    Help,
    Tube,
    BreakIce,
    WinInFirstTime,
    WatchAds,
    CoverTube,
    Complete,
    Login,
    CompleteLvl,
    SpendGold,
    UseAddTube,
    UseUndo,
    UseShuffle,
    CompleteDailyChallenge,
    BuyInShop,
    WinHard,
    ClearHiddenBottle,
    EarnGold,
    PlayMinutes,
    MakePurchase,
    CollectCard,
};
ENUM_NAMES(TypeTask, Win, Daily, Lightbulb, Item, Help, Tube, BreakIce, WinInFirstTime, WatchAds, CoverTube, Complete,
           Login, CompleteLvl, SpendGold, UseAddTube, UseUndo, UseShuffle, CompleteDailyChallenge, BuyInShop, WinHard,
           ClearHiddenBottle, EarnGold, PlayMinutes, MakePurchase, CollectCard)

enum class TypeDifficult { Easy, Normal, Hard };
ENUM_NAMES(TypeDifficult, Easy, Normal, Hard)

/// One task: what it counts, how many, and what claiming it gives.
struct InfoTask {
    /// The first day's list is made of the easy tasks 101 to 105.
    int id = 0;
    TypeTask typeTask = TypeTask::Win;
    int count = 0;
    /// From 1, into DailyTaskConfig::listTaskIcons.
    int idIcon = 0;
    /// UnlimitedLive is given in minutes.
    std::vector<Reward> rewards;
    /// The weekly points that claiming it adds.
    int pointProgress = 0;
    FIELDS(id, typeTask, count, idIcon, rewards, pointProgress)
    void Validate() const;

    /// The first reward that is not cards and gives something.
    std::optional<Reward> GetPrimaryReward() const;
    int GetCardAmount() const;
};

/// A kind's title: element 0 for a target of 1, element 1 for more. "{count}" is the target, "(s)" a plural's s.
struct TileTask {
    int id = 0;
    TypeTask typeTask = TypeTask::Win;
    std::vector<std::string> contentTask;
    FIELDS(id, typeTask, contentTask)
    void Validate() const;
};

/// The difficulties of one day's tasks in the daily version, one slot a task.
struct TaskData {
    /// A label; rows are taken by their place.
    int day = 0;
    std::vector<TypeDifficult> listSlot;
    FIELDS(day, listSlot)
};

/// One day of weekly missions, its tasks in order.
struct TaskDataVer1 {
    int day = 0;
    std::vector<InfoTask> listTask;
    FIELDS(day, listTask)
};

struct WeekDataVer1 {
    int week = 0;
    /// Day 1 first.
    std::vector<TaskDataVer1> listDays;
    FIELDS(week, listDays)
};

/// A chest on the weekly point bar.
struct MilestoneConfig {
    int pointRequired = 0;
    std::vector<Reward> rewards;
    FIELDS(pointRequired, rewards)
};

/// A page of the weekly missions' help.
struct HelpPage {
    std::string title;
    std::string text;
    std::string icon;
    FIELDS(title, text, icon)
};

/// assets/config/DailyTaskConfig.json. Lookups go by place in the lists; the day and week labels are only labels.
struct DailyTaskConfig {
    static constexpr std::string_view kFile = "DailyTaskConfig";

    /// The player's level from which the tasks show and count.
    int levelUnlock = 23;
    /// Row n is for list day n, the last row for every later day.
    std::vector<TaskData> taskData;
    std::vector<InfoTask> listTaskEasy;
    std::vector<InfoTask> listTaskNormal;
    std::vector<InfoTask> listTaskHard;
    std::vector<TileTask> listTileTask;
    /// By reward type; cards take the sixth.
    std::vector<std::string> listRewardIcons;
    /// The chest for claiming a whole day's list, in the daily version.
    InfoTask taskFinal;
    /// Weekly missions' days when no week table applies.
    std::vector<TaskDataVer1> listTaskVer1Days;
    std::vector<WeekDataVer1> listWeekVer2;
    std::vector<WeekDataVer1> listWeekVer3;
    std::vector<MilestoneConfig> milestoneConfigs;
    std::vector<MilestoneConfig> milestoneConfigsVer3;
    /// By InfoTask::idIcon - 1.
    std::vector<std::string> listTaskIcons;
    std::vector<HelpPage> helpPages;
    FIELDS(levelUnlock, taskData, listTaskEasy, listTaskNormal, listTaskHard, listTileTask, listRewardIcons, taskFinal,
           listTaskVer1Days, listWeekVer2, listWeekVer3, milestoneConfigs, milestoneConfigsVer3, listTaskIcons,
           helpPages)
    void Validate() const;

    /// The slot row of a list day, clamped into the rows; a row without slots when there are none.
    TaskData GetTaskData(int day) const;
    /// The same tasks for every player on a calendar day: drawn from the pools by the day's slot row, one task a
    /// kind, with a generator seeded by today's local date.
    std::vector<InfoTask> GetTaskInDay(int day) const;
    std::vector<InfoTask> GetTaskInDay(int day, base::DateTime today) const;
    static const std::vector<InfoTask>& GetPoolByDifficulty(TypeDifficult difficult,
                                                            const std::vector<InfoTask>& easyPool,
                                                            const std::vector<InfoTask>& normalPool,
                                                            const std::vector<InfoTask>& hardPool);
    /// Draws one of the pool's tasks whose kind `selected` lacks; false, drawing nothing, when there is none.
    static bool TryPickUniqueTask(const std::vector<InfoTask>& selected, const std::vector<InfoTask>& sourcePool,
                                  RandomPro& seed, InfoTask& picked);
    static bool checkCodeNameExits(const std::vector<InfoTask>& list, TypeTask type);
    /// The easy tasks 101 to 105; failing those, the first easy tasks by id, one a kind, five at most.
    std::vector<InfoTask> GetFirstTimeTaskInDay() const;

    /// The week table that Game::isDailyTaskDataVer selects, if any.
    const std::vector<WeekDataVer1>* GetActiveWeekList() const;
    const std::vector<MilestoneConfig>& GetActiveMilestones() const;
    /// A weekly day's tasks: from the week table, else the default days, else the daily draw for that day number.
    std::vector<InfoTask> GetTaskInDayVer1(int week, int dayIndex) const;
    std::vector<InfoTask> GetTaskInDayVer1(int dayIndex) const;

    std::string GetTileTask(TypeTask type, int count) const;
    static std::string GetTileTaskContent(std::string_view content, int count);
    /// The icon's name under assets/art/; empty for none.
    std::string GetIconTask(int rewardType) const;
};

/// Loads the tables with the other configuration records, and gives them to the pool whether the tasks are on or not.
void RegisterDailyTaskConfig();

}  // namespace Kavri
