#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/record/ResourceType.h"

namespace Kavri::EndlessPortal {

/// How a node is claimed. A node of the third kind is shown as free, and nothing claims it.
enum class RewardBundleType { Free = 0, SRA = 1, Unclaimable = 2 };
ENUM_NAMES(RewardBundleType, Free, SRA, Unclaimable)

struct Reward {
    ResourceType type = ResourceType::Gold;
    int count = 0;
    FIELDS(type, count)
    AT_MOST({count, kMostRewardAmount})
};

/// One node of the chain: its rewards, in the order shown and credited.
struct RewardBundle {
    /// Set only on the copies that the popup shows: the window that they were made for.
    std::optional<std::string> eventId;
    RewardBundleType type = RewardBundleType::Free;
    std::vector<Reward> rewards;
    FIELDS(eventId, type, rewards)
    void Validate() const;
};

}  // namespace Kavri::EndlessPortal

namespace Kavri {

/// The endless portal's chain of nodes, claimed one at a time and in order through a window of days; the chain loops.
/// assets/config/EndlessPortalConfig.json.
struct EndlessPortalConfig {
    static constexpr std::string_view kFile = "EndlessPortalConfig";
    static constexpr int VISIBLE_NODES_COUNT = 6;

    int levelUnlock = 0;
    /// Days.
    int eventDuration = 0;
    /// Read modulo its length.
    std::vector<EndlessPortal::RewardBundle> nodes;
    FIELDS(levelUnlock, eventDuration, nodes)
    /// A window of no days would end as it starts, and start again.
    AT_MOST({eventDuration, kMostEventDays})
    ABOVE_ZERO(eventDuration)
    void Validate() const;

    /// Copies of the six nodes from `startIndex` on, for the window `eventId`.
    std::vector<EndlessPortal::RewardBundle> VisibleNodes(int startIndex, const std::string& eventId) const;
};

/// Loads the portal with the other configuration records.
void RegisterEndlessPortalConfig();

}  // namespace Kavri
