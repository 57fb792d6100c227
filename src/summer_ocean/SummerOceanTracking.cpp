/*
 * Builds the parameters of the dig event's analytics events. Each GetParams starts from what
 * Level::GetParams returns and adds its own keys, so the shared level parameters come along with
 * every event.
 */
#include "summer_ocean/SummerOceanTracking.h"

namespace Kavri::TrackingEvent {

base::Json JoinOcean::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("join_type", m_JoinType);
    params.Set("show_times", m_ShowTimes);
    return params;
}

base::Json DigOcean::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("pos", m_Pos);
    params.Set("shovel", m_Shovel);
    // The keys are spelled out by hand, so renaming a member leaves the reported name unchanged.
    params.Set("ID_shape", m_ShapeId);
    params.Set("claim_seashell", m_ClaimSeashell);
    return params;
}

base::Json ReceiveOcean::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("ID_stage", m_StageId);
    params.Set("shovel_used", m_ShovelUsed);
    params.Set("item_type", m_ItemType);
    params.Set("quantity", m_Quantity);
    return params;
}

}  // namespace Kavri::TrackingEvent
