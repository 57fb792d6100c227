#pragma once

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

/// A kind of reward that an opened star chest gave. It goes out under the level events' name.
class OpenStarChest : public Level {
public:
    /// The stars before the chests were opened; "gold", "undo", "add_tube"...
    OpenStarChest(int currentExp, std::string itemType) : m_CurrentExp(currentExp), m_ItemType(std::move(itemType)) {}
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("current_exp", m_CurrentExp);
        params.Set("item_type", m_ItemType);
        return params;
    }

private:
    int m_CurrentExp;
    std::string m_ItemType;
};

}  // namespace Kavri::TrackingEvent
