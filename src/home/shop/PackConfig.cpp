/*
 * Checks the authored packs and answers how much of a resource a pack holds. ShopConfig's checks
 * look at the marks on its packs, while each pack's own check covers its list of resources.
 */
#include "home/shop/PackConfig.h"

#include <set>

#include "base/Log.h"
#include "core/state/ConfigChecks.h"
#include "core/state/ConfigFile.h"

namespace Kavri {

void PackConfig::Validate() const {
    RequireSome(resources, "resources");
    std::set<ResourceType> seen;
    for (const ResourceConfig& resource : resources) {
        RequirePositive(resource.value, "resources.value");
        // The insert fails on a repeat, so a list of Gold, Gold is refused at its second entry.
        base::Require(seen.insert(resource.type).second, "resources", "must list each type once");
    }
}

int PackConfig::GetResourceValueByType(ResourceType type) const {
    // The first call fills the map and later ones answer from it, so an edit made to the list
    // afterwards does not reach it.
    if (m_DictResources.empty()) {
        for (const ResourceConfig& resource : resources) m_DictResources[resource.type] = resource.value;
    }
    const auto found = m_DictResources.find(type);
    if (found != m_DictResources.end()) return found->second;
    base::LogError("Invalid resource type");
    return -1;
}

void ShopConfig::Validate() const {
    RequireSome(shopPacks, "shopPacks");
    // Granting goes by these marks and not by the slot: a starter pack without its mark would give
    // its resources but never be recorded as bought.
    base::Require(noAdsPack.isHaveNoAds, "noAdsPack.isHaveNoAds", "must be true");
    base::Require(starterPack.isStarterPack, "starterPack.isStarterPack", "must be true");
    base::Require(specialDeal.isSpecialDeal, "specialDeal.isSpecialDeal", "must be true");
}

const ShopConfig& ShopConfig::Get() {
    return Authored<ShopConfig>("ShopConfig");
}

}  // namespace Kavri
