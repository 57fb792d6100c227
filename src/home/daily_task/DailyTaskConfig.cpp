/*
 * Checks the authored task tables and turns a day number into that day's list of tasks. Daily
 * lists are drawn from three difficulty pools by a generator seeded with the date. Weekly lists
 * come from the week table that Game selects, then from the default days, and as a last resort
 * from the daily draw. Day and week numbers count from 1 and are clamped into their tables, so a
 * number past the end gets the last row. The lookups keep no state between calls, and each day's
 * list is returned as a copy.
 */
#include "home/daily_task/DailyTaskConfig.h"

#include <algorithm>

#include "core/framework/Pool.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"
#include "core/util/RandomPro.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace Kavri {
namespace {

// Taken from the last enumerator, CollectCard, which is 24, so there are 25 kinds. A kind added
// after it has to be named here instead, or both Validate methods that check the kind will reject
// it.
constexpr int kKindCount = static_cast<int>(TypeTask::CollectCard) + 1;
constexpr int kFirstDayIds[] = {101, 102, 103, 104, 105};
constexpr int kFirstDayLength = 5;
/// Weekly missions; any other version is the daily one.
constexpr int kWeeklyVersion = 1;
/// Cards have no icon of their own by type: they take the one after the tubes.
constexpr int kCardIconIndex = 5;

// The list must not be empty, since the upper bound would then be -1, below the lower one, which
// std::clamp does not allow. With three rows, 0 gives the first, 2 the second and 9 the third. The
// result refers into the list and lives no longer than it does.
template <class T>
const T& Clamped(const std::vector<T>& list, int oneBased) {
    return list[std::clamp(oneBased - 1, 0, static_cast<int>(list.size()) - 1)];
}

/// Kinds that nothing counts: a task of one could never be claimed.
bool NeverProgresses(TypeTask type) {
    using enum TypeTask;
    return type == Daily || type == Lightbulb || type == Item || type == Complete;
}

void ValidateRewards(const std::vector<Reward>& rewards, std::string_view field) {
    for (const Reward& reward : rewards) RequirePositive(reward.rewardAmount, field);
}

/// What every task of a list needs, whichever version shows it.
void ValidateTask(const InfoTask& task, std::string_view field, int iconCount) {
    base::Require(!NeverProgresses(task.typeTask), field, "has a task of a kind that nothing counts");
    base::Require(task.count > 0, field, "needs a count above 0 in every task");
    // InfoTask's default of 0 fails here, so a task whose icon was left out is caught.
    base::Require(task.idIcon > 0 && task.idIcon <= iconCount, field,
                  "needs an idIcon from 1 to listTaskIcons' length");
}

void ValidateDailyPool(const std::vector<InfoTask>& pool, std::string_view field, int iconCount) {
    for (const InfoTask& task : pool) {
        ValidateTask(task, field, iconCount);
        // Minutes are only counted for weekly missions.
        base::Require(task.typeTask != TypeTask::PlayMinutes, field, "cannot hold PlayMinutes, which only weeks count");
        base::Require(task.GetPrimaryReward().has_value(), field, "needs a reward other than cards in every task");
    }
}

void ValidateWeeklyDays(const std::vector<TaskDataVer1>& days, std::string_view field, int iconCount) {
    for (const TaskDataVer1& day : days) {
        for (const InfoTask& task : day.listTask) {
            ValidateTask(task, field, iconCount);
            // A weekly mission may go without a reward if it adds points, or without points if it
            // has a reward, but not without both.
            base::Require(task.pointProgress > 0 || !task.rewards.empty(), field, "has a task that gives nothing");
        }
    }
}

void ValidateMilestones(const std::vector<MilestoneConfig>& milestones, std::string_view field) {
    // A table without chests is accepted: GetActiveMilestones uses milestoneConfigs when the Ver3
    // list is empty.
    if (milestones.empty()) return;
    RequireAscending(milestones, field, &MilestoneConfig::pointRequired);
    for (const MilestoneConfig& milestone : milestones) {
        base::Require(!milestone.rewards.empty(), field, "needs a reward in every chest");
        ValidateRewards(milestone.rewards, field);
    }
}

}  // namespace

// Holds only the rules that suit every InfoTask. DailyTaskConfig::Validate does not put taskFinal
// through ValidateTask, so the chest may leave its count and idIcon at 0.
void InfoTask::Validate() const {
    const int kind = static_cast<int>(typeTask);
    // The kind is stored as a number, so a table can carry one that matches no enumerator.
    base::Require(kind >= 0 && kind < kKindCount, "typeTask", "is not a kind of task");
    base::Require(pointProgress >= 0, "pointProgress", "must not be below 0");
    ValidateRewards(rewards, "rewards");
}

std::optional<Reward> InfoTask::GetPrimaryReward() const {
    for (const Reward& reward : rewards) {
        if (reward.typeReward != BonusDataReward::Card && reward.rewardAmount > 0) return reward;
    }
    return std::nullopt;
}

// Adds up every card reward, so entries of 2 and 3 cards give 5, where GetPrimaryReward stops at
// the first match. Without cards it is 0.
int InfoTask::GetCardAmount() const {
    int cards = 0;
    for (const Reward& reward : rewards) {
        if (reward.typeReward == BonusDataReward::Card) cards += reward.rewardAmount;
    }
    return cards;
}

void TileTask::Validate() const {
    const int kind = static_cast<int>(typeTask);
    base::Require(kind >= 0 && kind < kKindCount, "typeTask", "is not a kind of task");
    // GetTileTask chooses between exactly these two texts by the target's size.
    base::Require(contentTask.size() == 2, "contentTask", "must hold the text for one and the text for more");
    for (const std::string& text : contentTask) base::Require(!text.empty(), "contentTask", "must not be empty");
}

void DailyTaskConfig::Validate() const {
    RequirePositive(levelUnlock, "levelUnlock");
    RequireSome(taskData, "taskData");
    for (const TaskData& row : taskData) base::Require(!row.listSlot.empty(), "taskData", "needs slots in every row");
    // Of the three pools only the easy one must hold something. The normal and hard ones may be
    // empty, because GetTaskInDay then draws from all pools together.
    RequireSome(listTaskEasy, "listTaskEasy");
    RequireSome(listTileTask, "listTileTask");
    const int iconCount = static_cast<int>(listTaskIcons.size());
    ValidateDailyPool(listTaskEasy, "listTaskEasy", iconCount);
    ValidateDailyPool(listTaskNormal, "listTaskNormal", iconCount);
    ValidateDailyPool(listTaskHard, "listTaskHard", iconCount);
    base::Require(taskFinal.GetPrimaryReward().has_value(), "taskFinal", "needs a reward other than cards");
    ValidateWeeklyDays(listTaskVer1Days, "listTaskVer1Days", iconCount);
    // The tables are walked by address so that the one at hand can be recognised and named in the
    // message.
    for (const auto* table : {&listWeekVer2, &listWeekVer3}) {
        const std::string_view field = table == &listWeekVer2 ? "listWeekVer2" : "listWeekVer3";
        for (const WeekDataVer1& week : *table) {
            base::Require(!week.listDays.empty(), field, "needs days in every week");
            ValidateWeeklyDays(week.listDays, field, iconCount);
        }
    }
    ValidateMilestones(milestoneConfigs, "milestoneConfigs");
    ValidateMilestones(milestoneConfigsVer3, "milestoneConfigsVer3");
    for (const std::string& icon : listRewardIcons)
        base::Require(engine::Sprite::Exists(icon), "listRewardIcons", "names a picture that is not there");
    for (const std::string& icon : listTaskIcons)
        base::Require(engine::Sprite::Exists(icon), "listTaskIcons", "names a picture that is not there");
    for (const HelpPage& page : helpPages) {
        base::Require(!page.title.empty() && !page.text.empty(), "helpPages", "needs a title and a text on every page");
        base::Require(page.icon.empty() || engine::Sprite::Exists(page.icon), "helpPages",
                      "names a picture that is not there");
    }
}

TaskData DailyTaskConfig::GetTaskData(int day) const {
    // A row without slots makes GetTaskInDay return an empty list.
    if (taskData.empty()) return {.day = 1, .listSlot = {}};
    return Clamped(taskData, day);
}

std::vector<InfoTask> DailyTaskConfig::GetTaskInDay(int day) const {
    return GetTaskInDay(day, Time::Now());
}

std::vector<InfoTask> DailyTaskConfig::GetTaskInDay(int day, base::DateTime today) const {
    std::vector<InfoTask> result;
    const TaskData row = GetTaskData(day);
    if (row.listSlot.empty()) return result;
    // The day of the year stays below 1000, so no two dates share a seed: day 45 of 2025 gives
    // 2025045. The day argument is not part of the seed; it only selects the slot row.
    RandomPro random(today.Year() * 1000 + today.DayOfYear());
    // The pools are joined in a fixed order because a draw picks by position. Reordering them, or
    // the tasks inside them, changes what a given date yields.
    std::vector<InfoTask> everyTask = listTaskEasy;
    everyTask.insert(everyTask.end(), listTaskNormal.begin(), listTaskNormal.end());
    everyTask.insert(everyTask.end(), listTaskHard.begin(), listTaskHard.end());
    for (const TypeDifficult slot : row.listSlot) {
        InfoTask picked;
        const std::vector<InfoTask>& pool = GetPoolByDifficulty(slot, listTaskEasy, listTaskNormal, listTaskHard);
        // The slot's own pool is tried first, then all pools together, which may bring in another
        // difficulty. If neither has a kind still unused, the slot is dropped: five slots with
        // only four kinds to draw from give four tasks. A failed try takes no number from the
        // generator, so it does not shift later draws.
        if (TryPickUniqueTask(result, pool, random, picked) || TryPickUniqueTask(result, everyTask, random, picked))
            result.push_back(std::move(picked));
    }
    return result;
}

const std::vector<InfoTask>& DailyTaskConfig::GetPoolByDifficulty(TypeDifficult difficult,
                                                                  const std::vector<InfoTask>& easyPool,
                                                                  const std::vector<InfoTask>& normalPool,
                                                                  const std::vector<InfoTask>& hardPool) {
    if (difficult == TypeDifficult::Normal) return normalPool;
    if (difficult == TypeDifficult::Hard) return hardPool;
    // Easy, and any value that is not a known difficulty, ends up here.
    return easyPool;
}

bool DailyTaskConfig::TryPickUniqueTask(const std::vector<InfoTask>& selected, const std::vector<InfoTask>& sourcePool,
                                        RandomPro& seed, InfoTask& picked) {
    // Candidates are tasks, not kinds, so a kind with three tasks in the pool stands in the draw
    // three times. The pointers refer into sourcePool, which stays unchanged during the call.
    std::vector<const InfoTask*> candidates;
    for (const InfoTask& task : sourcePool) {
        if (!checkCodeNameExits(selected, task.typeTask)) candidates.push_back(&task);
    }
    // On false, picked keeps the value it had.
    if (candidates.empty()) return false;
    picked = *candidates[seed.Range(0, static_cast<int>(candidates.size()))];
    return true;
}

bool DailyTaskConfig::checkCodeNameExits(const std::vector<InfoTask>& list, TypeTask type) {
    return std::ranges::any_of(list, [type](const InfoTask& task) { return task.typeTask == type; });
}

std::vector<InfoTask> DailyTaskConfig::GetFirstTimeTaskInDay() const {
    std::vector<InfoTask> result;
    if (listTaskEasy.empty()) return result;
    for (const int id : kFirstDayIds) {
        const auto found = std::ranges::find(listTaskEasy, id, &InfoTask::id);
        if (found != listTaskEasy.end()) result.push_back(*found);
    }
    // The fixed list is used whole or not at all. If only four of the five ids exist, those four
    // are discarded and the list is built anew from the easy pool.
    if (result.size() == std::size(kFirstDayIds)) return result;
    result.clear();
    std::vector<InfoTask> byId = listTaskEasy;
    // Tasks that share an id keep their authored order, so the fallback comes out the same every
    // time.
    std::ranges::stable_sort(byId, {}, &InfoTask::id);
    for (const InfoTask& task : byId) {
        if (std::ssize(result) == kFirstDayLength) break;
        // A kind is taken once, by its lowest id: if 101 and 102 are both Win, 102 is passed over
        // and the next id is tried.
        if (!checkCodeNameExits(result, task.typeTask)) result.push_back(task);
    }
    return result;
}

const std::vector<WeekDataVer1>* DailyTaskConfig::GetActiveWeekList() const {
    switch (Pool::Get<Game>().isDailyTaskDataVer) {
        case 1: return &listWeekVer2;
        case 2: return &listWeekVer3;
        // Null sends GetTaskInDayVer1 on to the default days.
        default: return nullptr;
    }
}

const std::vector<MilestoneConfig>& DailyTaskConfig::GetActiveMilestones() const {
    // Only data version 2 has chests of its own, and only when they are filled in. Version 1
    // shares milestoneConfigs with the default.
    if (Pool::Get<Game>().isDailyTaskDataVer == 2 && !milestoneConfigsVer3.empty()) return milestoneConfigsVer3;
    return milestoneConfigs;
}

std::vector<InfoTask> DailyTaskConfig::GetTaskInDayVer1(int week, int dayIndex) const {
    const std::vector<WeekDataVer1>* weeks = GetActiveWeekList();
    // The emptiness tests here and below come before each Clamped call, which needs at least one
    // element. A week past the end repeats the last one: week 9 of a four-week table reads week 4.
    // An empty week or day does not end the search but falls through to the default days.
    if (Pool::Get<Game>().isDailyTaskVer == kWeeklyVersion && weeks && !weeks->empty()) {
        const WeekDataVer1& thatWeek = Clamped(*weeks, week);
        if (!thatWeek.listDays.empty()) {
            const std::vector<InfoTask>& tasks = Clamped(thatWeek.listDays, dayIndex).listTask;
            if (!tasks.empty()) return tasks;
        }
    }
    return GetTaskInDayVer1(dayIndex);
}

std::vector<InfoTask> DailyTaskConfig::GetTaskInDayVer1(int dayIndex) const {
    if (!listTaskVer1Days.empty()) {
        const std::vector<InfoTask>& tasks = Clamped(listTaskVer1Days, dayIndex).listTask;
        if (!tasks.empty()) return tasks;
    }
    // Here the day number serves as a daily list day and picks the slot row. The tasks depend on
    // today's date, so the same dayIndex can give another list tomorrow, unlike the authored days
    // above.
    return GetTaskInDay(dayIndex);
}

std::string DailyTaskConfig::GetTileTask(TypeTask type, int count) const {
    if (listTileTask.empty()) return {};
    const auto tile = std::ranges::find(listTileTask, type, &TileTask::typeTask);
    // A kind without a tile borrows the first tile's singular text, whatever the count.
    if (tile == listTileTask.end()) {
        const std::vector<std::string>& first = listTileTask.front().contentTask;
        return first.empty() ? std::string() : first.front();
    }
    const std::vector<std::string>& content = tile->contentTask;
    if (content.empty()) return {};
    // A count of 1 or less takes element 0, a larger one element 1 if it exists.
    return count > 1 && content.size() > 1 ? content[1] : content[0];
}

// For a count of 3, "Win {count} level(s)" becomes "Win 3 levels"; for 1 it becomes "Win 1 level".
std::string DailyTaskConfig::GetTileTaskContent(std::string_view content, int count) {
    std::string text(content);
    const auto replaceAll = [&text](std::string_view from, std::string_view to) {
        // The search resumes after the inserted text, so a replacement is not scanned again and
        // the loop ends even if it contained the marker.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replaceAll("(s)", count > 1 ? "s" : "");
    replaceAll("{count}", std::to_string(count));
    return text;
}

std::string DailyTaskConfig::GetIconTask(int rewardType) const {
    if (rewardType < 0) return {};
    // Cards are moved to their own place before the bounds check, so a list of five icons or fewer
    // gives them an empty name instead of a read past the end.
    const int index = rewardType == static_cast<int>(BonusDataReward::Card) ? kCardIconIndex : rewardType;
    return index < std::ssize(listRewardIcons) ? listRewardIcons[index] : std::string();
}

void RegisterDailyTaskConfig() {
    // Loading sits inside the callback, so it happens when FeatureConfigs runs it. The shared
    // record then goes into the pool under its type.
    FeatureConfigs::Add([] { Pool::Set(AuthoredShared<DailyTaskConfig>(DailyTaskConfig::kFile)); });
}

}  // namespace Kavri
