#pragma once

#include "core/feature/Feature.h"
#include "engine/motion/Routine.h"

namespace Kavri {
class HomePass;
class StarChestHomeIcon;
}  // namespace Kavri

namespace Kavri::StarChest {

/// The star chest at home and around a level: its icon, its step of the home chain, and the way home once a chest
/// is full.
class StarChestFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    bool IsNeedToGoHome() override;
    bool OnTubeCompleted() override;
    void OnTubeRewardLanded() override;
    void OnTubeUndone() override;
    void OnLevelScreenShown(ScreenInGame& screen) override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    /// A full chest opens, with every chest it fills; the icon shows what is left as the reveal closes.
    engine::Routine OpenFullChests(std::shared_ptr<HomePass> pass);

    /// The home screen's icon, while the home screen stands.
    Ref<StarChestHomeIcon> starChestHomeIcon;
};

}  // namespace Kavri::StarChest
