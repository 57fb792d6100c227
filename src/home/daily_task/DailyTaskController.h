#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/BaseController.h"
#include "engine/motion/Routine.h"
#include "home/daily_task/DailyTaskRecords.h"

namespace Kavri {

class DataController;

/// Counts the tasks' progress from the rest of the game's events, for the version that the experiments choose, and
/// runs the weekly missions' cycle. It writes nothing itself: its two records go with every save.
class DailyTaskController : public BaseController {
public:
    static constexpr std::string_view DAILY_TASK_SECRET = DailyTaskSaveData::kKey;
    static constexpr std::string_view DAILY_TASK_V1_SECRET = DailyTaskV1SaveData::kKey;

    /// Reads both records, or fresh ones, puts them in the pool and has every save write them.
    static void LoadRecords(DataController& data);

    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    static bool IsWeekly();
    /// The feature is on and the player has reached its level.
    bool IsUnlocked() const;

    void AddTaskProgress(TypeTask type, int amount);
    void AddTaskProgressV1(TypeTask type, int amount);
    void MarkPopupOpenedInDay();
    void MarkPopupOpenedV1();
    void CheckTaskLogin();
    bool IsTaskCompletedV1(TypeTask type);
    void EnsureV1CycleInitialized();
    void BuildAllDayTasksV1();
    void InitMilestonesV1();
    /// Marks a task that reached its target claimed and returns what it pays, once: nothing for a task in progress, one
    /// already claimed, or a place past the saved list or the tables. The caller grants the reward and then saves,
    /// so that no save ever holds the mark without what it paid.
    std::optional<InfoTask> ClaimTask(size_t index);
    std::optional<InfoTask> ClaimTaskV1(int day, size_t index);
    /// The same for a chest of the point bar that the points reach.
    std::optional<MilestoneConfig> ClaimMilestoneV1(size_t index);
    bool IsHaveNoti() const;
    bool IsHaveNotiV1() const;
    bool IsNewDate() const;
    /// Asked by the home screen's chain; in weekly missions it also counts a log-in until the popup has opened once.
    bool ShouldAutoShowPopupOnHome();
    void ConsumeAutoShowPopupOnHome();
    base::TimeSpan GetTimeRemainingV1() const;
    int GetTotalPointProgress() const;
    void RaiseDailyTaskDataChanged();

    /// The testers' tools.
    bool ResetDailyTaskDataCheat();
    bool ResetDailyTaskV1DataCheat();
    bool TryEnsureDailyTaskSaveDataInitialized(DailyTaskSaveData*& data);
    bool TryGetSaveDailyTaskDataByType(TypeTask type, SaveTaskData*& task);
    void RebuildDailyTaskTypeCheatOptions(std::vector<TypeTask>& types, std::vector<std::string>& names);

    static DailyTaskSaveData& dailyTaskSaveData();
    static DailyTaskV1SaveData& dailyTaskV1SaveData();
    /// Empty when the tables are missing.
    static const DailyTaskConfig* dailyTaskConfig();

private:
    void AddDailyProgress(TypeTask type, int amount);
    Routine TrackMinutes();
};

/// The kind that a progress event counts, and whether its amount is in p0; none for any other event.
struct ProgressEvent {
    TypeTask type;
    bool carriesAmount;
};
std::optional<ProgressEvent> ProgressEventOf(std::string_view gameEvent);
/// The amount of a progress event: p0 for those that carry one, 1 when absent.
int ProgressAmount(const ProgressEvent& event, const EventParam& param);

/// Marks the task claimed when it reached its target and was not claimed yet.
bool ClaimSavedTask(SaveTaskData& task);

/// Weekly missions' rules on the record alone, with the tables when there are any.
void BuildAllDayTasksV1(DailyTaskV1SaveData& data, const DailyTaskConfig* config);
void InitMilestonesV1(DailyTaskV1SaveData& data, const DailyTaskConfig* config);
void EnsureV1CycleInitialized(DailyTaskV1SaveData& data, const DailyTaskConfig* config, bool isWeekly,
                              base::DateTime now);
int GetTotalPointProgress(const DailyTaskV1SaveData& data, const DailyTaskConfig* config);
bool IsHaveNotiV1(const DailyTaskV1SaveData& data, const DailyTaskConfig* config, base::DateTime now);

}  // namespace Kavri
