#pragma once

#include "core/feature/Feature.h"
#include "engine/motion/Routine.h"

namespace Kavri {

class ButtonSummerOcean;
class HomePass;

/// The dig event around the game: its button at home and the chain's join offer, the notice after a link, the
/// shovels that wins earn, its record and its popups.
class SummerOceanFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnTabChosen(TabType tab, ScreenUI& home) override;
    void OnHomeShowing() override;
    void OnHomePassStart(const std::vector<Ref<ScreenUI>>& popups) override;
    void OnHomePassDone() override;
    void OnDeepLink(std::string_view url) override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSaveObjects(DataController& data) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    Routine OfferToJoin(std::shared_ptr<HomePass> pass);

    Ref<ButtonSummerOcean> button;
};

}  // namespace Kavri
