#pragma once

#include "core/feature/Feature.h"
#include "engine/motion/Routine.h"

namespace Kavri {

class EndlessPortalHomeIcon;
class HomePass;

/// The endless portal: its controller, its icon at home, its step of the home chain, and its first window, which a
/// won level at its unlock level opens.
class EndlessPortalFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnLevelStart() override;
    void OnGameOver(bool isVictory) override;
    /// Home, once the portal asks to show itself.
    bool IsNeedToGoHome() override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    static engine::Routine ShowPortal(std::shared_ptr<HomePass> pass);

    Ref<EndlessPortalHomeIcon> homeIcon;
};

}  // namespace Kavri
