#pragma once

#include <vector>

#include "home/daily_task/DailyTaskConfig.h"
#include "ui/screen/BasePopup.h"

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

class ItemDaillyTask;

/// The daily version's list: the day's tasks, a bar of claims toward the day's chest, and the time to midnight. It
/// makes a new list when it opens on a new day, and pays the chest once every task is claimed.
class PopupDailyTask : public BasePopup {
public:
    static constexpr int kSlots = 5;

    Layout Build();

    void Show() override;
    void Hide() override;
    /// Runs at every close, until another replaces it.
    PopupDailyTask& AddCallBack(Action action);
    void InitTask();
    void ResetDailyTask();
    void UpdateTaskTop();
    void Activetime();
    bool IsAllTasksCompleted() const;
    /// Opens the day's chest once every task is claimed; the reveal it shows, or nothing.
    Ref<ScreenUI> TryShowFinalRewardWhenReady();
    /// Pays the day's chest and marks it in one save, so that no close or kill loses it: its reward, or nothing when
    /// it is not due or has no reward to give.
    std::optional<Reward> HandleGetRewardFinalTask();
    bool isHaveNoti() const;

    std::vector<Ref<ItemDaillyTask>> listTask;
    Ref<kit::Gauge> progressTaskTop;
    /// The bar's fill for 0, 1, 2... claimed tasks.
    std::vector<float> taskTopProgress{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    std::vector<Ref<Node>> listGreenTop;
    std::vector<Ref<Node>> listBlueTop;
    Ref<Node> iconTick;
    Ref<Node> chest;
    Ref<Text> txtTimeRemain;
    /// Seconds to local midnight.
    double timeValue = 90;
    std::vector<InfoTask> listInfo;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;
    void BindItems();
    /// Rebinds the rows whose progress rose since they were drawn.
    void RefreshRisenRows();

    Action hideDone;
    Motion animateTopProgressRoutine;
    /// The chest's reveal is showing.
    bool m_IsFinalShowing = false;
};

}  // namespace Kavri
