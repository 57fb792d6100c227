#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

class ButtonEggCrazeEvent;

/// The egg-guessing event around the game: its button at home, the early-access notice after a
/// link, the tickets that wins earn, its record and its popups.
class EggCrazeFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void OnTabChosen(TabType tab, ScreenUI& home) override;
    void OnHomeShowing() override;
    void OnHomePassStart(const std::vector<Ref<ScreenUI>>& popups) override;
    void OnHomePassDone() override;
    void OnDeepLink(std::string_view url) override;
    bool IsAskingToJoin() override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSaveObjects(DataController& data) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    Ref<ButtonEggCrazeEvent> button;
};

}  // namespace Kavri
