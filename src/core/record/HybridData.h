#pragma once

#include <map>

#include "core/record/ResourceType.h"

namespace Kavri {

/// The wallet: how much the player holds of each resource.
class HybridData {
public:
    std::map<ResourceType, int> DictResource;
    /// Seconds until the next life.
    int timeRefillLeft = 0;
    int timeUnlimitedLive = 0;
    FIELDS(DictResource, timeRefillLeft, timeUnlimitedLive)

    /// Asking enters the resource in the saved record.
    int GetResourceCount(ResourceType type);
    /// Spends when `delta` is negative. The count is clamped, never refused, and the events carry the amount asked.
    /// `updateGold` tells the resource bars at once; leave it off while coins are still flying to them.
    void AddResource(ResourceType type, int delta, bool updateGold = true);
    /// A maximum below 1 means none. Limits are not saved, and bite at the next AddResource.
    void SetResourceLimit(ResourceType type, int min, int max);
    bool isCanPlayWithLife() const;
    /// The count, without entering the resource in the record.
    int Peek(ResourceType type) const;

private:
    struct Limit {
        int min = 0;
        int max = -1;
    };

    std::map<ResourceType, Limit> m_DictResourceLimit;
};

base::Json WriteJson(const HybridData& wallet);

}  // namespace Kavri
