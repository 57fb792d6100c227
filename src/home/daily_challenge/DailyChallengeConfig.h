#pragma once

#include <string>
#include <vector>

#include "core/record/ResourceType.h"

namespace Kavri {

struct DailyChallengeMilestoneReward {
    ResourceType type = ResourceType::Gold;
    /// Minutes, for unlimited lives.
    int quantity = 0;
    FIELDS(type, quantity)
};

struct DailyChallengeMilestone {
    /// Days won in the month.
    int requirement = 0;
    std::vector<DailyChallengeMilestoneReward> rewards;
    FIELDS(requirement, rewards)
};

/// The rewards and prices of one version of the daily challenge.
struct DailyChallengeConfig {
    int levelUnlock = 32;
    std::vector<DailyChallengeMilestone> milestones;
    int goldReward = 0;
    /// Seconds that a continue gives back.
    int timePlayOn = 0;
    /// The price of each continue; there are no more continues than prices.
    std::vector<int> goldsPlayOn;
    std::string docUrl;
    FIELDS(levelUnlock, milestones, goldReward, timePlayOn, goldsPlayOn, docUrl)
    void Validate() const;

    int GetLevelUnlock(int version) const { return version == 2 ? 21 : levelUnlock; }
};

}  // namespace Kavri
