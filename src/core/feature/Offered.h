// What one feature offers the others, found by its type, so that neither names the other and Feature.h holds only
// what every feature takes part in.
#pragma once

namespace Kavri {

namespace detail {
/// Constant-initialised, so that a feature may offer from its constructor whatever the order of static start-up.
template <class Service>
inline Service* offered = nullptr;
}  // namespace detail

/// Makes `service` the one that `Offered<Service>()` answers. It must outlive every use: the features that offer live
/// for the run.
template <class Service>
void Offer(Service& service) {
    detail::offered<Service> = &service;
}

/// The service of that type that a feature offers; null when no feature offers one.
template <class Service>
Service* Offered() {
    return detail::offered<Service>;
}

}  // namespace Kavri
