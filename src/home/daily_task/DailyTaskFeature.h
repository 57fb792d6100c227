#pragma once

#include "core/feature/Feature.h"
#include "engine/motion/Routine.h"

namespace Kavri {

class ButtonDailyTask;
class HomePass;

/// The daily tasks and weekly missions: the controller that counts them and their two records, the home button, the
/// chain's step that opens the active version's popup, and the way home from the win that unlocks them.
class DailyTaskFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    bool IsNeedToGoHome() override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSaveObjects(DataController& data) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    /// Opens the popup of the version that runs once a won level on a new day asks for it; the daily version's chest
    /// follows its close.
    static engine::Routine ShowPopupDailyTask(std::shared_ptr<HomePass> pass);

    Ref<ButtonDailyTask> dailyTaskIcon;
};

}  // namespace Kavri
