// The daily tasks' and weekly missions' analytics.
#pragma once

#include <string>
#include <utility>

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

// Adds its own two fields to those that LevelDetail already reports. The daily popup sends it once
// its rows are all claimed, with a fixed id and count rather than one task's.
class CompleteTask : public LevelDetail {
public:
    CompleteTask(int taskId, int countTask) : m_TaskId(taskId), m_CountTask(countTask) {}
    std::string Name() const override { return "complete_task"; }
    base::Json GetParams() const override {
        base::Json params = LevelDetail::GetParams();
        params.Set("task_id", m_TaskId);
        params.Set("count_task", m_CountTask);
        return params;
    }

private:
    int m_TaskId, m_CountTask;
};

// Sent by a row in both daily and weekly mode, once the controller has accepted the claim; a
// refused claim sends nothing.
class ReceiveRewardTask : public LevelDetail {
public:
    explicit ReceiveRewardTask(int taskId) : m_TaskId(taskId) {}
    std::string Name() const override { return "receive_reward_task"; }
    base::Json GetParams() const override {
        base::Json params = LevelDetail::GetParams();
        params.Set("task_id", m_TaskId);
        return params;
    }

private:
    int m_TaskId;
};

// A weekly claim sends this as well as ReceiveRewardTask. The row fills count_task with the number
// of tasks claimed in that task's own day, this one included, while day is the cycle's current
// day, so the two can refer to different days.
class WeeklyClaim : public Level {
public:
    WeeklyClaim(std::string day, std::string week, int idTask, int countTask)
        : m_Day(std::move(day)), m_Week(std::move(week)), m_IdTask(idTask), m_CountTask(countTask) {}
    std::string Name() const override { return "weekly_claim"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("day", m_Day);
        params.Set("week", m_Week);
        params.Set("id_task", m_IdTask);
        params.Set("count_task", m_CountTask);
        return params;
    }

private:
    std::string m_Day, m_Week;
    int m_IdTask, m_CountTask;
};

// All three values travel as text, the points too, so the caller formats them. The strings are
// taken by value and moved into the fields.
class WeeklyClaimChest : public Level {
public:
    WeeklyClaimChest(std::string idChest, std::string week, std::string expCurrent)
        : m_IdChest(std::move(idChest)), m_Week(std::move(week)), m_ExpCurrent(std::move(expCurrent)) {}
    std::string Name() const override { return "weekly_claim_chest"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("id_chest", m_IdChest);
        params.Set("week", m_Week);
        params.Set("exp_current", m_ExpCurrent);
        return params;
    }

private:
    std::string m_IdChest, m_Week, m_ExpCurrent;
};

}  // namespace Kavri::TrackingEvent
