#pragma once

#include "core/feature/CardGrants.h"
#include "core/feature/Feature.h"
#include "engine/motion/Routine.h"

namespace Kavri {

class HomePass;

/// The card collection: its controller and record, the Collection tab, and the packs kept while it was locked, which
/// the home chain opens. It offers the other features' rewards the granting of cards.
class CollectionFeature : public Feature, public CardGrants {
public:
    CollectionFeature();

    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void AddHomeSteps(HomeSteps& steps) override;
    std::optional<Layout> BuildTabPanel(TabType tab) override;
    void OnTabChosen(TabType tab, ScreenUI& home) override;
    bool IsTabDue(TabType tab, bool isRaised) override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSaveObjects(DataController& data) override;
    void AddSamples(std::vector<Sample>& samples) override;
    std::optional<std::function<void(Action)>> GrantCards(int amount, std::string_view source) override;
    bool FlyCardsToLockedFeature(int count, Ref<Node> from, const Action& done) override;

private:
    static Routine OpenKeptPacks(std::shared_ptr<HomePass> pass);
    static Routine OpenUnopenedPacks(std::shared_ptr<HomePass> pass);
};

}  // namespace Kavri
