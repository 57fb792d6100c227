#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/state/GameEnums.h"

namespace Kavri {

struct LifeConfig {
    int maxLife = 0;
    /// Seconds for each life.
    int timeRefill = 0;
    /// Gold for a full refill.
    int refillPrice = 900;
    FIELDS(maxLife, timeRefill, refillPrice)
    /// Each life is drawn as a heart, and a life refills every timeRefill seconds.
    AT_MOST({maxLife, 99})
    ABOVE_ZERO(timeRefill)
    void Validate() const;
};

/// How a home tab looks.
struct TabConfig {
    TabType type = TabType::Shop;
    std::string spriteOn;
    std::string spriteOff;
    std::string SkeletonAnimation;
    FIELDS(type, spriteOn, spriteOff, SkeletonAnimation)
};

/// The settings of lives and of the home screen's tabs.
struct HybridConfig {
    std::vector<TabConfig> listTabConfig;
    LifeConfig lifeConfig;
    FIELDS(listTabConfig, lifeConfig)
    void Validate() const;

    std::map<TabType, TabConfig> Dict() const;
    /// The bar's tabs from left to right, under the running switches.
    std::vector<TabConfig> GetListTabConfig() const;
};

}  // namespace Kavri
