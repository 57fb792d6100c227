#pragma once

#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// When the journey opens, and which levels it rewards.
struct JourneyConfig {
    static constexpr int LEVEL_LIMIT = 2500;
    /// The journey without the card collection, and the one with it.
    static constexpr std::string_view kDefaultFile = "JourneyConfig";
    static constexpr std::string_view kCollectionFile = "JourneyConfig";

    /// The one for the running game.
    static const JourneyConfig& Current();

    int levelOpen = 19;
    int levelUnlock = 40;
    /// Ascending.
    std::vector<int> lstLevelHaveReward;
    FIELDS(levelOpen, levelUnlock, lstLevelHaveReward)
    void Validate() const;

    /// The authored levels and, once the player has passed them, every tenth level for a stretch ahead.
    std::vector<int> ListLevelHasReward() const;
};

/// Loads both journeys with the other configuration records.
void RegisterJourneyConfig();

}  // namespace Kavri
