// Egg Craze's analytics events.
#pragma once

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

// Adds no parameters of its own, so it sends those of Level.
class JoinEggCraze : public Level {
public:
    std::string Name() const override { return "join_zaruze_dizez"; }
};

class ReceiveMileX : public Level {
public:
    ReceiveMileX(int milestoneId, int ticketUsed) : m_MilestoneId(milestoneId), m_TicketUsed(ticketUsed) {}
    std::string Name() const override { return "receive_zaruze_dizez"; }
    base::Json GetParams() const override {
        // Starts from Level's parameters, so that the milestone and the tickets used are sent
        // along with them and not in their place.
        base::Json params = Level::GetParams();
        params.Set("ID_miles", m_MilestoneId);
        params.Set("ticket_used", m_TicketUsed);
        return params;
    }

private:
    int m_MilestoneId;
    int m_TicketUsed;
};

}  // namespace Kavri::TrackingEvent
