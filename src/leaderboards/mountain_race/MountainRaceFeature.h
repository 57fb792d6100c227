#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

class MountainRaceHomeIcon;

/// The mountain race: its controller, its icon at home and its rise after a won level, its step of the home chain,
/// the level ends that move the player's climber, and the way home after a win while a race runs.
class MountainRaceFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnGameOver(bool isVictory) override;
    bool IsNeedToGoHome() override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    Ref<MountainRaceHomeIcon> homeIcon;
};

}  // namespace Kavri
