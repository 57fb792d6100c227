#pragma once

#include "engine/Engine.h"

namespace Kavri {

/// The burst of stars where a reward lands, from the object pool.
const engine::Template& RewardSparkle();

}  // namespace Kavri
