/*
 * Checks the settings of lives and home tabs, and picks the tabs that the bar shows. Validate
 * demands exactly one entry for each type that TabOrder can name, which is what lets
 * GetListTabConfig use at() without a missing key throwing. A type added to TabOrder must be added
 * to that check too.
 */
#include "core/state/HybridConfig.h"

#include "core/framework/Pool.h"
#include "core/state/ConfigChecks.h"
#include "core/state/Game.h"

namespace Kavri {
namespace {

std::vector<TabType> TabOrder(const Game& game) {
    using enum TabType;
    // Card collection decides first, so the leaderboard switch is not consulted when it is on.
    if (game.isHaveCardCollection) return {Shop, Leaderboard, Home, Daily, Collection};
    if (game.isHaveLeaderboard) return {Shop, Leaderboard, Home, Daily, Unknown};
    return {Shop, Home, Daily};
}

}  // namespace

void LifeConfig::Validate() const {
    RequirePositive(maxLife, "maxLife");
    RequirePositive(refillPrice, "refillPrice");
}

void HybridConfig::Validate() const {
    using enum TabType;
    lifeConfig.Validate();
    for (const TabType type : {Shop, Home, Daily, Leaderboard, Collection, Unknown}) {
        base::Require(std::ranges::count(listTabConfig, type, &TabConfig::type) == 1, "listTabConfig",
                      "must have one tab of type " + base::EnumName(type));
    }
}

std::map<TabType, TabConfig> HybridConfig::Dict() const {
    std::map<TabType, TabConfig> tabs;
    for (const TabConfig& tab : listTabConfig) tabs[tab.type] = tab;
    return tabs;
}

std::vector<TabConfig> HybridConfig::GetListTabConfig() const {
    const auto authored = Dict();
    std::vector<TabConfig> tabs;
    for (const TabType type : TabOrder(Pool::Get<Game>())) tabs.push_back(authored.at(type));
    return tabs;
}

}  // namespace Kavri
