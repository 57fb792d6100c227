#pragma once

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

/// A kind of reward that a milestone of the calendar gave.
class ClaimDailyChallenge : public Level {
public:
    /// "Gold", "UnlimitedLive"...
    explicit ClaimDailyChallenge(std::string itemType) : m_ItemType(std::move(itemType)) {}
    std::string Name() const override { return "claim_daily_challenge"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("item_type", m_ItemType);
        return params;
    }

private:
    std::string m_ItemType;
};

}  // namespace Kavri::TrackingEvent
