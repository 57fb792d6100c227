// Where reward flights land. The resource bars, the overlay gold counter and the play button register as the target of
// their resources while they show; a flight asks for its resource's target, and goes where it went before there was
// one when nothing that takes it shows.
#pragma once

#include <vector>

#include "core/Kavri.h"
#include "core/record/ResourceType.h"

namespace Kavri {

/// The icon that a flight lands on, the counter that counts it up (may be empty), what the target does as each flight
/// lands, and what it does once a reveal's flights are all over.
struct FlightTarget {
    Ref<Node> icon;
    Ref<Text> counter;
    Action onLand;
    Action onSettled;

    explicit operator bool() const { return bool(icon); }
};

namespace FlightTargets {

/// Makes `owner` the target of these resources, until it unregisters or is destroyed. Of two targets of one resource
/// the one that registered last wins, and the one before takes over again when it goes: what shows last is drawn over
/// the others, as the overlay gold counter over the home screen's gold bar.
void Register(Owner owner, const std::vector<ResourceType>& types, FlightTarget target);
void Unregister(Owner owner);
/// Empty when nothing that takes this resource shows.
FlightTarget Find(ResourceType type);

}  // namespace FlightTargets

/// Registers its node's target while the node shows: on enable, and unregisters on disable, destruction included.
class FlightLanding : public Component {
public:
    FlightLanding(std::vector<ResourceType> types, Ref<Node> icon, Ref<Text> counter = {})
        : m_Types(std::move(types)), m_Target{std::move(icon), std::move(counter)} {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ResourceType> m_Types;
    FlightTarget m_Target;
};

}  // namespace Kavri
