#pragma once

#include "core/feature/Feature.h"
#include "core/feature/SavedGoldBank.h"
#include "engine/motion/Routine.h"

namespace Kavri {

class HomePass;
class PiggyBankIcon;

/// The piggy bank, which a won level fills with gold: its icon at home and on the win screen, and its step of the
/// home chain. It offers the shop what the bank holds.
class PiggyBankFeature : public Feature, public SavedGoldBank {
public:
    PiggyBankFeature();

    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    void OnLevelStart() override;
    void OnGameOver(bool isVictory) override;
    bool OnGoHome(const EventParam& param) override;
    void BuildWinStrips(std::vector<Layout>& strips) override;
    void ShowWinStrips(ScreenLevelWin& screen) override;
    int SavedGold() const override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    /// At its unlock and at each milestone, and again and again while it is full.
    static engine::Routine ShowBank(std::shared_ptr<HomePass> pass);

    Ref<PiggyBankIcon> homeIcon;
    Ref<PiggyBankIcon> winIcon;
};

}  // namespace Kavri
