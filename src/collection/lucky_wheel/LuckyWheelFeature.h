#pragma once

#include "core/feature/Feature.h"
#include "engine/motion/Routine.h"

namespace Kavri {

class ButtonLuckyWheel;
class HomePass;

/// The lucky wheel around the game: its controller, which hears a win before the level is raised, its icon and its
/// rise at home, its step of the home chain, the win screen's way home while it runs, its record and its popup.
class LuckyWheelFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnTabChosen(TabType tab, ScreenUI& home) override;
    void OnHomePassStart(const std::vector<Ref<ScreenUI>>& popups) override;
    bool IsNeedToGoHome() override;
    void OnLevelStart() override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSaveObjects(DataController& data) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    static Routine ShowWheel(std::shared_ptr<HomePass> pass);

    Ref<ButtonLuckyWheel> button;
};

}  // namespace Kavri
