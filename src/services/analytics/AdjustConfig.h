#pragma once

#include <string>

#include "base/Record.h"

namespace Kavri {

/// The app tokens of the attribution service.
struct AdjustConfig {
    std::string androidID;
    std::string iosID;
    FIELDS(androidID, iosID)
};

}  // namespace Kavri
