#pragma once

#include "base/Math.h"
#include "base/Record.h"

namespace Kavri {

/// Where a square board of a given size sits on screen.
struct AspectConfig {
    int size = 4;
    base::Vec3 localScale{1, 1, 1};
    base::Vec3 localPos{0, -423, 1.8f};
    FIELDS(size, localScale, localPos)
};

}  // namespace Kavri
