#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/ResourceType.h"

namespace Kavri {

struct DailyChallengeMilestoneReward {
    ResourceType type = ResourceType::Gold;
    /// Minutes, for unlimited lives.
    int quantity = 0;
    FIELDS(type, quantity)
    AT_MOST({quantity, kMostRewardAmount})
};

struct DailyChallengeMilestone {
    /// Days won in the month.
    int requirement = 0;
    std::vector<DailyChallengeMilestoneReward> rewards;
    FIELDS(requirement, rewards)
    NOT_EMPTY(rewards)
};

struct DailyChallengeLevelConfigV4;

/// The rewards and prices of one version of the daily challenge.
struct DailyChallengeConfig {
    /// The versions, from 1, and each version's levels.
    static constexpr std::string_view kVersionsFile = "DailyChallenges";
    static constexpr std::array<std::string_view, 5> kLevelFiles = {"DailyChallengeLevels1", "DailyChallengeLevels2",
                                                                    "DailyChallengeLevels3", "DailyChallengeLevels4",
                                                                    "DailyChallengeLevels5"};

    /// For the running version; one outside the list gets the nearest.
    static const DailyChallengeConfig& Current();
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

/// The levels of that version; one outside the list gets the nearest.
const DailyChallengeLevelConfigV4& GetDailyChallengeLevelConfig(int version);

/// Loads the versions and their levels with the other configuration records, and gives the win's gold.
void RegisterDailyChallengeConfigs();

}  // namespace Kavri
