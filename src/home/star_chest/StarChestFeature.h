#pragma once

#include "core/feature/Feature.h"

namespace Kavri::StarChest {

/// The star chest at home and around a level: its icon, its step of the home chain, and the way home once a chest
/// is full.
class StarChestFeature : public Feature {
public:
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
};

}  // namespace Kavri::StarChest
