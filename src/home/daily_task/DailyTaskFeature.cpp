/*
 * Connects the daily tasks to the home screen, the controllers, the save and the samples. The home
 * button is created once and refreshed later through the kept reference. The chain's step asks the
 * controller whether a popup is due, opens the active version's and waits for it to close; the
 * daily version then looks for a chest that is ready.
 */
#include "home/daily_task/DailyTaskFeature.h"

#include "core/feature/HomeChain.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "home/daily_task/ButtonDailyTask.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/PopupDailyTask.h"
#include "home/daily_task/PopupDailyTaskV1.h"
#include "ui/gallery/Gallery.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/Closed.h"

namespace Kavri {

void AddDailyTaskSamples(Samples& samples);

// The pass is taken by value, so the routine holds its own share of it while it waits for a screen
// to close.
engine::Routine DailyTaskFeature::ShowPopupDailyTask(std::shared_ptr<HomePass> pass) {
    const Ref<DailyTaskController> controller = Controllers::Get<DailyTaskController>();
    if (!controller) co_return;
    const bool isWeekly = DailyTaskController::IsWeekly();
    if (controller->ShouldAutoShowPopupOnHome()) {
        // The request is cleared before the popup opens, so the same win cannot open it a second
        // time.
        controller->ConsumeAutoShowPopupOnHome();
        pass->Shows();
        if (isWeekly) {
            const Ref<PopupDailyTaskV1> popup = Screen<PopupDailyTaskV1>();
            popup->Show();
            co_await Closed(popup);
            co_return;
        }
        const Ref<PopupDailyTask> popup = Screen<PopupDailyTask>();
        popup->Show();
        co_await Closed(popup);
    }
    if (isWeekly) co_return;
    // A day's chest whose last claim had nothing to fly opens here.
    if (const Ref<PopupDailyTask> popup = Screen<PopupDailyTask>()) {
        if (const Ref<ScreenUI> reveal = popup->TryShowFinalRewardWhenReady()) {
            pass->Shows();
            co_await Closed(reveal);
        }
    }
}

void DailyTaskFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.left.push_back(Make<ButtonDailyTask>().Inactive().Bind(dailyTaskIcon));
}

void DailyTaskFeature::CheckHomeIcons(Node& /*home*/) {
    // The reference is empty until BuildHomeIcons has run.
    if (dailyTaskIcon) dailyTaskIcon->CheckState();
}

void DailyTaskFeature::AddHomeSteps(HomeSteps& steps) {
    // The screens are looked up when the list is asked for, not when the step is added.
    steps.Add("daily tasks", ShowPopupDailyTask, [] {
        return std::vector<Ref<ScreenUI>>{Screen<PopupDailyTaskV1>(), Screen<PopupDailyTask>(),
                                          Screen<PopupRewardItem>()};
    });
}

bool DailyTaskFeature::IsNeedToGoHome() {
    // The win that reaches the tasks' level goes home, where their popup opens for the first time.
    const DailyTaskConfig* config = DailyTaskController::dailyTaskConfig();
    // Equality, not at least: with an unlock level of 10 this is true at level 10 and false from
    // 11 on, so later wins are not sent home by it.
    return config && IDataExt::Game().isHaveDailyTask && IDataExt::PlayerData().level == config->levelUnlock;
}

void DailyTaskFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<DailyTaskController>());
}

void DailyTaskFeature::AddSaveObjects(DataController& data) {
    DailyTaskController::LoadRecords(data);
}

void DailyTaskFeature::AddSamples(std::vector<Sample>& samples) {
    AddDailyTaskSamples(samples);
}

}  // namespace Kavri
