#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Record.h"
#include "core/record/ResourceType.h"
#include "core/state/Reward.h"

namespace Kavri {

/// What a pack grants: resources, and the marks that it sets for good.
struct PackConfig {
    std::string packName;
    std::string badge;
    std::vector<ResourceConfig> resources;
    bool isHaveNoAds = false;
    bool isStarterPack = false;
    bool isSpecialDeal = false;
    FIELDS(packName, badge, resources, isHaveNoAds, isStarterPack, isSpecialDeal)
    void Validate() const;

    /// -1, with a logged error, for a type that the pack does not hold.
    int GetResourceValueByType(ResourceType type) const;

private:
    mutable std::map<ResourceType, int> m_DictResources;
};

/// The packs that the shop and the offers show, from "config/ShopConfig.json".
struct ShopConfig {
    /// The rows of the shop, from the top.
    std::vector<PackConfig> shopPacks;
    PackConfig starterPack;
    PackConfig noAdsPack;
    PackConfig noAdsBundle;
    PackConfig specialDeal;
    FIELDS(shopPacks, starterPack, noAdsPack, noAdsBundle, specialDeal)
    void Validate() const;

    static const ShopConfig& Get();
};

}  // namespace Kavri
