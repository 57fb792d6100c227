#pragma once

#include <string>

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

/// One reward of a won stage of the mountain race, by the name of its kind.
class MountainRace : public Level {
public:
    explicit MountainRace(std::string itemType) : m_ItemType(std::move(itemType)) {}
    std::string Name() const override { return "boat_race"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("item_type", m_ItemType);
        return params;
    }

private:
    std::string m_ItemType;
};

}  // namespace Kavri::TrackingEvent
