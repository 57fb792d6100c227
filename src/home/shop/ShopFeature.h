#pragma once

#include "core/feature/BankPackRows.h"
#include "core/feature/Feature.h"

namespace Kavri {

class NoAdsHomeIcon;
class SpecialDealIconHome;
class StarterPackHomeIcon;

/// The shop and its offers: the Shop tab, the quick gold shop, the starter pack, the special deal and no-ads with
/// their home icons, and the level-24 question about ads. It offers the piggy bank the row that sells its gold.
class ShopFeature : public Feature, public BankPackRows {
public:
    ShopFeature();

    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckOfferIcons(Node& home) override;
    void AddHomeSteps(HomeSteps& steps) override;
    std::optional<Layout> BuildTabPanel(TabType tab) override;
    void OnGameOver(bool isVictory) override;
    bool OpenGoldShop(bool keepsGoldPanel) override;
    Layout BuildBankPackRow(const std::string& name, const std::vector<ResourceConfig>& resources, float width,
                            Action onGranted) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    // The home screen's offer icons, while the home screen stands.
    Ref<SpecialDealIconHome> specialDealIconHome;
    Ref<StarterPackHomeIcon> starterPackIconHome;
    Ref<NoAdsHomeIcon> noAdsIconHome;
};

}  // namespace Kavri
