#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// One giant shape: the names of its tube models, one for each giant-tube version from 1.
struct GiantBottleVer {
    std::vector<std::string> bottles;
    FIELDS(bottles)
    void Validate() const { base::Require(!bottles.empty() && !bottles[0].empty(), "bottles", "needs a first model"); }

    /// The versions wrap around the list; one without a model of its own gets the first.
    const std::string& GetBottle(int ver) const {
        const int index = (ver - 1) % static_cast<int>(bottles.size());
        return index < 0 || bottles[index].empty() ? bottles[0] : bottles[index];
    }
};

}  // namespace Kavri
