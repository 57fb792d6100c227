// What the journey's due rows pay, without a scene: the wallet's kinds, the reveal's entries and the ad's multiplier.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/Reward.h"
#include "services/analytics/TrackingEvent.h"

namespace Kavri {

/// The wallet's kind of the same name; none for a kind the wallet does not keep.
std::optional<ResourceType> JourneyResourceOf(BonusDataReward type);
/// One entry a kind, in order of first appearance, the amounts added and the first entry's name and picture kept.
std::vector<DataReward> MergeByType(const std::vector<DataReward>& rewards);
/// What an ad multiplies a lone gold reward of the journey by: the less gold, the more.
int GoldMultiplier(int gold);

namespace TrackingEvent {

/// A journey's reward granted, by its kind's name.
class Journey : public Level {
public:
    explicit Journey(std::string itemType) : m_ItemType(std::move(itemType)) {}
    std::string Name() const override { return "journey"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("item_type", m_ItemType);
        return params;
    }

private:
    std::string m_ItemType;
};

}  // namespace TrackingEvent
}  // namespace Kavri
