/*
 * Keeps a per-world list of which owner takes which resource, and answers a lookup with the newest
 * living entry of that type that has an icon.
 */
#include "ui/effects/FlightTargets.h"

namespace Kavri {

namespace {

struct Registration {
    Owner owner;
    ResourceType type;
    FlightTarget target;
};

/// Oldest first.
std::vector<Registration>& Registrations() {
    return PerWorld<std::vector<Registration>>();
}

}  // namespace

namespace FlightTargets {

void Register(Owner owner, const std::vector<ResourceType>& types, FlightTarget target) {
    // Registering again replaces the owner's earlier types and makes it the newest.
    Unregister(owner);
    for (const ResourceType type : types) Registrations().push_back({owner, type, target});
}

void Unregister(Owner owner) {
    std::erase_if(Registrations(), [owner](const Registration& each) { return each.owner == owner; });
}

FlightTarget Find(ResourceType type) {
    std::vector<Registration>& registrations = Registrations();
    // Drops owners that were destroyed without unregistering, before one of their targets can be
    // chosen.
    std::erase_if(registrations, [](const Registration& each) { return !each.owner.IsAlive(); });
    for (auto each = registrations.rbegin(); each != registrations.rend(); ++each) {
        if (each->type == type && each->target.icon) return each->target;
    }
    return {};
}

}  // namespace FlightTargets

void FlightLanding::OnEnable() {
    FlightTargets::Register(*this, m_Types, m_Target);
}

void FlightLanding::OnDisable() {
    FlightTargets::Unregister(*this);
}

}  // namespace Kavri
