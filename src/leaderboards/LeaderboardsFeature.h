#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The leaderboards: the win that unlocks them, after which home opens on their tab.
class LeaderboardsFeature : public Feature {
public:
    void OnGameOver(bool isVictory) override;
    std::optional<TabType> TakeTabToOpen() override;
};

}  // namespace Kavri
