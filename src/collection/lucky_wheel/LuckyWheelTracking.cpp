/*
 * Turns each wheel event into the parameters that are sent with it. Each GetParams starts from
 * those of the Level event and adds its own under fixed keys; the keys are what analytics
 * receives, so renaming a member must leave them alone.
 */
#include "collection/lucky_wheel/LuckyWheelTracking.h"

namespace Kavri::TrackingEvent {

base::Json SpinBet::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("times", m_Times);
    params.Set("bet", m_Bet);
    params.Set("rw_type", m_RwType);
    return params;
}

base::Json ReceiveSpin::GetParams() const {
    base::Json params = Level::GetParams();
    // The stored spelling of the chest's number.
    params.Set("ID_mile", m_Mile);
    params.Set("energy_spent", m_EnergySpent);
    params.Set("item_type", m_ItemType);
    params.Set("quantity", m_Quantity);
    params.Set("times", m_Times);
    return params;
}

base::Json JoinSpin::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("join_type", m_JoinType);
    params.Set("show_times", m_ShowTimes);
    return params;
}

}  // namespace Kavri::TrackingEvent
