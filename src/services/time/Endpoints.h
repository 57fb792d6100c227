#pragma once

#include "core/state/ConfigFile.h"

namespace Kavri {

/// The addresses of the time and location services. A request to an empty one fails softly and sends nothing.
struct Endpoints {
    std::string serverTime;
    std::string location;
    FIELDS(serverTime, location)

    static Endpoints& Get() { return Authored<Endpoints>("Endpoints"); }
};

}  // namespace Kavri
