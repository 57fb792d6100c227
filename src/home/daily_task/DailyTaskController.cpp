/*
 * Turns game events and played minutes into progress on the daily or weekly task list, and guards
 * the claiming of tasks and chests. An event name is looked up in a table, its kind and amount
 * pass the unlock check, and the active version decides which record changes. Weekly progress
 * first brings the cycle up to date, since a new cycle replaces the day lists that are about to be
 * counted. Both records live in the pool, where LoadRecords puts them. The weekly rules are free
 * functions over a record, the tables and a time; the members of the same name pass them the live
 * ones.
 */
#include "home/daily_task/DailyTaskController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/FeatureEvents.h"
#include "core/framework/Observer.h"
#include "core/framework/Pool.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "engine/scene/World.h"
#include "home/daily_task/DailyTaskEvents.h"
#include "home/daily_task/DailyTaskTracking.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

using base::DateTime;
namespace Names = EventList::DailyTask;

constexpr int kWeeklyVersion = 1;
constexpr double kMinuteSeconds = 60;

struct EventKind {
    std::string_view name;
    ProgressEvent event;
};

// Maps an event name to the task kind it counts; true marks the events whose amount is read from
// p0. The array size has to equal the number of rows: a smaller one does not compile, and a larger
// one adds entries with an empty name.
constexpr std::array<EventKind, 21> kProgressEvents{{
    {Names::ADD_PROGRESS_WIN, {TypeTask::Win, false}},
    {Names::ADD_PROGRESS_HELP, {TypeTask::Help, false}},
    {Names::ADD_PROGRESS_TUBE, {TypeTask::Tube, false}},
    {Names::ADD_PROGRESS_BREAK_ICE, {TypeTask::BreakIce, false}},
    {Names::ADD_PROGRESS_WIN_FIRST_TIME, {TypeTask::WinInFirstTime, false}},
    {Names::ADD_PROGRESS_WATCH_ADS, {TypeTask::WatchAds, false}},
    {Names::ADD_PROGRESS_COVER_TUBE, {TypeTask::CoverTube, false}},
    {Names::ADD_PROGRESS_LOGIN, {TypeTask::Login, false}},
    {Names::ADD_PROGRESS_COMPLETE_LVL, {TypeTask::CompleteLvl, false}},
    {Names::ADD_PROGRESS_SPEND_GOLD, {TypeTask::SpendGold, true}},
    {Names::ADD_PROGRESS_USE_ADD_TUBE, {TypeTask::UseAddTube, false}},
    {Names::ADD_PROGRESS_USE_UNDO, {TypeTask::UseUndo, false}},
    {Names::ADD_PROGRESS_USE_SHUFFLE, {TypeTask::UseShuffle, false}},
    {Names::ADD_PROGRESS_COMPLETE_DAILY_CHALLENGE, {TypeTask::CompleteDailyChallenge, false}},
    {Names::ADD_PROGRESS_BUY_IN_SHOP, {TypeTask::BuyInShop, false}},
    {Names::ADD_PROGRESS_WIN_HARD, {TypeTask::WinHard, false}},
    {Names::ADD_PROGRESS_CLEAR_HIDDEN_BOTTLE, {TypeTask::ClearHiddenBottle, true}},
    {Names::ADD_PROGRESS_EARN_GOLD, {TypeTask::EarnGold, true}},
    {Names::ADD_PROGRESS_PLAY_MINUTES, {TypeTask::PlayMinutes, true}},
    {Names::ADD_PROGRESS_MAKE_PURCHASE, {TypeTask::MakePurchase, false}},
    {Names::ADD_PROGRESS_COLLECT_CARD, {TypeTask::CollectCard, true}},
}};

DateTime Now() {
    return Time::Now();
}

/// Analytics, which a world without the services goes without.
void Report(const TrackingEvent::AnalyticEvent& event) {
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(event);
}

void Save() {
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();
}

/// The id of the first definition of that kind, if any.
std::optional<int> FirstIdOf(const std::vector<InfoTask>& definitions, TypeTask type) {
    const auto found = std::ranges::find(definitions, type, &InfoTask::typeTask);
    if (found == definitions.end()) return std::nullopt;
    return found->id;
}

template <class T>
void LoadRecord(DataController& data, std::string_view key) {
    // One pointer goes to the pool and to the auto-save, so both are handed the same record rather
    // than two separate loads.
    const std::shared_ptr<T> record = data.LoadData<T>(key);
    // Only the daily record has this field, so the test must be resolved at compile time; a plain
    // if would not compile for the weekly record.
    if constexpr (std::is_same_v<T, DailyTaskSaveData>) record->isMigrated = true;
    Pool::Set(record);
    data.SetAutoSaveObject(key, record);
}

}  // namespace

std::optional<ProgressEvent> ProgressEventOf(std::string_view gameEvent) {
    const auto found = std::ranges::find(kProgressEvents, gameEvent, &EventKind::name);
    if (found == kProgressEvents.end()) return std::nullopt;
    return found->event;
}

// The amount in p0 is ignored for events that do not carry one, so a win raised with p0 = 5 still
// counts 1, while gold spent with p0 = 50 counts 50.
int ProgressAmount(const ProgressEvent& event, const EventParam& param) {
    return event.carriesAmount ? param.p0.AsInt(1) : 1;
}

// Checks and marks in one step, so a second call on the same task returns false and cannot pay
// again. Callers must finish their other checks before this one, because a true result has already
// changed the record.
bool ClaimSavedTask(SaveTaskData& task) {
    if (task.isClaim || !task.IsReached()) return false;
    task.isClaim = true;
    return true;
}

// Fills only the days whose list is empty, so it can run again in the middle of a cycle without
// losing progress or claims. It reads currentWeek, which must already be the week being played. A
// day without definitions stays empty.
void BuildAllDayTasksV1(DailyTaskV1SaveData& data, const DailyTaskConfig* config) {
    for (DayTasksData& day : data.dayTasks) {
        if (!day.listDataTask.empty() || !config) continue;
        const std::vector<InfoTask> definitions = config->GetTaskInDayVer1(data.currentWeek, day.dayIndex);
        if (definitions.empty()) continue;
        day.listDataTask = TasksOf(definitions);
        day.finalTask = FinalTaskOf(day.listDataTask.size());
    }
}

// Rebuilds the chests from the tables, which drops every claim mark. It therefore belongs to the
// start of a cycle; running it later would let claimed chests be claimed again. Without tables the
// list ends up empty.
void InitMilestonesV1(DailyTaskV1SaveData& data, const DailyTaskConfig* config) {
    data.milestones.clear();
    if (!config) return;
    for (const MilestoneConfig& milestone : config->GetActiveMilestones())
        data.milestones.push_back({.pointRequired = milestone.pointRequired, .isClaimed = false});
}

void EnsureV1CycleInitialized(DailyTaskV1SaveData& data, const DailyTaskConfig* config, bool isWeekly, DateTime now) {
    // ResetCycle goes first because it chooses currentWeek and makes the empty days that the build
    // step then fills.
    const auto startCycle = [&] {
        data.ResetCycle(now, config ? config->GetActiveWeekList() : nullptr, isWeekly);
        BuildAllDayTasksV1(data, config);
        InitMilestonesV1(data, config);
    };
    // An expired cycle and one that never started are separate cases. ResetCycle sets the start to
    // now, so after the first restart the second test is false and the week advances once, not
    // twice.
    if (data.ShouldResetCycle(now)) startCycle();
    if (data.IsCycleNotStarted()) startCycle();
    // Completes a record with too few days and keeps the ones it has. With 5 saved days, days 6
    // and 7 are appended, and the build step fills those that are empty.
    if (data.dayTasks.size() < DailyTaskV1SaveData::kDaysInCycle) {
        for (int day = static_cast<int>(data.dayTasks.size()) + 1; day <= DailyTaskV1SaveData::kDaysInCycle; ++day)
            data.dayTasks.push_back({.dayIndex = day});
        BuildAllDayTasksV1(data, config);
    }
}

// Points are not stored but summed again from the claimed tasks, so they follow the current
// tables. With an offset of 10 and two claimed tasks worth 20 and 30 the result is 60. A task that
// is reached but not yet claimed adds nothing.
int GetTotalPointProgress(const DailyTaskV1SaveData& data, const DailyTaskConfig* config) {
    if (!config) return 0;
    int points = data.cheatExpOffset;
    for (const DayTasksData& day : data.dayTasks) {
        if (day.listDataTask.empty()) continue;
        const std::vector<InfoTask> definitions = config->GetTaskInDayVer1(data.currentWeek, day.dayIndex);
        // Tasks and definitions are paired by position, and the two lists can differ in length
        // when the tables no longer match the save. The shorter one sets the limit, so neither is
        // read past its end.
        const size_t counted = std::min(definitions.size(), day.listDataTask.size());
        for (size_t i = 0; i < counted; ++i)
            if (day.listDataTask[i].isClaim) points += definitions[i].pointProgress;
    }
    return points;
}

bool IsHaveNotiV1(const DailyTaskV1SaveData& data, const DailyTaskConfig* config, DateTime now) {
    // A day on which the popup has not opened, or a cycle about to start, shows the dot whatever
    // the tasks say. These tests come first because the saved lists may belong to a cycle that is
    // over.
    if (data.IsNewDay(now) || data.IsCycleNotStarted() || data.ShouldResetCycle(now)) return true;
    for (const DayTasksData& day : data.dayTasks) {
        // Days still ahead are skipped, as ClaimTaskV1 would refuse their tasks.
        if (!data.IsTabUnlocked(day.dayIndex, now)) continue;
        if (std::ranges::any_of(day.listDataTask,
                                [](const SaveTaskData& task) { return task.IsReached() && !task.isClaim; }))
            return true;
    }
    const int points = GetTotalPointProgress(data, config);
    return std::ranges::any_of(data.milestones, [points](const MilestoneSaveData& milestone) {
        return !milestone.isClaimed && points >= milestone.pointRequired;
    });
}

void DailyTaskController::LoadRecords(DataController& data) {
    LoadRecord<DailyTaskSaveData>(data, DAILY_TASK_SECRET);
    LoadRecord<DailyTaskV1SaveData>(data, DAILY_TASK_V1_SECRET);
}

DailyTaskSaveData& DailyTaskController::dailyTaskSaveData() {
    return Pool::Get<DailyTaskSaveData>();
}

DailyTaskV1SaveData& DailyTaskController::dailyTaskV1SaveData() {
    return Pool::Get<DailyTaskV1SaveData>();
}

// Callers must handle null: progress still counts without the tables, but claims return nothing
// and no list can be built.
const DailyTaskConfig* DailyTaskController::dailyTaskConfig() {
    return Pool::HasRecord<DailyTaskConfig>() ? &Pool::Get<DailyTaskConfig>() : nullptr;
}

// Any value other than the weekly one selects the daily version.
bool DailyTaskController::IsWeekly() {
    return Game().isDailyTaskVer == kWeeklyVersion;
}

bool DailyTaskController::IsUnlocked() const {
    const DailyTaskConfig* config = dailyTaskConfig();
    // Without the tables the level falls back to the default written in DailyTaskConfig, so the
    // feature does not open at level 0 by accident of missing data.
    const int unlock = config ? config->levelUnlock : DailyTaskConfig{}.levelUnlock;
    return Game().isHaveDailyTask && PlayerData().level >= unlock;
}

void DailyTaskController::BehaviourStart() {
    StartRoutine(TrackMinutes());
}

Routine DailyTaskController::TrackMinutes() {
    while (true) {
        // The wait comes before the checks, so nothing is counted at start-up and each continue
        // still leads back to a full minute's pause instead of a busy loop.
        co_await RealSeconds(kMinuteSeconds);
        if (!IsWeekly() || !IsUnlocked()) continue;
        const Ref<GamePlayGroup> play = GamePlay();
        // A minute counts if a level is being played at the moment of the check; time spent in
        // play earlier in that minute is not measured.
        if (play && play->isInGamePlay) AddTaskProgress(TypeTask::PlayMinutes, 1);
        // Repeated each minute so that a game left running past midnight gets the log-in of the
        // new day. CheckTaskLogin adds nothing once that day's task is reached.
        CheckTaskLogin();
    }
}

void DailyTaskController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    if (const std::optional<ProgressEvent> progress = ProgressEventOf(gameEvent)) {
        AddTaskProgress(progress->type, ProgressAmount(*progress, param));
    } else if (gameEvent == Names::MARK_POPUP_OPENED) {
        MarkPopupOpenedInDay();
    } else if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        // Weekly missions never make the daily list, so there every win asks for the popup.
        if (IsNewDate()) Game().needAutoShowPopupOnHome = true;
    }
}

// The common entrance for progress, where the unlock check and the choice of version are made.
// Calling AddTaskProgressV1 directly skips both, as well as the wait for the first opening of the
// popup.
void DailyTaskController::AddTaskProgress(TypeTask type, int amount) {
    if (!IsUnlocked()) return;
    if (IsWeekly()) {
        // Until the weekly popup has been opened once, only log-ins count. The daily version counts from the start.
        if (type != TypeTask::Login && dailyTaskV1SaveData().isNeverOpenedPopup) return;
        AddTaskProgressV1(type, amount);
    } else {
        AddDailyProgress(type, amount);
    }
}

void DailyTaskController::AddDailyProgress(TypeTask type, int amount) {
    DailyTaskSaveData& data = dailyTaskSaveData();
    const int completed = AddProgressToTasks(data.listDataTask, type, amount);
    if (completed > 0) {
        // The id is the one the popup shows for this day.
        const DailyTaskConfig* config = dailyTaskConfig();
        std::optional<int> id;
        if (config) {
            // Must select the same definitions as ClaimTask: the first-time list while no day is
            // completed, then the list of the day after the completed ones. With completedDayCount
            // = 3 that is day 4.
            id = FirstIdOf(data.completedDayCount == 0 ? config->GetFirstTimeTaskInDay()
                                                       : config->GetTaskInDay(data.completedDayCount + 1),
                           type);
        }
        // One report for each task completed by this call, numbered on from earlier ones: with the
        // order at 3 and two tasks completed, 4 and 5 are sent. The order also advances when no id
        // is found, so it keeps counting completed tasks.
        for (int i = 0; i < completed; ++i) {
            ++data.dailyCompleteOrder;
            if (id) Report(TrackingEvent::CompleteTask(*id, data.dailyCompleteOrder));
        }
    }
    Observer::Notify(Names::UPDATE_NOTI);
}

void DailyTaskController::AddTaskProgressV1(TypeTask type, int amount) {
    // Has to run before the loop, since a restart clears dayTasks and changes currentWeek.
    // Progress added to an expired cycle would be thrown away.
    EnsureV1CycleInitialized();
    DailyTaskV1SaveData& data = dailyTaskV1SaveData();
    const DailyTaskConfig* config = dailyTaskConfig();
    const DateTime now = Now();
    const int today = data.GetCurrentCycleDay(now);
    for (DayTasksData& day : data.dayTasks) {
        if (!data.IsTabUnlocked(day.dayIndex, now)) continue;
        // Other kinds count for every unlocked day at once: on day 3 a win goes to the lists of
        // days 1, 2 and 3. A log-in belongs to its own day, so an earlier day's log-in task cannot
        // be made up later.
        if (type == TypeTask::Login && day.dayIndex != today) continue;
        const int completed = AddProgressToTasks(day.listDataTask, type, amount);
        if (completed == 0 || !config) continue;
        const std::optional<int> id = FirstIdOf(config->GetTaskInDayVer1(data.currentWeek, day.dayIndex), type);
        // A definition with id -1 is counted like the others but not reported.
        if (!id || *id == -1) continue;
        for (int i = 0; i < completed; ++i) Report(TrackingEvent::CompleteTask(*id, 0));
    }
    Observer::Notify(Names::UPDATE_NOTI);
}

void DailyTaskController::MarkPopupOpenedInDay() {
    Game().needAutoShowPopupOnHome = false;
    dailyTaskSaveData().isNeverOpenedPopup = false;
}

// Storing the opening time makes IsNewDay false for the rest of the calendar day, which stops the
// popup from opening by itself again. Clearing isNeverOpenedPopup lets kinds other than log-ins
// start to count. Unlike the daily counterpart, this saves at once.
void DailyTaskController::MarkPopupOpenedV1() {
    Game().needAutoShowPopupOnHome = false;
    DailyTaskV1SaveData& data = dailyTaskV1SaveData();
    data.isNeverOpenedPopup = false;
    data.lastOpenedDateV1 = Now().ticks;
    Save();
}

void DailyTaskController::CheckTaskLogin() {
    if (!IsTaskCompletedV1(TypeTask::Login)) AddTaskProgress(TypeTask::Login, 1);
}

// Answers for today's list only. True also stands for nothing to do, when today lies outside the
// cycle or has no task of this kind, so CheckTaskLogin then adds nothing.
bool DailyTaskController::IsTaskCompletedV1(TypeTask type) {
    EnsureV1CycleInitialized();
    const DailyTaskV1SaveData& data = dailyTaskV1SaveData();
    const int today = data.GetCurrentCycleDay(Now());
    if (today <= 0 || today > static_cast<int>(data.dayTasks.size())) return true;
    // Indexing by day relies on dayTasks holding day 1 first with no gaps.
    const std::vector<SaveTaskData>& tasks = data.dayTasks[today - 1].listDataTask;
    const auto found = std::ranges::find(tasks, type, &SaveTaskData::typeTask);
    return found == tasks.end() || found->IsReached();
}

void DailyTaskController::EnsureV1CycleInitialized() {
    // The namespace is spelled out because the member of the same name hides the free function;
    // the unqualified call would not compile.
    Kavri::EnsureV1CycleInitialized(dailyTaskV1SaveData(), dailyTaskConfig(), IsWeekly(), Now());
}

void DailyTaskController::BuildAllDayTasksV1() {
    Kavri::BuildAllDayTasksV1(dailyTaskV1SaveData(), dailyTaskConfig());
}

void DailyTaskController::InitMilestonesV1() {
    Kavri::InitMilestonesV1(dailyTaskV1SaveData(), dailyTaskConfig());
}

std::optional<InfoTask> DailyTaskController::ClaimTask(size_t index) {
    DailyTaskSaveData& data = dailyTaskSaveData();
    const DailyTaskConfig* config = dailyTaskConfig();
    if (!config || index >= data.listDataTask.size()) return std::nullopt;
    const std::vector<InfoTask> definitions = data.completedDayCount == 0
                                                  ? config->GetFirstTimeTaskInDay()
                                                  : config->GetTaskInDay(data.completedDayCount + 1);
    // The claim comes last on purpose: it marks the task, so a place without a definition must be
    // turned away before it, or the mark would be set with no reward returned.
    if (index >= definitions.size() || !ClaimSavedTask(data.listDataTask[index])) return std::nullopt;
    return definitions[index];
}

std::optional<InfoTask> DailyTaskController::ClaimTaskV1(int day, size_t index) {
    DailyTaskV1SaveData& data = dailyTaskV1SaveData();
    const DailyTaskConfig* config = dailyTaskConfig();
    const auto found = std::ranges::find(data.dayTasks, day, &DayTasksData::dayIndex);
    if (!config || found == data.dayTasks.end() || index >= found->listDataTask.size()) return std::nullopt;
    // The day is chosen by the caller, so the lock is checked here too and not left to the screen.
    if (!data.IsTabUnlocked(day, Now())) return std::nullopt;
    const std::vector<InfoTask> definitions = config->GetTaskInDayVer1(data.currentWeek, day);
    if (index >= definitions.size() || !ClaimSavedTask(found->listDataTask[index])) return std::nullopt;
    return definitions[index];
}

std::optional<MilestoneConfig> DailyTaskController::ClaimMilestoneV1(size_t index) {
    DailyTaskV1SaveData& data = dailyTaskV1SaveData();
    const DailyTaskConfig* config = dailyTaskConfig();
    if (!config || index >= data.milestones.size()) return std::nullopt;
    const std::vector<MilestoneConfig>& chests = config->GetActiveMilestones();
    MilestoneSaveData& milestone = data.milestones[index];
    // The points needed come from the copy saved at the start of the cycle, the reward from the
    // current tables at the same place. Reordering the tables during a cycle would pair an old
    // threshold with another chest.
    if (index >= chests.size() || milestone.isClaimed || GetTotalPointProgress() < milestone.pointRequired)
        return std::nullopt;
    milestone.isClaimed = true;
    return chests[index];
}

bool DailyTaskController::IsHaveNoti() const {
    if (IsWeekly()) return IsHaveNotiV1();
    return IsHaveNotiDaily(dailyTaskSaveData(), Now());
}

bool DailyTaskController::IsHaveNotiV1() const {
    return Kavri::IsHaveNotiV1(dailyTaskV1SaveData(), dailyTaskConfig(), Now());
}

bool DailyTaskController::IsNewDate() const {
    return dailyTaskSaveData().IsNewDate(Now());
}

bool DailyTaskController::ShouldAutoShowPopupOnHome() {
    const Kavri::Game& game = Game();
    if (IsWeekly()) {
        // Log-ins are the one kind that passes the weekly gate before the first opening, so this
        // can leave a reached task waiting in the popup.
        if (dailyTaskV1SaveData().isNeverOpenedPopup) EventController::RaiseEvent(Names::ADD_PROGRESS_LOGIN);
        // The weekly popup needs both the request and a day on which it has not opened yet. The
        // daily one opens on a request alone, or without one if it has never been opened.
        return game.isHaveDailyTask && game.needAutoShowPopupOnHome && dailyTaskV1SaveData().IsNewDay(Now()) &&
               IsUnlocked();
    }
    return game.isHaveDailyTask && (game.needAutoShowPopupOnHome || dailyTaskSaveData().isNeverOpenedPopup) &&
           IsUnlocked();
}

void DailyTaskController::ConsumeAutoShowPopupOnHome() {
    Game().needAutoShowPopupOnHome = false;
}

base::TimeSpan DailyTaskController::GetTimeRemainingV1() const {
    return dailyTaskV1SaveData().GetTimeRemainingV1(Now());
}

int DailyTaskController::GetTotalPointProgress() const {
    return Kavri::GetTotalPointProgress(dailyTaskV1SaveData(), dailyTaskConfig());
}

// The claim methods neither notify nor save, so this is the step that refreshes the dot and stores
// their result.
void DailyTaskController::RaiseDailyTaskDataChanged() {
    Observer::Notify(Names::UPDATE_NOTI);
    Save();
}

bool DailyTaskController::ResetDailyTaskDataCheat() {
    if (!Pool::HasRecord<DailyTaskSaveData>()) return false;
    DailyTaskSaveData& data = dailyTaskSaveData();
    data.listDataTask.clear();
    // A zero date makes IsNewDate true, so the next TryEnsureDailyTaskSaveDataInitialized builds
    // the first-time list. Nothing is saved or notified here.
    data.dateCurrentTick = 0;
    data.completedDayCount = 0;
    data.dailyCompleteOrder = 0;
    data.isNeverOpenedPopup = true;
    data.isCompletedToday = false;
    data.finalTask = FinalTaskOf(0);
    return true;
}

bool DailyTaskController::ResetDailyTaskV1DataCheat() {
    if (!Pool::HasRecord<DailyTaskV1SaveData>()) return false;
    DailyTaskV1SaveData& data = dailyTaskV1SaveData();
    // With no start recorded, the next EnsureV1CycleInitialized begins a cycle at week 1, whatever
    // currentWeek still holds, and clears the point offset as well.
    data.cycleStartTick = 0;
    data.dayTasks.clear();
    data.milestones.clear();
    data.isNeverOpenedPopup = true;
    data.lastOpenedDateV1 = 0;
    return true;
}

// Keeps a list of the current day that has tasks, and otherwise builds one. Only the return value
// tells whether the list can be used: data is already set when the tables are missing or give no
// tasks, and the result is then false.
bool DailyTaskController::TryEnsureDailyTaskSaveDataInitialized(DailyTaskSaveData*& data) {
    data = nullptr;
    if (!Pool::HasRecord<DailyTaskSaveData>()) return false;
    data = &dailyTaskSaveData();
    if (!data->IsNewDate(Now()) && !data->listDataTask.empty()) return true;
    const DailyTaskConfig* config = dailyTaskConfig();
    if (!config) return false;
    const std::vector<InfoTask> definitions = data->dateCurrentTick <= 0
                                                  ? config->GetFirstTimeTaskInDay()
                                                  : config->GetTaskInDay(data->completedDayCount + 1);
    data->listDataTask = TasksOf(definitions);
    data->dailyCompleteOrder = 0;
    data->finalTask = FinalTaskOf(data->listDataTask.size());
    return !data->listDataTask.empty();
}

// The pointer leads into the saved vector, so it must not be kept past anything that rebuilds the
// list. With several tasks of one kind, the first is returned.
bool DailyTaskController::TryGetSaveDailyTaskDataByType(TypeTask type, SaveTaskData*& task) {
    task = nullptr;
    DailyTaskSaveData* data = nullptr;
    if (!TryEnsureDailyTaskSaveDataInitialized(data)) return false;
    const auto found = std::ranges::find(data->listDataTask, type, &SaveTaskData::typeTask);
    if (found == data->listDataTask.end()) return false;
    task = &*found;
    return true;
}

// Fills two parallel lists, where names[i] belongs to types[i]. A kind that occurs twice among the
// tasks is offered once, and the chest's kind is left out.
void DailyTaskController::RebuildDailyTaskTypeCheatOptions(std::vector<TypeTask>& types,
                                                           std::vector<std::string>& names) {
    types.clear();
    names.clear();
    if (!Pool::HasRecord<DailyTaskSaveData>()) return;
    for (const SaveTaskData& task : dailyTaskSaveData().listDataTask) {
        if (task.typeTask == TypeTask::Complete || std::ranges::find(types, task.typeTask) != types.end()) continue;
        types.push_back(task.typeTask);
        names.push_back(EnumName(task.typeTask));
    }
}

}  // namespace Kavri
