#pragma once

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

/// What a window of the portal ended with. It goes out under the level events' name.
class EndlessTotalClaim : public Level {
public:
    EndlessTotalClaim(int currentNode, int freeClaimed, int sraClaimed)
        : m_CurrentNode(currentNode), m_FreeClaimed(freeClaimed), m_SraClaimed(sraClaimed) {}
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("current_node", m_CurrentNode);
        params.Set("total_claimed", m_FreeClaimed + m_SraClaimed);
        params.Set("total_free_claimed", m_FreeClaimed);
        params.Set("total_sra_claimed", m_SraClaimed);
        return params;
    }

private:
    int m_CurrentNode;
    int m_FreeClaimed;
    int m_SraClaimed;
};

}  // namespace Kavri::TrackingEvent
