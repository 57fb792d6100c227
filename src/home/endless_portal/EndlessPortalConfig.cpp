/*
 * Checks the portal's node chain and cuts from it the looping stretch that the popup shows.
 */
#include "home/endless_portal/EndlessPortalConfig.h"

#include "base/Log.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"

namespace Kavri {

namespace EndlessPortal {

void RewardBundle::Validate() const {
    RequireSome(rewards, "rewards");
    for (const Reward& reward : rewards) RequirePositive(reward.count, "count");
}

}  // namespace EndlessPortal

void EndlessPortalConfig::Validate() const {
    // VisibleNodes divides by the number of nodes, so the chain must not be empty.
    RequireSome(nodes, "nodes");
}

std::vector<EndlessPortal::RewardBundle> EndlessPortalConfig::VisibleNodes(int startIndex,
                                                                           const std::string& eventId) const {
    const int count = static_cast<int>(nodes.size());
    // A saved index can lie past a chain that has become shorter: 12 with ten nodes becomes 9.
    if (startIndex < 0 || startIndex >= count) {
        base::LogError("???");
        startIndex = std::clamp(startIndex, 0, count - 1);
    }
    std::vector<EndlessPortal::RewardBundle> visible;
    visible.reserve(VISIBLE_NODES_COUNT);
    for (int i = 0; i < VISIBLE_NODES_COUNT; ++i) {
        // Wraps at the end: from 8 in a chain of ten come 8, 9, 0, 1, 2, 3. A chain shorter than
        // six repeats nodes.
        EndlessPortal::RewardBundle copy = nodes[static_cast<size_t>((startIndex + i) % count)];
        copy.eventId = eventId;
        visible.push_back(std::move(copy));
    }
    return visible;
}

void RegisterEndlessPortalConfig() {
    FeatureConfigs::Register<EndlessPortalConfig>(EndlessPortalConfig::kFile);
}

}  // namespace Kavri
